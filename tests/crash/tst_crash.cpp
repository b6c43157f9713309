// The database file when the program is killed mid-edit: crash_editor edits a file through the store and is
// killed with SIGKILL at random moments, and after each kill the file must be intact, hold every change the
// editor reported as committed, and hold the change under way either whole or not at all; above all the
// renumbering of a 100,000-row category.
//
// The kill moments come from a seed, printed at the start; KESTRELVANE_CRASH_SEED=<seed> replays the same plan
// (the moments are times, so a replay lands close to, not exactly on, the same statements).
// KESTRELVANE_CRASH_ROUNDS sets the number of kills.
#include "store/DatabaseFile.h"
#include "store/ReminderStore.h"
#include "support/TestDatabase.h"
#include "support/TestMain.h"

#include <map>
#include <numeric>
#include <optional>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using testsupport::Peek;

namespace {

constexpr qint64 kEdited = 1; // the seed category, three reminders to begin with
constexpr qint64 kRenumbered = 2;
constexpr qint64 kFirstRenumberedId = 1000;
// Even, so that reversing the order moves every row and the old and the new numbering differ on each.
constexpr qint64 kRenumberedRows = 100'000;
constexpr int kDefaultRounds = 30;

enum class Numbering { Ascending, Descending, Mixed };

struct Row {
    QString text;
    bool on = false;
    qint64 order = 0;
    bool operator==(const Row&) const = default;
};

// What the file holds that the editor changes.
struct State {
    std::map<qint64, Row> edited; // the edited category's reminders by ID
    Numbering numbering = Numbering::Mixed;
    qint64 renumberedRows = 0;
    qint64 ascendingRows = 0;  // rows numbered by ascending ID
    qint64 descendingRows = 0; // rows numbered by descending ID
    qint64 strayRows = 0;      // reminders in neither category
    bool operator==(const State& other) const {
        return edited == other.edited && numbering == other.numbering && strayRows == other.strayRows;
    }
};

// One line of the editor's, "doing <n> <change>" or "committed <n> <change>" (see crash_editor.cpp).
struct Change {
    bool committed = false;
    int n = -1;
    QString kind;
    qint64 id = 0; // 0: an added reminder whose ID was not reported yet
    std::vector<qint64> ids;
    QString text;
    bool on = false;
    Numbering numbering = Numbering::Mixed;
};

std::vector<qint64> parseIds(const QString& field) {
    std::vector<qint64> ids;
    for (const QString& id : field.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.push_back(id.toLongLong());
    return ids;
}

std::optional<Change> parse(const QString& line) {
    const QStringList f = line.split(QLatin1Char(' '));
    if (f.size() < 4 || (f[0] != QLatin1String("doing") && f[0] != QLatin1String("committed")))
        return std::nullopt;
    Change c;
    c.committed = f[0] == QLatin1String("committed");
    c.n = f[1].toInt();
    c.kind = f[2];
    if (c.kind == QLatin1String("switch") && f.size() == 5) {
        c.id = f[3].toLongLong();
        c.on = f[4] == QLatin1String("on");
    } else if (c.kind == QLatin1String("text") && f.size() >= 5) {
        c.id = f[3].toLongLong();
        c.text = line.section(QLatin1Char(' '), 4);
    } else if (c.kind == QLatin1String("add") && f.size() >= 6) {
        c.id = f[3].toLongLong();
        c.ids = parseIds(f[4]);
        c.text = line.section(QLatin1Char(' '), 5);
    } else if (c.kind == QLatin1String("order") && f.size() == 4) {
        c.ids = parseIds(f[3]);
    } else if (c.kind == QLatin1String("delete") && f.size() == 5) {
        c.id = f[3].toLongLong();
        c.ids = parseIds(f[4]);
    } else if (c.kind == QLatin1String("renumber") && f.size() == 4) {
        c.numbering = f[3] == QLatin1String("ascending") ? Numbering::Ascending : Numbering::Descending;
    } else {
        return std::nullopt;
    }
    return c;
}

void numberInOrder(State& s, const std::vector<qint64>& ids) {
    for (size_t i = 0; i < ids.size(); ++i)
        s.edited[ids[i]].order = static_cast<qint64>(i);
}

// The state once the change is stored.
State applied(State s, const Change& c) {
    if (c.kind == QLatin1String("switch")) {
        s.edited[c.id].on = c.on;
    } else if (c.kind == QLatin1String("text")) {
        s.edited[c.id].text = c.text;
    } else if (c.kind == QLatin1String("add")) {
        numberInOrder(s, c.ids);
        s.edited[c.id] = {c.text, true, static_cast<qint64>(c.ids.size())};
    } else if (c.kind == QLatin1String("order")) {
        numberInOrder(s, c.ids);
    } else if (c.kind == QLatin1String("delete")) {
        s.edited.erase(c.id);
        numberInOrder(s, c.ids);
    } else if (c.kind == QLatin1String("renumber")) {
        s.numbering = c.numbering;
    }
    return s;
}

State readState(Peek& peek) {
    State s;
    for (const QVariantList& row :
         peek.rows("SELECT ID, Reminder, OnOff, TheOrder FROM Nag WHERE CategoryID = ?", {kEdited}))
        s.edited[row[0].toLongLong()] = {row[1].toString(), row[2].toString() == QLatin1String("on"),
                                         row[3].toLongLong()};
    const QVariantList counts =
        peek.rows("SELECT count(*), sum(TheOrder = ID - ?), sum(TheOrder = ? - ID) FROM Nag WHERE CategoryID = ?",
                  {kFirstRenumberedId, kFirstRenumberedId + kRenumberedRows - 1, kRenumbered})
            .value(0);
    s.renumberedRows = counts.value(0).toLongLong();
    s.ascendingRows = counts.value(1).toLongLong();
    s.descendingRows = counts.value(2).toLongLong();
    if (s.renumberedRows == kRenumberedRows && s.ascendingRows == kRenumberedRows)
        s.numbering = Numbering::Ascending;
    else if (s.renumberedRows == kRenumberedRows && s.descendingRows == kRenumberedRows)
        s.numbering = Numbering::Descending;
    s.strayRows =
        peek.value("SELECT count(*) FROM Nag WHERE CategoryID NOT IN (?, ?)", {kEdited, kRenumbered}).toLongLong();
    return s;
}

QString describe(const State& s) {
    QStringList lines;
    for (const auto& [id, row] : s.edited)
        lines << QStringLiteral("  %1: order %2, %3, \"%4\"")
                     .arg(QString::number(id), QString::number(row.order),
                          row.on ? QStringLiteral("on") : QStringLiteral("off"), row.text);
    lines << QStringLiteral("  renumbered category: %1 rows, %2 numbered ascending, %3 descending; %4 stray rows")
                 .arg(s.renumberedRows)
                 .arg(s.ascendingRows)
                 .arg(s.descendingRows)
                 .arg(s.strayRows);
    return lines.join(QLatin1Char('\n'));
}

// Where in the editor's work a round's kill falls.
enum class Moment {
    Anywhere,    // a random time after the start, opening and reading included
    SmallEdit,   // just after one of the first five actions (switch, text, add, order, delete) begins
    Renumbering, // within the time a renumbering takes, after it begins
};

struct KindCount {
    int committed = 0;
    int underWayStored = 0;    // killed under way, found stored
    int underWayNotStored = 0; // killed under way, found not stored
};

} // namespace

class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtRandomMomentsKeepsWhatWasCommitted();

private:
    void killRound(int round);
    void handleLine(const QString& line, qint64 now);

