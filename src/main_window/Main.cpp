#include "Main.h"

#include "AnchorLayout.h"
#include "app/App.h"
#include "app/code.h"
#include "categories/EditCategory.h"
#include "cycle/NextReminder.h"
#include "menus/MenuBar1.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Speaker.h"
#include "ReminderDelegate.h"
#include "ReminderModel.h"
#include "store/Connection.h"
#include "WindowGeometry.h"
#include "windows/Hint1.h"
#include "windows/WindowRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>

namespace {

using Edge = AnchorLayout::Edge;

QTimer* makeTimer(QObject* parent, int periodMs) {
    auto* timer = new QTimer(parent);
    timer->setInterval(periodMs);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

} // namespace

Main::Main(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kestrelvane"));
    setAccessibleName(QStringLiteral("Kestrelvane"));
    createControls();
    if (App* app = App::instance()) {
        setMenuBar(app->menuBar1()->createFor(this));
        AddMenuHandlers();
    }
}

Main::~Main() = default;

void Main::createControls() {
    auto* content = new QWidget(this);
    m_layout = new AnchorLayout(kDesignSize, content);
    setCentralWidget(content);

    NagModel = new ReminderModel(this);
    NagList = new QTableView(content);
    NagList->setObjectName(QStringLiteral("NagList"));
    NagList->setModel(NagModel);
    m_layout->addWidget(NagList, {20, 48, 867, 309}, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);

    pmCategory = new QComboBox(content);
    pmCategory->setObjectName(QStringLiteral("pmCategory"));
    QFont bold = pmCategory->font();
    bold.setBold(true);
    pmCategory->setFont(bold);
    pmCategory->setToolTip(QStringLiteral("Category List"));
    m_layout->addWidget(pmCategory, {20, 14, 158, 20}, Edge::Left | Edge::Top);

    NagTimer = makeTimer(this, 1000);

    pbStart = new QPushButton(QStringLiteral("Start"), content);
    pbStart->setObjectName(QStringLiteral("pbStart"));
    m_layout->addWidget(pbStart, {807, 16, 80, 22}, Edge::Top | Edge::Right);

    pbAdd = new QPushButton(QStringLiteral("Add"), content);
    pbAdd->setObjectName(QStringLiteral("pbAdd"));
    pbAdd->setToolTip(QStringLiteral("Add a new reminder"));
    m_layout->addWidget(pbAdd, {391, 14, 80, 22}, Edge::Top | Edge::Right);

    pbDelete = new QPushButton(QStringLiteral("Delete"), content);
    pbDelete->setObjectName(QStringLiteral("pbDelete"));
    pbDelete->setToolTip(QStringLiteral("Delete reminder"));
    m_layout->addWidget(pbDelete, {476, 14, 80, 22}, Edge::Top | Edge::Right);

    // Armed from the start: the shown category is renumbered once the window has opened.
    tReorder = makeTimer(this, 1);
    tReorder->setSingleShot(true);
    tReorder->start();

    lbSeconds = new QLabel(QStringLiteral("seconds."), content);
    lbSeconds->setObjectName(QStringLiteral("lbSeconds"));
    lbSeconds->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(lbSeconds, {145, 370, 64, 20}, Edge::Bottom);

    lbRemind = new QLabel(QStringLiteral("Remind every"), content);
    lbRemind->setObjectName(QStringLiteral("lbRemind"));
    lbRemind->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(lbRemind, {9, 370, 83, 20}, Edge::Bottom);

    tfSeconds = new QLineEdit(QStringLiteral("60"), content);
    tfSeconds->setObjectName(QStringLiteral("tfSeconds"));
    tfSeconds->setAlignment(Qt::AlignCenter);
    // At most three digits, without the placeholder characters a visible input mask would show.
    tfSeconds->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    m_layout->addWidget(tfSeconds, {99, 369, 34, 22}, Edge::Bottom);

    lbCountdown = new QLabel(QStringLiteral("Next reminder in 0 seconds."), content);
    lbCountdown->setObjectName(QStringLiteral("lbCountdown"));
    lbCountdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(lbCountdown, {695, 370, 192, 20}, Edge::Right | Edge::Bottom);

    tCountdown = makeTimer(this, 1000);

    setTabOrder(pmCategory, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbStart);
    setTabOrder(pbStart, NagList);
    setTabOrder(NagList, tfSeconds);

    // The list: no grid, single selection of whole rows, no horizontal scrolling, fixed row heights so that
    // a category of many thousands of reminders lays out at once.
    NagList->setShowGrid(false);
    NagList->setSelectionMode(QAbstractItemView::SingleSelection);
    NagList->setSelectionBehavior(QAbstractItemView::SelectRows);
    NagList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NagList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    NagList->setWordWrap(false);
    NagList->verticalHeader()->hide();
    NagList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The text editor opens on a click (NagList_CellClick), and rows are dragged within the list.
    NagList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NagList->setDragEnabled(true);
    NagList->setAcceptDrops(true);
    NagList->setDropIndicatorShown(true);
    NagList->setDragDropMode(QAbstractItemView::InternalMove);
    NagList->setDefaultDropAction(Qt::MoveAction);
    NagList->setDragDropOverwriteMode(false);

    m_delegate = new ReminderDelegate(NagList);
    NagList->setItemDelegate(m_delegate);
    m_delegate->onOpened = [this](int row, int column) { NagList_CellGotFocus(row, column); };
    m_delegate->onTextEdited = [this](int row, int column) { NagList_CellTextChange(row, column); };
    m_delegate->onKey = [this](int row, int column, int key) { return NagList_CellKeyDown(row, column, key); };
    m_delegate->onEditEnded = [this](int row, int column) { NagList_CellLostFocus(row, column); };
    m_delegate->onCancelled = [this] { SaveCell = false; };
    connect(NagList, &QTableView::clicked, this,
            [this](const QModelIndex& index) { NagList_CellClick(index.row(), index.column()); });
    connect(NagModel, &ReminderModel::checkToggled, this,
            [this](int row) { NagList_CellAction(row, ReminderModel::OnColumn); });
    connect(NagModel, &ReminderModel::rowDropped, this, &Main::NagList_DragReorderRows);

    // What a screen reader announces.
    pmCategory->setAccessibleName(QStringLiteral("Category"));
    NagList->setAccessibleName(QStringLiteral("Reminders"));
    pbStart->setAccessibleName(QStringLiteral("Start or stop speaking the reminders"));
    pbAdd->setAccessibleName(QStringLiteral("Add a new reminder"));
    pbDelete->setAccessibleName(QStringLiteral("Delete the selected reminder"));
    tfSeconds->setAccessibleName(QStringLiteral("Remind every how many seconds"));
    lbCountdown->setAccessibleName(QStringLiteral("Countdown to the next reminder"));
    lbRemind->setBuddy(tfSeconds);

    connect(pmCategory, &QComboBox::currentIndexChanged, this, &Main::pmCategory_Change);
    connect(pbStart, &QPushButton::clicked, this, &Main::pbStart_Action);
    connect(NagTimer, &QTimer::timeout, this, &Main::NagTimer_Action);
    connect(tCountdown, &QTimer::timeout, this, &Main::tCountdown_Action);
    connect(tfSeconds, &QLineEdit::textChanged, this, &Main::tfSeconds_TextChange);
    connect(tReorder, &QTimer::timeout, this, &Main::tReorder_Action);
    connect(pbAdd, &QPushButton::clicked, this, &Main::pbAdd_Action);
    connect(pbDelete, &QPushButton::clicked, this, &Main::pbDelete_Action);
}

void Main::Event_Open() {
    // Headings and the "30,40,*" column widths; alignment and the check-box column come from the model.
    QHeaderView* header = NagList->horizontalHeader();
    header->setSectionResizeMode(ReminderModel::OnColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(ReminderModel::OrderColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(ReminderModel::TextColumn, QHeaderView::Stretch);
    header->resizeSection(ReminderModel::OnColumn, 30);
    header->resizeSection(ReminderModel::OrderColumn, 40);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);

    db = std::make_unique<Connection>(code::fGlobalDB);
    if (!db->isOpen()) {
        MessageBox::information(this, QStringLiteral("Can't open Kestrelvane.sqlite database file."));
        // Nothing can be read or stored without the connection: leave the window inert.
        centralWidget()->setEnabled(false);
        adjustLayout();
        setContentGeometry(correctedGeometry({}, kDesignSize));
        return;
    }

    adjustLayout();

    QSqlQuery settings(db->db());
    settings.setForwardOnly(true);
    const bool haveSettings = settings.exec(QStringLiteral("Select * from Settings")) && settings.next();
    auto read = [&](const char* column) { return haveSettings ? settings.value(column) : QVariant(); };

    const StoredGeometry stored{read("MainTop").toInt(), read("MainLeft").toInt(), read("MainHeight").toInt(),
                                read("MainWidth").toInt()};
    setContentGeometry(correctedGeometry(stored, kDesignSize));

    tfSeconds->setText(read("Seconds").toString());

    LoadCategories();

    const qint64 lastCategory = read("LastCategory").toLongLong();
    if (lastCategory != 0) {
        for (int i = 0; i < pmCategory->count(); ++i) {
            if (pmCategory->itemData(i).toString().toLongLong() == lastCategory) {
                pmCategory->setCurrentIndex(i);
                break;
            }
        }
    } else if (pmCategory->count() > 0) {
        pmCategory->setCurrentIndex(0);
    }

    if (code::FirstRun) {
        // Once this window is up, so that the hint is not hidden behind it where no window manager keeps
        // the stacking.
        QTimer::singleShot(0, this, [this] { Hint1::showAbove(this); });
    }

    DoneLoading = true;
    Deadline = Clock::now();
}

void Main::adjustLayout() {
    m_layout->adjust(pmCategory, 0, 2, 10, 0);
    m_layout->adjust(pbAdd, -1, 0, 0, 0);
    m_layout->adjust(pbDelete, 1, 0, 0, 0);
    m_layout->adjust(lbCountdown, 8, 0, 0, 0);
    m_layout->adjust(lbRemind, 8, 0, 5, 0);
    m_layout->adjust(tfSeconds, 13, 0, 0, 0);
    m_layout->adjust(lbSeconds, 9, 0, 0, 0);
    m_layout->adjust(pbAdd, -25, 0, 0, 0);
    m_layout->adjust(pbDelete, -25, 0, 0, 0);
}

void Main::Event_Close() {
    if (!hasDatabase())
        return;
    const QString category = selectedCategoryId();
    db->exec(QStringLiteral("Update Settings Set LastCategory=?"),
             {category.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(category.toLongLong())});

    const QRect g = contentGeometry();
    const StoredGeometry now{g.top(), g.left(), g.height(), g.width()};
    if (isStorableGeometry(now)) {
        db->exec(QStringLiteral("Update Settings Set MainTop=?, MainLeft=?, MainHeight=?, MainWidth=?"),
                 {now.top, now.left, now.height, now.width});
    }
}

void Main::closeEvent(QCloseEvent* event) {
    NagList_Close();
    Event_Close();
    event->accept();
}

void Main::LoadCategories() {
    const QSignalBlocker blocker(pmCategory);
    pmCategory->clear();
    if (!hasDatabase())
        return;
    QSqlQuery query(db->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("Select * From Category Order by Name")))
        return;
    const QSqlRecord record = query.record();
    const int idField = record.indexOf(QStringLiteral("ID"));
    const int nameField = record.indexOf(QStringLiteral("Name"));
    while (query.next())
        pmCategory->addItem(query.value(nameField).toString(), query.value(idField).toString());
    // A combo box selects its first item by itself; the callers choose what to select.
    pmCategory->setCurrentIndex(-1);
}

void Main::pmCategory_Change(int index) {
    if (index < 0)
        return;
    LoadReminders(pmCategory->itemData(index).toString());
}

void Main::LoadReminders(const QString& categoryId) {
    NagModel->clear();
    if (!hasDatabase())
        return;
    QSqlQuery query(db->db());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("Select * From Nag Where CategoryID=? Order by TheOrder")))
        return;
    query.addBindValue(categoryId);
    if (!query.exec())
        return;
    const QSqlRecord record = query.record();
    const int idField = record.indexOf(QStringLiteral("ID"));
    const int textField = record.indexOf(QStringLiteral("Reminder"));
    const int onField = record.indexOf(QStringLiteral("OnOff"));
    const int orderField = record.indexOf(QStringLiteral("TheOrder"));
    std::vector<Reminder> rows;
    while (query.next()) {
        Reminder r;
        r.id = query.value(idField).toLongLong();
        r.text = query.value(textField).toString();
        r.on = query.value(onField).toString().compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
        r.shownOrder = query.value(orderField).toLongLong() + 1;
        rows.push_back(std::move(r));
    }
    NagModel->setReminders(std::move(rows));
    selectRow(0);
}

