#include "Main.h"

#include "AnchorLayout.h"
#include "app/App.h"
#include "app/code.h"
#include "menus/MenuBar1.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "ReminderDelegate.h"
#include "ReminderModel.h"
#include "store/Connection.h"
#include "WindowGeometry.h"
#include "windows/Hint1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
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