    QTemporaryDir m_dir;
    QString m_file;
    quint32 m_seed = 0;
    QRandomGenerator m_random;
    State m_expected; // the file as the committed lines say it is
    std::optional<Change> m_underWay;
    std::map<QString, KindCount> m_counts;
    qint64 m_renumberMs = 0; // how long the last renumbering took
    qint64 m_renumberBegan = -1;
    int m_journals = 0; // kills that left a journal to roll back

    // The kill plan of the running round.
    Moment m_moment = Moment::Anywhere;
    int m_target = 0;
    int m_begun = 0;
    qint64 m_delay = 0;
    qint64 m_killAt = -1;
};

void TestCrash::initTestCase() {
    bool given = false;
    m_seed = qEnvironmentVariable("KESTRELVANE_CRASH_SEED").toUInt(&given);
    if (!given)
        m_seed = QRandomGenerator::system()->generate();
    m_random.seed(m_seed);
    qInfo("seed %u (replay with KESTRELVANE_CRASH_SEED=%u)", m_seed, m_seed);

    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QString::fromLatin1(store::kDatabaseFileName));
    VERIFY_OK(store::createDatabase(m_file));
    {
        Peek peek(m_file);
        VERIFY_OK(peek.connection().transact([&]() -> Result<void> {
            if (Result<void> category =
                    peek.exec("INSERT INTO Category (ID, Name) VALUES (?, 'Renumbered')", {kRenumbered});
                !category)
                return category;
            return peek.exec("INSERT INTO Nag (ID, Reminder, OnOff, Interval, CategoryID) "
                             "WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < ?) "
                             "SELECT ? + n, 'Reminder ' || n, 'on', 0, ? FROM i",
                             {kRenumberedRows, kFirstRenumberedId, kRenumbered});
        }));
    }
    // Numbered as the program numbers a list, which also tells how long a renumbering takes here.
    std::vector<qint64> ids(kRenumberedRows);
    std::iota(ids.begin(), ids.end(), kFirstRenumberedId);
    QElapsedTimer clock;
    clock.start();
    {
        ReminderStore store(m_file);
        VERIFY_OK(store.saveOrder(kRenumbered, ids));
    }
    m_renumberMs = clock.elapsed();

    Peek peek(m_file);
    m_expected = readState(peek);
    QCOMPARE(m_expected.edited.size(), size_t(3));
    QCOMPARE(m_expected.numbering, Numbering::Ascending);
}