QString Main::selectedCategoryId() const {
    const int index = pmCategory->currentIndex();
    return index < 0 ? QString() : pmCategory->itemData(index).toString();
}

int Main::selectedRow() const {
    const QModelIndexList rows = NagList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Main::selectRow(int row) {
    if (row < 0 || row >= NagModel->rowCount()) {
        NagList->clearSelection();
        return;
    }
    const QModelIndex index = NagModel->index(row, ReminderModel::TextColumn);
    NagList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Main::menuBarHeight() const {
    return menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
}

QRect Main::contentGeometry() const {
    return {frameGeometry().topLeft(), QSize(width(), height() - menuBarHeight())};
}

void Main::setContentGeometry(const QRect& rect) {
    move(rect.topLeft());
    resize(rect.width(), rect.height() + menuBarHeight());
}

bool Main::hasDatabase() const {
    return db && db->isOpen();
}

bool Main::isRowOn(int row) const {
    return NagModel->at(row).on;
}

void Main::pbStart_Action() {
    if (pbStart->text() == QLatin1String("Start"))
        startCycle();
    else
        stopCycle();
}

void Main::startCycle() {
    const QDateTime pressed = Clock::now();
    const int rows = NagModel->rowCount();
    if (rows == 0) {
        MessageBox::information(this, QStringLiteral("No reminders. Please add some."));
        return;
    }
    int firstOn = 0;
    while (firstOn < rows && !isRowOn(firstOn))
        ++firstOn;
    if (firstOn == rows) {
        MessageBox::information(this, QStringLiteral("All of your reminders are switched off. Please turn on at "
                                                     "least one of them."));
        return;
    }

    // Speak what is stored, not what the list happens to show.
    const int remembered = selectedRow();
    LoadReminders(selectedCategoryId());
    selectRow(remembered);

    const int interval = cycle::intervalSeconds(tfSeconds->text());
    if (!(interval < 999)) {
        MessageBox::information(this, QStringLiteral("Please enter a number < 999."));
        return;
    }

    pbStart->setText(QStringLiteral("Stop"));
    setListControlsEnabled(false);

    const int selected = selectedRow();
    if (selected < 0 || !isRowOn(selected))
        GoToNextReminder();
    SpeakNext();

    const int seconds = cycle::guardedSeconds(interval);
    NagTimer->setInterval(seconds * 1000);
    NagTimer->setSingleShot(false);
    NagTimer->start();
    Deadline = pressed.addSecs(seconds);
    tCountdown->setSingleShot(false);
    tCountdown->start();
}

void Main::stopCycle() {
    pbStart->setText(QStringLiteral("Start"));
    NagTimer->stop();
    tCountdown->stop();
    lbCountdown->setText(QStringLiteral("Next reminder in 0 seconds."));
    setListControlsEnabled(true);
    if (App* app = App::instance())
        app->showStatus(QStringLiteral("Kestrelvane"));
}

void Main::setListControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(pbAdd), static_cast<QWidget*>(pbDelete), static_cast<QWidget*>(pmCategory),
                       static_cast<QWidget*>(NagList), static_cast<QWidget*>(tfSeconds)})
        w->setEnabled(enabled);
}

