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

namespace {} // namespace

ReminderList::ReminderList(const QString& databaseFile, QObject* parent)
    : QObject(parent), m_store(std::make_unique<ReminderStore>(databaseFile)), m_model(new ReminderModel(this)),
      m_selection(new QItemSelectionModel(m_model, this)), m_retryReload(new QTimer(this)),
      m_readRestLater(new QTimer(this)) {
    m_model->setObjectName(QStringLiteral("NagModel"));
    m_retryReload->setInterval(500);
    // A row moved in the list shows an order that is stored only once saveOrder() has run.
    connect(m_model, &ReminderModel::rowsMoved, this, [this] { m_orderUnsaved = true; });
    // The first rows of a long list are on screen: the rest follows, without waiting for another program's lock.
    connect(m_model, &ReminderModel::drawn, this, [this] { readRest(ReminderStore::Wait::No); });
    m_readRestLater->setSingleShot(true);
    m_readRestLater->setInterval(1000);
    connect(m_readRestLater, &QTimer::timeout, this, [this] { readRest(ReminderStore::Wait::No); });
    // A row dragged or moved within the list lands among all of them.
    connect(m_model, &ReminderModel::aboutToMove, this, [this] { readRest(ReminderStore::Wait::ForLock); });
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

std::vector<qint64> ReminderList::listedIds(int skipRow) {
    readRest(ReminderStore::Wait::ForLock);
    const ReminderRows& rows = m_model->rows();
    std::vector<qint64> ids;
    ids.reserve(static_cast<size_t>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        if (i != skipRow)
            ids.push_back(rows[static_cast<size_t>(i)].id);
    }
    return ids;
}

Result<void> ReminderList::load(qint64 categoryId) {
    return read(categoryId, true, true);
}

Result<void> ReminderList::read(qint64 categoryId, bool wait, bool firstRows) {
    if (!isOpen()) {
        clear();
        return m_store->opened();
    }
    m_rest.reset();
    m_readRestLater->stop();
    // Asked before the read: a change committed in between makes the next Start read again, never the reverse.
    std::optional<qint64> version;
    Result<ReminderRows> rows = [&]() -> Result<ReminderRows> {
        if (!firstRows || !wait)
            return m_store->reminderRows(categoryId, wait ? ReminderStore::Wait::ForLock : ReminderStore::Wait::No,
                                         &version);
        Result<ReminderStore::FirstRows> first = m_store->firstReminderRows(categoryId, kFirstRows, &version);
        if (!first)
            return first.error();
        if (first->more)
            m_rest = Rest{version};
        return std::move(first->rows);
    }();
    if (!rows) {
        m_readVersion.reset();
        m_readProblem = rows.error();
        // Another program holds the file: keep showing this category's rows until it can be read again.
        if (m_shownCategory != categoryId)
            m_model->clear();
        m_shownCategory = categoryId;
        m_retryReload->start();
        return rows.error();
    }
    m_retryReload->stop();
    m_readProblem.reset();
    m_shownCategory = categoryId;
    m_readVersion = version;
    m_orderUnsaved = false;
    // The same reminders read again keep the current index where it is (see ReminderModel::setReminders).
    m_model->setReminders(std::move(*rows));
    selectRow(0);
    if (m_rest)
        m_readRestLater->start();
    return {};
}

void ReminderList::readRest(ReminderStore::Wait wait) {
    if (!m_rest || !m_shownCategory)
        return;
    const Rest rest = *std::exchange(m_rest, std::nullopt);
    m_readRestLater->stop();
    std::optional<qint64> version;
    Result<ReminderRows> rows = m_store->reminderRows(*m_shownCategory, wait, &version);
    if (!rows) {
        // Another program holds the file: the first rows stay, and the whole list is read again until it can be.
        m_readVersion.reset();
        m_readProblem = rows.error();
        m_retryReload->start();
        return;
    }
    // The file unchanged since the first rows were read (the list's own writes keep it so): they are the first
    // rows of the whole, which follows them.
    const int shown = m_model->rowCount();
    bool same = version && version == rest.version && shown <= rows->size();
    for (int row = 0; same && row < shown; ++row)
        same = (*rows)[static_cast<size_t>(row)].id == m_model->id(row);
    if (same) {
        m_model->extendTo(std::move(*rows));
    } else {
        const int row = selectedRow();
        const qint64 id = row >= 0 ? m_model->id(row) : 0;
        m_readVersion = version;
        m_model->setReminders(std::move(*rows));
        const int found = m_model->rows().rowOf(id);
        selectRow(found >= 0 ? found : row);
    }
    if (std::exchange(m_orderAfterRest, false))
        (void)saveOrder(); // a refusal is put back and read again, as for any renumbering
}

void ReminderList::clear() {
    m_retryReload->stop();
    m_rest.reset();
    m_readRestLater->stop();
    m_shownCategory.reset();
    m_model->clear();
}

void ReminderList::reloadKeepingSelection() {
    if (!m_shownCategory)
        return;
    const int row = selectedRow();
    const qint64 id = row >= 0 ? m_model->id(row) : 0;
    // Always a follow-up (to a refused write, or a retry): the user's action has waited for the lock already.
    if (!read(*m_shownCategory, false))
        return;
    const int found = m_model->rows().rowOf(id);
    selectRow(found >= 0 ? found : row);
    emit reloaded();
}

ReminderList::StartCheck ReminderList::reloadForStart(qint64 categoryId) {
    auto check = [this] {
        const ReminderRows& rows = m_model->rows();
        if (rows.empty())
            return StartCheck::NoReminders;
        if (std::none_of(rows.begin(), rows.end(), [](const ReminderRows::Row& r) { return r.on; }))
            return StartCheck::AllSwitchedOff;
        return StartCheck::Ready;
    };
    if (const StartCheck shown = check(); shown != StartCheck::Ready)
        return shown;
    // Another program may have switched every reminder off, or deleted them, since the list was read: read again,
    // unless the list shows this category as read and the file has had no change from elsewhere since.
    if (!showsFileAsRead(categoryId)) {
        const int remembered = selectedRow();
        (void)read(categoryId, true); // a refused read: readProblem() says why
        selectRow(remembered);
    }
    return check();
}

bool ReminderList::showsFileAsRead(qint64 categoryId) {
    // The list's own writes keep it as stored (a refused one is put back and read again); another connection's,
    // this program's category windows too, change the file's data version.
    if (m_rest || m_orderUnsaved || m_shownCategory != categoryId || !m_readVersion)
        return false;
    const Result<qint64> now = m_store->dataVersion();
    return now && *now == *m_readVersion;
}

Result<void> ReminderList::storeSwitch(int row) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return {};
    const Reminder r = m_model->at(row);
    Result<void> stored = m_store->setOn(r.id, r.on);
    if (stored)
        return stored;
    m_model->restore(row, !r.on, r.text);
    return putBackLater(stored.error());
}