void TestCrash::killedAtRandomMomentsKeepsWhatWasCommitted() {
    const int rounds = qEnvironmentVariableIsSet("KESTRELVANE_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("KESTRELVANE_CRASH_ROUNDS")
                           : kDefaultRounds;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= rounds; ++round) {
        killRound(round);
        if (QTest::currentTestFailed()) {
            qInfo("failed in round %d of seed %u", round, m_seed);
            return;
        }
    }

    int committed = 0;
    QStringList perKind;
    for (const auto& [kind, count] : m_counts) {
        committed += count.committed;
        perKind << QStringLiteral("%1: %2 committed, killed under way %3 times (stored %4, not stored %5)")
                       .arg(kind)
                       .arg(count.committed)
                       .arg(count.underWayStored + count.underWayNotStored)
                       .arg(count.underWayStored)
                       .arg(count.underWayNotStored);
    }
    qInfo("%d kills in %lld ms, seed %u; %d changes committed; %d kills left a journal to roll back; a renumbering "
          "takes about %lld ms\n  %s",
          rounds, clock.elapsed(), m_seed, committed, m_journals, m_renumberMs,
          qPrintable(perKind.join(QStringLiteral("\n  "))));
    QVERIFY2(committed > 0, "the editor never committed a change");
}

void TestCrash::killRound(int round) {
    m_moment = static_cast<Moment>(m_random.bounded(3));
    m_begun = 0;
    m_killAt = -1;
    m_underWay.reset();
    switch (m_moment) {
    case Moment::Anywhere:
        m_killAt = m_random.bounded(2 * m_renumberMs + 500);
        break;
    case Moment::SmallEdit:
        m_target = m_random.bounded(1, 6);
        m_delay = m_random.bounded(5);
        break;
    case Moment::Renumbering:
        m_delay = m_random.bounded(std::max<qint64>(m_renumberMs, 1));
        break;
    }

    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start(QStringLiteral(KESTRELVANE_CRASH_EDITOR),
                 {m_file, QString::number(kEdited), QString::number(kRenumbered), QString::number(round)});
    QVERIFY2(editor.waitForStarted(), qPrintable(editor.errorString()));
    QElapsedTimer clock;
    clock.start();
    auto readLines = [&] {
        while (editor.canReadLine()) {
            handleLine(QString::fromUtf8(editor.readLine()).chopped(1), clock.elapsed());
            if (QTest::currentTestFailed())
                return;
        }
    };
    while (m_killAt < 0 || clock.elapsed() < m_killAt) {
        QVERIFY2(editor.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the editor stopped by itself in round %1, exit code %2")
                                .arg(round)
                                .arg(editor.exitCode())));
        QVERIFY2(clock.elapsed() < 120'000, "the moment to kill the editor never came");
        editor.waitForReadyRead(m_killAt < 0 ? 100 : int(std::max<qint64>(m_killAt - clock.elapsed(), 1)));
        readLines();
        if (QTest::currentTestFailed())
            return;
    }
    editor.kill();
    QVERIFY(editor.waitForFinished(30'000));
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    readLines(); // what it said before it died
    if (QTest::currentTestFailed())
        return;

    if (QFileInfo(m_file + QStringLiteral("-journal")).size() > 0)
        ++m_journals;
    Peek peek(m_file);
    QCOMPARE(peek.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const State found = readState(peek);
    QVERIFY2(found.numbering != Numbering::Mixed,
             qPrintable(QStringLiteral("round %1: the renumbered category is partly renumbered\n%2")
                            .arg(QString::number(round), describe(found))));
    if (found == m_expected) {
        if (m_underWay)
            ++m_counts[m_underWay->kind].underWayNotStored;
        return;
    }
    if (m_underWay) {
        // Killed after the commit but before it was told: the change under way must then be there whole.
        Change change = *m_underWay;
        if (change.kind == QLatin1String("add")) {
            for (const auto& [id, row] : found.edited) {
                if (!m_expected.edited.contains(id))
                    change.id = id;
            }
        }
        const State whole = applied(m_expected, change);
        if (found == whole) {
            ++m_counts[change.kind].underWayStored;
            m_expected = whole;
            return;
        }
    }
    QFAIL(qPrintable(
        QStringLiteral("round %1: the file is not what the editor committed%2\nexpected:\n%3\nfound:\n%4")
            .arg(round)
            .arg(m_underWay ? QStringLiteral(" (killed during change %1, %2)").arg(m_underWay->n).arg(m_underWay->kind)
                            : QString())
            .arg(describe(m_expected), describe(found))));
}

void TestCrash::handleLine(const QString& line, qint64 now) {
    const std::optional<Change> change = parse(line);
    QVERIFY2(change, qPrintable(QStringLiteral("the editor said something unexpected: ") + line));
    const bool renumber = change->kind == QLatin1String("renumber");
    if (!change->committed) {
        QVERIFY2(!m_underWay, qPrintable(QStringLiteral("a change began before the last one ended: ") + line));
        m_underWay = change;
        ++m_begun;
        if (renumber)
            m_renumberBegan = now;
        const bool moment =
            (m_moment == Moment::SmallEdit && m_begun == m_target) || (m_moment == Moment::Renumbering && renumber);
        if (moment && m_killAt < 0)
            m_killAt = now + m_delay;
        return;
    }
    QVERIFY2(m_underWay && m_underWay->n == change->n,
             qPrintable(QStringLiteral("committed a change that was not begun: ") + line));
    m_underWay.reset();
    if (renumber)
        m_renumberMs = now - m_renumberBegan;
    m_expected = applied(m_expected, *change);
    ++m_counts[change->kind].committed;
}

KESTRELVANE_TEST_MAIN(TestCrash)
#include "tst_crash.moc"
