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
const QString kCouldNotSave = QStringLiteral("Couldn't save your change. Error: ");
} // namespace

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
    // A row dragged within the list lands among all of them.
    connect(m_model, &ReminderModel::rowDropped, this, [this] { readRest(ReminderStore::Wait::ForLock); });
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

bool ReminderList::load(qint64 categoryId) {
    return read(categoryId, true, true);
}

bool ReminderList::read(qint64 categoryId, bool wait, bool firstRows) {
    if (!isOpen()) {
        clear();
        return false;
    }
    m_rest.reset();
    m_readRestLater->stop();
    // Asked before the read: a change committed in between makes the next Start read again, never the reverse.
    std::optional<qint64> version;
    std::optional<ReminderRows> rows;
    if (firstRows && wait && m_store->hasOrderIndex()) {
        if (std::optional<ReminderStore::FirstRows> first =
                m_store->firstReminderRows(categoryId, kFirstRows, &version)) {
            if (first->rows.size() < first->ofAll)
                m_rest = Rest{version};
            rows = std::move(first->rows);
        }
    } else {
        rows =
            m_store->reminderRows(categoryId, wait ? ReminderStore::Wait::ForLock : ReminderStore::Wait::No, &version);
    }
    if (!rows) {
        m_readVersion.reset();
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
    m_readVersion = version;
    m_orderUnsaved = false;
    // The same reminders read again keep the current index where it is (see ReminderModel::setReminders).
    m_model->setReminders(std::move(*rows));
    selectRow(0);
    if (m_rest)
        m_readRestLater->start();
    return true;
}

void ReminderList::readRest(ReminderStore::Wait wait) {
    if (!m_rest || !m_shownCategory)
        return;
    const Rest rest = *std::exchange(m_rest, std::nullopt);
    m_readRestLater->stop();
    std::optional<qint64> version;
    std::optional<ReminderRows> rows = m_store->reminderRows(*m_shownCategory, wait, &version);
    if (!rows) {
        // Another program holds the file: the first rows stay, and the whole list is read again until it can be.
        m_readVersion.reset();
        m_readProblem = m_store->errorText();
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
        saveOrder();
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
        read(categoryId, true);
        selectRow(remembered);
    }
    return check();
}

bool ReminderList::showsFileAsRead(qint64 categoryId) {
    // The list's own writes keep it as stored (a refused one is put back and read again); another connection's,
    // this program's category windows too, change the file's data version.
    return !m_rest && !m_orderUnsaved && m_shownCategory == categoryId && m_readVersion &&
           m_store->dataVersion() == m_readVersion;
}

void ReminderList::storeSwitch(int row) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return;
    const Reminder r = m_model->at(row);
    if (m_store->setOn(r.id, r.on))
        return;
    m_model->restore(row, !r.on, r.text);
    reportRefusal();
}

void ReminderList::storeText(int row, const QString& before) {
    if (!isOpen() || row < 0 || row >= m_model->rowCount())
        return;
    // Pasted line breaks and tabs would split the reminder in an export; the list shows what is stored.
    if (const QString typed = m_model->text(row), line = store::oneLine(typed); line != typed)
        m_model->restore(row, m_model->isOn(row), line);
    const Reminder r = m_model->at(row);
    if (m_store->setText(r.id, r.text))
        return;
    m_model->restore(row, r.on, before);
    reportRefusal();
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

void ReminderList::saveOrder() {
    if (!isOpen() || !m_shownCategory)
        return;
    // The renumbering as the window opens waits for the rest of a long list, which follows its first drawing.
    if (m_rest) {
        m_orderAfterRest = true;
        return;
    }
    // The list shows the file as read and every row already has its place as its order: the file holds that order
    // too, and going through a long list for it (the renumbering as the window opens) would change nothing.
    const ReminderRows& rows = m_model->rows();
    qint64 place = 0;
    if (std::all_of(rows.begin(), rows.end(), [&place](const ReminderRows::Row& r) { return r.order == place++; }) &&
        showsFileAsRead(*m_shownCategory))
        return;
    m_orderUnsaved = false;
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
    added.text = QStringLiteral("Click here and type your reminder.");
    added.on = true;
    // The list shows the category, unless the file could not be read when it was chosen.
    const std::optional<qint64> id = m_store->addReminder(
        categoryId, added.text, m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{});
    if (!id) {
        emit refused(QStringLiteral("Someting went wrong. New reminder not added to database. Error: ") +
                     m_store->errorText());
        if (m_store->errorText() == ReminderStore::kCategoryGone)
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
    readRest(ReminderStore::Wait::ForLock);
    const int row = m_model->rows().rowOf(reminderId);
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
    m_readVersion.reset(); // read again before a run, whatever happens to the reload
    if (!m_store->isDetached())
        emit refused(kCouldNotSave + m_store->errorText());
    else if (!std::exchange(m_detachedSaid, true))
        emit refused(m_store->errorText()); // a sentence of its own: restart to use the file now there
    QTimer::singleShot(0, this, &ReminderList::reloadKeepingSelection);
}

QStringList ReminderList::exportTexts() const {
    if (!isOpen())
        return {};
    return m_store->allReminderTexts().value_or(QStringList{});
}

QString ReminderList::writeExport(const QString& fileName, const QStringList& texts) {
    if (const QString problem = TextFile::exportProblem(fileName); !problem.isEmpty())
        return QStringLiteral("Couldn't export reminders. Error: ") + fileName + QStringLiteral(": ") + problem;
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
    return QStringLiteral("Couldn't export reminders. Error: ") + fileName + QStringLiteral(": ") + reason;
}

ReminderList::ImportResult ReminderList::importFile(qint64 categoryId, const QString& fileName) {
    auto refuse = [&](const QString& reason) {
        return ImportResult{QStringLiteral("Couldn't import reminders. Error: ") + fileName + QStringLiteral(": ") +
                            reason};
    };
    QString error;
    const std::optional<QByteArray> bytes = TextFile::readForImport(fileName, &error);
    if (!bytes)
        return refuse(error);
    const std::optional<QStringList> texts = remindersFromText(*bytes, &error);
    if (!texts)
        return refuse(error);
    if (texts->isEmpty())
        return {QStringLiteral("No reminders to import.")};
    if (!isOpen())
        return {QStringLiteral("Couldn't import reminders. Error: ") + m_store->errorText()};
    if (!m_store->importReminders(categoryId, *texts,
                                  m_shownCategory == categoryId ? listedIds() : std::vector<qint64>{})) {
        if (m_store->errorText() == ReminderStore::kCategoryGone)
            emit categoryGone();
        return {QStringLiteral("Couldn't import reminders. Error: ") + m_store->errorText()};
    }
    read(categoryId, true);
    // The first of them, where they begin.
    const int first = m_model->rowCount() - static_cast<int>(texts->size());
    selectRow(first);
    return {texts->size() == 1 ? QStringLiteral("Imported 1 reminder.")
                               : QStringLiteral("Imported %1 reminders.").arg(texts->size()),
            first};
}