Result<void> ReminderList::storeText(int row, const QString& before) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return {};
    // Pasted line breaks and tabs would split the reminder in an export; the list shows what is stored.
    if (const QString typed = m_model->text(row), line = store::oneLine(typed); line != typed)
        m_model->restore(row, m_model->isOn(row), line);
    const Reminder r = m_model->at(row);
    Result<void> stored = m_store->setText(r.id, r.text);
    if (stored)
        return stored;
    m_model->restore(row, r.on, before);
    return putBackLater(stored.error());
}

bool ReminderList::moveRow(int row, int offset) {
    readRest(ReminderStore::Wait::ForLock);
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

Result<void> ReminderList::saveOrder() {
    if (!isOpen() || !m_shownCategory)
        return {};
    // The renumbering as the window opens waits for the rest of a long list, which follows its first drawing.
    if (m_rest) {
        m_orderAfterRest = true;
        return {};
    }
    // The list shows the file as read and every row already has its place as its order: the file holds that order
    // too, and going through a long list for it (the renumbering as the window opens) would change nothing.
    const ReminderRows& rows = m_model->rows();
    qint64 place = 0;
    if (std::all_of(rows.begin(), rows.end(), [&place](const ReminderRows::Row& r) { return r.order == place++; }) &&
        showsFileAsRead(*m_shownCategory))
        return {};
    m_orderUnsaved = false;
    if (Result<void> stored = m_store->saveOrder(*m_shownCategory, listedIds()); !stored) {
        m_model->restoreStoredOrder();
        return putBackLater(stored.error());
    }
    m_model->numberRows();
    return {};
}

Result<int> ReminderList::addReminder(qint64 categoryId) {
    if (!isOpen())
        return m_store->opened().error();
    Reminder added;
    //: Stored as the new reminder's text, which the user then types over; from then on it is the user's data.
    added.text = tr("Click here and type your reminder.");
    added.on = true;
    // The list shows the category, unless the file could not be read when it was chosen.
    const Result<qint64> id = m_store->addReminder(categoryId, added.text,
                                                   m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{});
    if (!id)
        return id.error();
    added.id = *id;
    m_model->append(added);
    m_model->numberRows();
    const int row = m_model->rowCount() - 1;
    selectRow(row);
    return row;
}

QString ReminderList::addRefusedMessage(const Error& error) {
    //: The English misspelling (Someting) is kept on purpose; translate the meaning. %1 is the reason in the
    //: database's own words.
    return tr("Someting went wrong. New reminder not added to database. Error: %1").arg(error.reason);
}

Result<void> ReminderList::deleteReminder(qint64 reminderId) {
    readRest(ReminderStore::Wait::ForLock);
    const int row = m_model->rows().rowOf(reminderId);
    if (row < 0 || !isOpen() || !m_shownCategory)
        return saveOrder(); // gone meanwhile: nothing to delete, the others numbered as for a No
    if (Result<void> deleted = m_store->deleteReminder(*m_shownCategory, reminderId, listedIds(row)); !deleted)
        return putBackLater(deleted.error());
    m_model->remove(row);
    m_model->numberRows();
    selectRow(0);
    return {};
}

Error ReminderList::putBackLater(const Error& error) {
    m_readVersion.reset(); // read again before a run, whatever happens to the reload
    QTimer::singleShot(0, this, &ReminderList::reloadKeepingSelection);
    return error;
}

std::optional<QString> ReminderList::refusalMessage(const Error& error) {
    if (error.kind != Error::Kind::Detached)
        //: %1 is the reason in the database's own words.
        return tr("Couldn't save your change. Error: %1").arg(error.reason);
    if (std::exchange(m_detachedSaid, true))
        return std::nullopt;
    return error.reason; // a sentence of its own: restart to use the file now there
}

QStringList ReminderList::exportTexts() const {
    if (!isOpen())
        return {};
    return m_store->allReminderTexts().valueOr({});
}

Result<void> ReminderList::writeExport(const QString& fileName, const QStringList& texts) {
    if (Result<void> target = TextFile::checkExportTarget(fileName); !target)
        return target;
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
    const Error failed{Error::Kind::File, file.errorString()};
    file.cancelWriting();
    return failed;
}

QString ReminderList::exportRefusedMessage(const QString& fileName, const Error& error) {
    //: %1 is the file's name, %2 the reason (in the system's words, or "not a regular file").
    return tr("Couldn't export reminders. Error: %1: %2").arg(fileName, error.reason);
}

Result<ReminderList::Imported> ReminderList::importFile(qint64 categoryId, const QString& fileName) {
    const Result<QByteArray> bytes = TextFile::readForImport(fileName);
    if (!bytes)
        return bytes.error();
    const Result<QStringList> texts = remindersFromText(*bytes);
    if (!texts)
        return texts.error();
    if (texts->isEmpty())
        return Imported{};
    if (!isOpen())
        return m_store->opened().error();
    if (Result<void> stored = m_store->importReminders(
            categoryId, *texts, m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{});
        !stored)
        return stored.error();
    // Read whole, so that the imported rows at its end are there to select; a read refused now retries by itself,
    // and what was stored is shown then.
    (void)read(categoryId, true);
    // The first of them, where they begin.
    const int first = m_model->rowCount() - static_cast<int>(texts->size());
    selectRow(first);
    return Imported{static_cast<int>(texts->size()), first};
}

QString ReminderList::importMessage(const QString& fileName, const Result<Imported>& imported) {
    if (!imported) {
        // What is wrong with the file names the file; what the database refused concerns no file.
        const Error& error = imported.error();
        if (error.kind == Error::Kind::File)
            //: %1 is the file's name, %2 the reason (in the system's words, or one of the import's own).
            return tr("Couldn't import reminders. Error: %1: %2").arg(fileName, error.reason);
        //: %1 is the reason in the database's own words.
        return tr("Couldn't import reminders. Error: %1").arg(error.reason);
    }
    if (imported->count == 0)
        //: The chosen file holds no line with text.
        return tr("No reminders to import.");
    // English says one reminder in a text of its own; the other languages take the count's plural form.
    if (imported->count == 1)
        //: Exactly one reminder was imported.
        return tr("Imported 1 reminder.");
    //: Two or more reminders were imported (one has a message of its own). %Ln writes the number in the desktop's
    //: digits.
    return tr("Imported %n reminders.", nullptr, imported->count);
}
