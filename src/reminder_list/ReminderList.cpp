#include "ReminderList.h"

#include "ReminderModel.h"
#include "ReminderText.h"
#include "store/OneLine.h"
#include "store/ReminderStore.h"
#include "TextFile.h"

#include <algorithm>
#include <QItemSelectionModel>
#include <QSaveFile>
#include <QTimer>

namespace {
// The row of the reminder with this ID, or -1.
int rowOf(const std::vector<Reminder>& rows, qint64 id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Reminder& r) { return r.id == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}
} // namespace

ReminderList::ReminderList(const QString& databaseFile, QObject* parent)
    : QObject(parent), m_store(std::make_unique<ReminderStore>(databaseFile)), m_model(new ReminderModel(this)),
      m_selection(new QItemSelectionModel(m_model, this)), m_retryReload(new QTimer(this)) {
    m_model->setObjectName(QStringLiteral("NagModel"));
    m_retryReload->setInterval(500);
    connect(m_retryReload, &QTimer::timeout, this, &ReminderList::reloadKeepingSelection);
}

ReminderList::~ReminderList() = default;

bool ReminderList::isOpen() const {
    return m_store->isOpen();
}

int ReminderList::selectedRow() const {
    const QModelIndexList rows = m_selection->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReminderList::selectRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        m_selection->clearSelection();
        return;
    }
    m_selection->select(m_model->index(row, ReminderModel::TextColumn),
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::vector<qint64> ReminderList::listedIds(int skipRow) const {
    const std::vector<Reminder>& rows = m_model->reminders();
    std::vector<qint64> ids;
    ids.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) != skipRow)
            ids.push_back(rows[i].id);
    }
    return ids;
}

bool ReminderList::load(qint64 categoryId) {
    return read(categoryId, true);
}

bool ReminderList::read(qint64 categoryId, bool wait) {
    if (!isOpen()) {
        clear();
        return false;
    }
    std::optional<std::vector<Reminder>> rows =
        m_store->reminders(categoryId, wait ? ReminderStore::Wait::ForLock : ReminderStore::Wait::No);
    if (!rows) {
        m_readProblem = m_store->errorText();
        // Another program holds the file: keep showing this category's rows until it can be read again.
        if (m_shownCategory != categoryId)
            m_model->clear();
        m_shownCategory = categoryId;
        m_retryReload->start();
        return false;
    }
    m_retryReload->stop();
    m_readProblem.clear();
    m_shownCategory = categoryId;
    // The same reminders read again keep the current index where it is (see ReminderModel::setReminders).
    m_model->setReminders(std::move(*rows));
    selectRow(0);
    return true;
}

void ReminderList::clear() {
    m_retryReload->stop();
    m_shownCategory.reset();
    m_model->clear();
}

void ReminderList::reloadKeepingSelection() {
    if (!m_shownCategory)
        return;
    const int row = selectedRow();
    const qint64 id = row >= 0 ? m_model->at(row).id : 0;
    // Always a follow-up (to a refused write, or a retry): the user's action has waited for the lock already.
    if (!read(*m_shownCategory, false))
        return;
    const int found = rowOf(m_model->reminders(), id);
    selectRow(found >= 0 ? found : row);
    emit reloaded();
}

ReminderList::StartCheck ReminderList::reloadForStart(qint64 categoryId) {
    auto check = [this] {
        const std::vector<Reminder>& rows = m_model->reminders();
        if (rows.empty())
            return StartCheck::NoReminders;
        if (std::none_of(rows.begin(), rows.end(), [](const Reminder& r) { return r.on; }))
            return StartCheck::AllSwitchedOff;
        return StartCheck::Ready;
    };
    if (const StartCheck shown = check(); shown != StartCheck::Ready)
        return shown;
    const int remembered = selectedRow();
    read(categoryId, true);
    selectRow(remembered);
    // Another program may have switched every reminder off, or deleted them, since the list was read.
    return check();
}

void ReminderList::storeSwitch(int row) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return;
    const Reminder& r = m_model->at(row);
    if (m_store->setOn(r.id, r.on))
        return;
    m_model->restore(row, !r.on, r.text);
    reportRefusal();
}

void ReminderList::storeText(int row, const QString& before) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return;
    // Pasted line breaks and tabs would split the reminder in an export; the list shows what is stored.
    if (const QString typed = m_model->at(row).text, line = store::oneLine(typed); line != typed)
        m_model->restore(row, m_model->at(row).on, line);
    const Reminder& r = m_model->at(row);
    if (m_store->setText(r.id, r.text))
        return;
    m_model->restore(row, r.on, before);
    reportRefusal();
}

bool ReminderList::moveRow(int row, int offset) {
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return false;
    // moveRows counts its destination among the rows before the move.
    if (!m_model->moveRows({}, row, 1, {}, offset > 0 ? target + 1 : target))
        return false;
    // The current index, where the keyboard is, goes with the row by itself (it is a persistent index).
    selectRow(target);
    return true;
}