void Main::NagTimer_Action() {
    Deadline = Clock::now().addSecs(cycle::guardedSeconds(cycle::intervalSeconds(tfSeconds->text())));
    selectRow(cycle::tickTarget(NagModel->rowCount(), selectedRow(), [this](int row) { return isRowOn(row); }));
    SpeakNext();
}

void Main::tCountdown_Action() {
    lbCountdown->setText(cycle::countdownText(Deadline, Clock::now()));
    lbCountdown->repaint();
    if (App* app = App::instance())
        app->showStatus(lbCountdown->text());
}

void Main::tfSeconds_TextChange(const QString& text) {
    if (!DoneLoading || !hasDatabase())
        return;
    // An empty field has no number to store; the stored interval keeps its value.
    if (text.isEmpty())
        return;
    db->exec(QStringLiteral("Update Settings Set Seconds=?"), {cycle::intervalSeconds(text)});
}

void Main::GoToNextReminder() {
    selectRow(cycle::goToNextReminder(NagModel->rowCount(), selectedRow(), [this](int row) { return isRowOn(row); }));
}

void Main::SpeakNext() {
    const int row = selectedRow();
    if (row < 0)
        return;
    Speaker* speaker = speech::speaker();
    connect(speaker, &Speaker::problem, this, &Main::showSpeechProblem, Qt::UniqueConnection);
    speaker->speak(NagModel->at(row).text);
}

