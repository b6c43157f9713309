// Edits a database file through ReminderStore as the program does, one user action after another, until it is
// killed. Before an action it says "doing <n> <change>", and once the action's transaction is committed
// "committed <n> <change>", each line flushed at once: tst_crash kills it at random moments and holds the file
// to what it said.
//
//   crash_editor DATABASE EDITED_CATEGORY RENUMBERED_CATEGORY ROUND
//
// The changes, lists of IDs written comma-separated:
//   switch <id> on|off
//   text <id> <text>
//   add <id> <IDs listed before it> <text>      (the ID is "-" while the action is under way)
//   order <IDs>
//   delete <id> <IDs remaining>
//   renumber ascending|descending               (the whole renumbered category, reversed each time)
#include "store/ReminderStore.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <sys/prctl.h>

namespace {

QString joined(const std::vector<qint64>& ids) {
    QStringList parts;
    for (const qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

std::vector<qint64> idsOf(const std::vector<Reminder>& rows) {
    std::vector<qint64> ids;
    ids.reserve(rows.size());
    for (const Reminder& r : rows)
        ids.push_back(r.id);
    return ids;
}

void say(const char* stage, int n, const QString& change) {
    const QByteArray line = QStringLiteral("%1 %2 %3\n").arg(QLatin1String(stage), QString::number(n), change).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "crash_editor: %s\n", qPrintable(what));
    std::exit(1);
}

class Editor {
public:
    Editor(const QString& file, qint64 edited, qint64 renumbered, int round)
        : m_store(file), m_edited(edited), m_renumbered(renumbered), m_round(round) {
        if (!m_store.isOpen())
            fail(QStringLiteral("cannot open %1: %2").arg(file, m_store.opened().error().reason));
        auto rows = m_store.reminders(edited);
        if (!rows)
            fail(QStringLiteral("cannot read the reminders: ") + rows.error().reason);
        auto big = m_store.reminders(renumbered);
        if (!big)
            fail(QStringLiteral("cannot read the reminders: ") + big.error().reason);
        if (rows->size() < 3)
            fail(QStringLiteral("the edited category needs at least three reminders"));
        m_rows = std::move(*rows);
        m_big = idsOf(*big);
    }

    // One user action; every sixth is the renumbering of the big category, the long transaction.
    void act(int n) {
        const size_t pass = static_cast<size_t>(n / 6);
        switch (n % 6) {
        case 0: {
            Reminder& r = m_rows[pass % m_rows.size()];
            const bool on = !r.on;
            run(n, QStringLiteral("switch %1 %2").arg(r.id).arg(on ? QLatin1String("on") : QLatin1String("off")),
                [&] { return m_store.setOn(r.id, on); });
            r.on = on;
            break;
        }
        case 1: {
            Reminder& r = m_rows[(pass + 1) % m_rows.size()];
            const QString text = textFor(n);
            run(n, QStringLiteral("text %1 %2").arg(r.id).arg(text), [&] { return m_store.setText(r.id, text); });
            r.text = text;
            break;
        }
        case 2: {
            // The new ID is only known once it is stored.
            const QString text = textFor(n);
            const std::vector<qint64> before = idsOf(m_rows);
            say("doing", n, QStringLiteral("add - %1 %2").arg(joined(before), text));
            const Result<qint64> id = m_store.addReminder(m_edited, text, before);
            if (!id)
                fail(QStringLiteral("add: ") + id.error().reason);
            m_rows.push_back({*id, text, true, static_cast<qint64>(before.size())});
            say("committed", n, QStringLiteral("add %1 %2 %3").arg(QString::number(*id), joined(before), text));
            break;
        }
        case 3: {
            // The last one dragged to the top.
            std::rotate(m_rows.rbegin(), m_rows.rbegin() + 1, m_rows.rend());
            const std::vector<qint64> ids = idsOf(m_rows);
            run(n, QStringLiteral("order %1").arg(joined(ids)), [&] { return m_store.saveOrder(m_edited, ids); });
            break;
        }
        case 4: {
            const auto victim = m_rows.begin() + static_cast<std::ptrdiff_t>(m_rows.size() / 2);
            const qint64 id = victim->id;
            m_rows.erase(victim);
            const std::vector<qint64> remaining = idsOf(m_rows);
            run(n, QStringLiteral("delete %1 %2").arg(QString::number(id), joined(remaining)),
                [&] { return m_store.deleteReminder(m_edited, id, remaining); });
            break;
        }
        default: {
            // Reversed, so that no row keeps its number (the row count is even) and a half-stored renumbering
            // cannot pass for a whole one.
            std::reverse(m_big.begin(), m_big.end());
            const bool ascending = m_big.front() < m_big.back();
            run(n,
                QStringLiteral("renumber %1").arg(ascending ? QLatin1String("ascending") : QLatin1String("descending")),
                [&] { return m_store.saveOrder(m_renumbered, m_big); });
            break;
        }
        }
    }

private:
    template <typename Action> void run(int n, const QString& change, Action action) {
        say("doing", n, change);
        if (const Result<void> done = action(); !done)
            fail(change + QStringLiteral(": ") + done.error().reason);
        say("committed", n, change);
    }

    QString textFor(int n) const {
        return QStringLiteral("Round %1, change %2: «cut losses early», let ‘winners’ run").arg(m_round).arg(n);
    }

    ReminderStore m_store;
    qint64 m_edited;
    qint64 m_renumbered;
    int m_round;
    std::vector<Reminder> m_rows; // the edited category as listed
    std::vector<qint64> m_big;    // the renumbered category's IDs in their stored order
};

} // namespace

int main(int argc, char** argv) {
    // Dies with the test that started it, should the test itself be killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: crash_editor DATABASE EDITED_CATEGORY RENUMBERED_CATEGORY ROUND\n");
        return 2;
    }
    Editor editor(args[1], args[2].toLongLong(), args[3].toLongLong(), args[4].toInt());
    for (int n = 0;; ++n)
        editor.act(n);
}