void ReminderList::saveOrder() {
    if (!isOpen() || !m_shownCategory)
        return;
    if (!m_store->saveOrder(*m_shownCategory, listedIds())) {
        m_model->restoreStoredOrder();
        reportRefusal();
        return;
    }
    m_model->numberRows();
}

std::optional<int> ReminderList::addReminder(qint64 categoryId) {
    if (!isOpen())
        return std::nullopt;
    Reminder added;
    //: Stored as the new reminder's text, which the user then types over; from then on it is the user's data.
    added.text = tr("Click here and type your reminder.");
    added.on = true;
    // The list shows the category, unless the file could not be read when it was chosen.
    const std::optional<qint64> id = m_store->addReminder(
        categoryId, added.text, m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{});
    if (!id) {
        //: The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the
        //: database's own words.
        emit refused(
            tr("Someting went wrong. New reminder not added to database. Error: %1").arg(m_store->errorText()));
        if (m_store->errorText() == ReminderStore::categoryGone())
            emit categoryGone();
        return std::nullopt;
    }
    added.id = *id;
    m_model->append(added);
    m_model->numberRows();
    const int row = m_model->rowCount() - 1;
    selectRow(row);
    return row;
}

void ReminderList::deleteReminder(qint64 reminderId) {
    const int row = rowOf(m_model->reminders(), reminderId);
    if (row < 0 || !isOpen() || !m_shownCategory) {
        saveOrder(); // gone meanwhile: nothing to delete, the others numbered as for a No
        return;
    }
    if (!m_store->deleteReminder(*m_shownCategory, reminderId, listedIds(row))) {
        reportRefusal();
        return;
    }
    m_model->remove(row);
    m_model->numberRows();
    selectRow(0);
}

void ReminderList::reportRefusal() {
    if (!m_store->isDetached())
        //: %1 is the reason in the database's own words.
        emit refused(tr("Couldn't save your change. Error: %1").arg(m_store->errorText()));
    else if (!std::exchange(m_detachedSaid, true))
        emit refused(m_store->errorText()); // a sentence of its own: restart to use the file now there
    QTimer::singleShot(0, this, &ReminderList::reloadKeepingSelection);
}

QString ReminderList::exportFailure(const QString& fileName, const QString& reason) {
    //: %1 is the file's name, %2 the reason (in the system's words, or "not a regular file").
    return tr("Couldn't export reminders. Error: %1: %2").arg(fileName, reason);
}

QString ReminderList::importFailure(const QString& reason) {
    //: %1 is the reason in the database's own words.
    return tr("Couldn't import reminders. Error: %1").arg(reason);
}

QStringList ReminderList::exportTexts() const {
    if (!isOpen())
        return {};
    return m_store->allReminderTexts().value_or(QStringList{});
}

QString ReminderList::writeExport(const QString& fileName, const QStringList& texts) {
    if (const QString problem = TextFile::exportProblem(fileName); !problem.isEmpty())
        return exportFailure(fileName, problem);
    // Written aside and put in place only when whole, so a failure leaves an existing file as it was.
    // Unbuffered, so that a write the system refuses (a full disk) fails at once with the system's reason.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        QByteArray text;
        for (const QString& reminder : texts) {
            text += reminder.toUtf8();
            text += '\n';
        }
        if (file.write(text) == text.size() && file.commit())
            return {};
    }
    // Read before the temporary file goes, which has a reason of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    return exportFailure(fileName, reason);
}

ReminderList::ImportResult ReminderList::importFile(qint64 categoryId, const QString& fileName) {
    auto refuse = [&](const QString& reason) {
        //: %1 is the file's name, %2 the reason (in the system's words, or one of the import's own).
        return ImportResult{tr("Couldn't import reminders. Error: %1: %2").arg(fileName, reason)};
    };
    QString error;
    const std::optional<QByteArray> bytes = TextFile::readForImport(fileName, &error);
    if (!bytes)
        return refuse(error);
    const std::optional<QStringList> texts = remindersFromText(*bytes, &error);
    if (!texts)
        return refuse(error);
    if (texts->isEmpty())
        //: The chosen file holds no line with text.
        return {tr("No reminders to import.")};
    if (!isOpen())
        return {importFailure(m_store->errorText())};
    if (!m_store->importReminders(categoryId, *texts,
                                  m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{})) {
        if (m_store->errorText() == ReminderStore::categoryGone())
            emit categoryGone();
        return {importFailure(m_store->errorText())};
    }
    load(categoryId);
    // The first of them, where they begin.
    const int first = m_model->rowCount() - static_cast<int>(texts->size());
    selectRow(first);
    const int count = static_cast<int>(texts->size());
    // English says one reminder in a text of its own; the other languages take the count's plural form.
    if (count == 1)
        //: Exactly one reminder was imported.
        return {tr("Imported 1 reminder."), first};
    //: Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop's
    //: digits.
    return {tr("Imported %n reminders.", nullptr, count), first};
}