void Main::showSpeechProblem(const QString& cause) {
    MessageBox::information(this, QStringLiteral("The reminders can't be spoken: %1. The cycle goes on without "
                                                 "speech.")
                                      .arg(cause));
}

void Main::NagList_CellClick(int row, int column) {
    if (column != ReminderModel::TextColumn)
        return; // the check box toggles itself; the order column never edits
    const QModelIndex index = NagModel->index(row, column);
    NagList->setCurrentIndex(index);
    NagList->edit(index);
}

void Main::NagList_CellAction(int row, int column) {
    if (!hasDatabase())
        return;
    if (column == ReminderModel::OnColumn) {
        const Reminder& r = NagModel->at(row);
        const bool stored = db->transact([&] {
            return db->exec(QStringLiteral("Update Nag Set OnOff=? where ID=?"),
                            {r.on ? QStringLiteral("on") : QStringLiteral("off"), r.id});
        });
        if (!stored)
            reportFailedWrite();
    }
    if (column == ReminderModel::TextColumn && SaveCell)
        SaveTheCell(row);
}

void Main::NagList_CellGotFocus(int, int) {
    SaveCell = false;
}

void Main::NagList_CellTextChange(int, int) {
    SaveCell = true;
}

bool Main::NagList_CellKeyDown(int row, int column, int key) {
    int target;
    switch (key) {
    case Qt::Key_Up:
        target = row - 1;
        break;
    case Qt::Key_Down:
        target = row + 1;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        target = row;
        break;
    default:
        return false;
    }
    const int rows = NagModel->rowCount();
    target = std::clamp(target, 0, rows - 1);
    if (target != row) {
        // Leaving the cell ends its edit (and stores it when changed) before the next one opens.
        const QModelIndex index = NagModel->index(target, column);
        NagList->setCurrentIndex(index);
        NagList->edit(index);
    }
    return true;
}

void Main::NagList_CellLostFocus(int row, int column) {
    NagList_CellAction(row, column);
}

void Main::NagList_Close() {
    // The row being edited is the one to store, wherever the selection is.
    QLineEdit* editor = m_delegate->editor();
    const QModelIndex edited = m_delegate->editedIndex();
    if (!SaveCell || !editor || !edited.isValid())
        return;
    NagModel->setData(edited, editor->text());
    SaveTheCell(edited.row());
}

void Main::SaveTheCell(int row) {
    SaveCell = false;
    if (row < 0 || row >= NagModel->rowCount() || !hasDatabase())
        return;
    const Reminder& r = NagModel->at(row);
    const bool stored = db->transact([&] {
        QSqlQuery record(db->db());
        record.prepare(QStringLiteral("Select * from Nag where ID=?"));
        record.addBindValue(r.id);
        if (!db->exec(record))
            return false;
        if (!record.next())
            return true; // the record is gone: nothing to store it in
        return db->exec(QStringLiteral("Update Nag Set Reminder=? where ID=?"), {r.text, r.id});
    });
    if (!stored)
        reportFailedWrite();
}

void Main::NagList_DragReorderRows() {
    tReorder->start();
}

void Main::tReorder_Action() {
    SaveOrder();
}

bool Main::writeOrder(int skipRow) {
    QSqlQuery update(db->db());
    if (!update.prepare(QStringLiteral("Update Nag Set TheOrder=? where ID=?")))
        return false;
    const std::vector<Reminder>& rows = NagModel->reminders();
    qint64 order = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) == skipRow)
            continue;
        update.bindValue(0, order++);
        update.bindValue(1, rows[i].id);
        if (!db->exec(update))
            return false;
    }
    return true;
}

void Main::SaveOrder() {
    if (!hasDatabase())
        return;
    if (!db->transact([this] { return writeOrder(); })) {
        reportFailedWrite();
        return;
    }
    NagModel->numberRows();
}

void Main::pbAdd_Action() {
    const QString category = selectedCategoryId();
    if (category.isEmpty()) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return;
    }
    if (!hasDatabase())
        return;
    Reminder added;
    added.text = QStringLiteral("Click here and type your reminder.");
    added.on = true;
    const bool stored = db->transact([&] {
        QSqlQuery insert(db->db());
        insert.prepare(QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(added.text);
        insert.addBindValue(QStringLiteral("on"));
        insert.addBindValue(60);
        insert.addBindValue(category.toLongLong());
        if (!db->exec(insert))
            return false;
        added.id = insert.lastInsertId().toLongLong();
        // The new row goes last: its order is the row count so far; the others are renumbered with it.
        return writeOrder() &&
               db->exec(QStringLiteral("Update Nag Set TheOrder=? where ID=?"), {NagModel->rowCount(), added.id});
    });
    if (!stored) {
        MessageBox::information(this, QStringLiteral("Someting went wrong. New reminder not added to database."));
        return;
    }
    NagModel->append(added);
    NagModel->numberRows();
    selectRow(NagModel->rowCount() - 1);
    NagList->scrollTo(NagModel->index(NagModel->rowCount() - 1, ReminderModel::TextColumn));
}

void Main::pbDelete_Action() {
    const int row = selectedRow();
    if (row < 0) {
        MessageBox::information(this, QStringLiteral("Please click on a reminder first."));
        return;
    }
    const Reminder& r = NagModel->at(row);
    const QString question =
        QStringLiteral("Are you sure that you want to delete '") + r.text.left(20) + QStringLiteral("...' ?");
    if (MessageBox::question(this, question) != MessageBox::Yes) {
        SaveOrder();
        return;
    }
    if (r.id < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Reminder ID."));
        return;
    }
    if (!hasDatabase())
        return;
    const bool stored =
        db->transact([&] { return db->exec(QStringLiteral("Delete from Nag where ID=?"), {r.id}) && writeOrder(row); });
    if (!stored) {
        reportFailedWrite();
        return;
    }
    NagModel->remove(row);
    NagModel->numberRows();
    selectRow(0);
}

void Main::reportFailedWrite() {
    MessageBox::information(this, QStringLiteral("Couldn't save your change. Error: ") + db->errorText());
    // Keep the same reminder selected, wherever the reload puts it.
    const int row = selectedRow();
    const qint64 id = row >= 0 ? NagModel->at(row).id : 0;
    LoadReminders(selectedCategoryId());
    const std::vector<Reminder>& rows = NagModel->reminders();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Reminder& r) { return r.id == id; });
    selectRow(found != rows.end() ? static_cast<int>(found - rows.begin()) : row);
}

void Main::AddMenuHandlers() {
    // Registered for this window's life; each runs only while this window is in front.
    const MenuBar1* bar = App::instance()->menuBar1();
    auto inFront = [this](bool (Main::*handler)()) {
        return [this, handler] {
            if (isActiveWindow())
                (this->*handler)();
        };
    };
    connect(bar->mExport, &QAction::triggered, this, inFront(&Main::_mExport_Action));
    connect(bar->mChangeCategory, &QAction::triggered, this, inFront(&Main::_mChangeCategory_Action));
    connect(bar->mDeleteCategory, &QAction::triggered, this, inFront(&Main::_mDeleteCategory_Action));
}

void Main::Event_EnableMenuItems() {
    const MenuBar1* bar = App::instance()->menuBar1();
    bar->mOpenMain->setEnabled(false);
    const bool categoryCommands = pmCategory->currentIndex() >= 0 && !NagTimer->isActive();
    bar->mNewCategory->setEnabled(categoryCommands);
    bar->mChangeCategory->setEnabled(categoryCommands);
    bar->mDeleteCategory->setEnabled(categoryCommands);
    bar->mExport->setEnabled(true);
}

bool Main::_mExport_Action() {
    WriteFile();
    return true;
}

bool Main::_mChangeCategory_Action() {
    const QString category = selectedCategoryId();
    if (pmCategory->count() == 0 || category.isEmpty())
        return true;
    EditCategory* dialog = showWindow<EditCategory>();
    dialog->CategoryID = category;
    dialog->Init();
    return true;
}

bool Main::_mDeleteCategory_Action() {
    if (pmCategory->currentIndex() < 0) {
        MessageBox::information(this, QStringLiteral("Please select a category first."));
        return true;
    }
    if (MessageBox::question(this, QStringLiteral("Are you sure that you want to delete ") + pmCategory->currentText() +
                                       QStringLiteral("?")) != MessageBox::Yes)
        return true;
    const int reminders = NagModel->rowCount();
    if (reminders > 1 &&
        MessageBox::question(this, QStringLiteral("There are %1 reminders in this category. Are you sure that you want "
                                                  "to delete them?")
                                       .arg(reminders)) != MessageBox::Yes)
        return true;
    const QString category = selectedCategoryId();
    if (category.toLongLong() < 1) {
        MessageBox::information(this, QStringLiteral("Sorry, can't delete. There is a blank Category ID."));
        return true;
    }
    if (!hasDatabase())
        return true;
    // The reminders and their category go together or not at all.
    const bool deleted = db->transact([&] {
        return db->exec(QStringLiteral("Delete from Nag where CategoryID=?"), {category.toLongLong()}) &&
               db->exec(QStringLiteral("Delete from Category where ID=?"), {category.toLongLong()});
    });
    if (!deleted) {
        MessageBox::information(this, QStringLiteral("Couldn't delete the category. Error: ") + db->errorText());
        return true;
    }
    NagModel->clear();
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
    return true;
}

void Main::WriteFile() {
    if (!hasDatabase())
        return;
    QSqlQuery query(db->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("Select * from Nag Order By CategoryID")) || !query.next()) {
        MessageBox::information(this, QStringLiteral("No reminders to export."));
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(this, QStringLiteral("Export Reminders"), QStringLiteral("Kestrelvane.txt"),
                                    QStringLiteral("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    // Written aside and put in place only when whole, so a failure leaves an existing file as it was.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        const int textField = query.record().indexOf(QStringLiteral("Reminder"));
        do {
            file.write(query.value(textField).toString().toUtf8());
            file.write("\n");
        } while (query.next());
        if (file.commit())
            return;
    }
    MessageBox::information(this, QStringLiteral("Couldn't export reminders. Error: ") + fileName +
                                      QStringLiteral(": ") + file.errorString());
}

void Main::stopCycleIfRunning() {
    if (pbStart->text() != QLatin1String("Start"))
        pbStart_Action();
}

void Main::selectCategory(const QString& categoryId) {
    for (int i = 0; i < pmCategory->count(); ++i) {
        if (pmCategory->itemData(i).toString() == categoryId) {
            pmCategory->setCurrentIndex(i);
            return;
        }
    }
}
