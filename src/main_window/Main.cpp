#include "Main.h"

#include "cycle/NextReminder.h"
#include "menus/MenuBar1.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "ReminderDelegate.h"
#include "store/DatabaseFile.h"
#include "store/ReminderStore.h"
#include "widgets/DesignUnits.h"
#include "widgets/Notice.h"
#include "widgets/StatusArea.h"
#include "WindowGeometry.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The designed content margins and the gaps of the arrangement at the design font (widgets/DesignUnits.h).
constexpr QMargins kMargins{20, 14, 20, 9};
constexpr int kRowGap = 12;
constexpr int kButtonGap = 7;
// Between Delete and Start as designed; the first room given up when the window narrows.
constexpr int kStartGap = 275;
constexpr int kSelectorWidth = 168;
constexpr int kSecondsWidth = 34;

// A column's designed width, or what its heading needs where that is more.
int headingWidth(const QHeaderView* header, int column, int designed) {
    const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return std::max(designed, header->fontMetrics().horizontalAdvance(text) + 2 * margin);
}

// Wide enough for three digits, as the field's own size hint reckons its width.
int threeDigitWidth(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins text = field->textMargins() + field->contentsMargins();
    const int width =
        field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 2 * 2 + 1 + text.left() + text.right();
    return field->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, field->fontMetrics().height()), field)
        .width();
}

} // namespace

Main::Main(const code::RunContext& context, const MenuBar1& bar, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_bar(bar), m_list(new ReminderList(context.fGlobalDB, this)),
      m_cursorColumn(ReminderModel::TextColumn), NagModel(m_list->model()) {
    setWindowTitle(QStringLiteral("Kestrelvane"));
    createControls();
    setMenuBar(bar.createFor(this));
    AddMenuHandlers();
}

Main::~Main() {
    // The view and an editor still open go after the list (a child made before them): an editor closing then must
    // not store into it.
    NagModel->disconnect(this);
    m_list->disconnect(this);
}

void Main::createControls() {
    auto* content = new QWidget(this);
    setCentralWidget(content);

    NagList = new QTableView(content);
    NagList->setObjectName(QStringLiteral("NagList"));
    NagList->setModel(NagModel);
    // The list's selection is the controller's, so that the spoken cycle and the list's work share one cursor.
    QItemSelectionModel* ownSelection = NagList->selectionModel();
    NagList->setSelectionModel(m_list->selection());
    delete ownSelection;

    pmCategory = new QComboBox(content);
    pmCategory->setObjectName(QStringLiteral("pmCategory"));
    QFont bold = pmCategory->font();
    bold.setBold(true);
    pmCategory->setFont(bold);
    pmCategory->setToolTip(tr("Category List"));

    m_cycle = new SpokenCycle(*static_cast<CycleList*>(this), this);

    pbStart = new QPushButton(startCaption(false), content);
    pbStart->setObjectName(QStringLiteral("pbStart"));
    // Pressed while the cycle runs: a screen reader says a state change of the focused button, not its caption.
    pbStart->setCheckable(true);

    //: Button that adds a new reminder to the list; the Hint quotes it by name, so keep both the same.
    pbAdd = new QPushButton(tr("Add", "reminder"), content);
    pbAdd->setObjectName(QStringLiteral("pbAdd"));
    pbAdd->setToolTip(tr("Add a new reminder"));

    //: Button that deletes the selected reminder (not the Edit menu's Delete, which deletes selected text).
    pbDelete = new QPushButton(tr("Delete", "reminder"), content);
    pbDelete->setObjectName(QStringLiteral("pbDelete"));
    pbDelete->setToolTip(tr("Delete reminder"));

    // Armed from the start: the shown category is renumbered once the window has opened.
    tReorder = new QTimer(this);
    tReorder->setObjectName(QStringLiteral("tReorder"));
    tReorder->setInterval(1);
    tReorder->setSingleShot(true);
    tReorder->start();

    //: End of the sentence "Remind every [30] seconds."; the number is typed into the field before it, so it
    //: cannot take plural forms: prefer a form that reads right with any number, an abbreviation if need be.
    lbSeconds = new QLabel(tr("seconds."), content);
    lbSeconds->setObjectName(QStringLiteral("lbSeconds"));
    lbSeconds->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    //: Read together with the number field and the label "seconds." after it: "Remind every [30] seconds."
    //: Split the sentence where your language puts the number.
    lbRemind = new QLabel(tr("Remind every"), content);
    lbRemind->setObjectName(QStringLiteral("lbRemind"));
    lbRemind->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    tfSeconds = new QLineEdit(QStringLiteral("60"), content);
    tfSeconds->setObjectName(QStringLiteral("tfSeconds"));
    tfSeconds->setAlignment(Qt::AlignCenter);
    // At most three digits, without the placeholder characters a visible input mask would show.
    tfSeconds->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));

    lbCountdown = new StatusText(cycle::countdownText(0), content);
    lbCountdown->setObjectName(QStringLiteral("lbCountdown"));
    lbCountdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The designed arrangement, held by layouts so that each control gets the room its text needs in any font:
    // the selector and the buttons along the top (Add and Delete move with the right edge, Start keeps to it),
    // the list taking every extra pixel, the interval row at the bottom left and the countdown at the bottom
    // right.
    const auto designed = [content](int pixels) { return design::pixels(content, pixels); };
    auto* top = new QHBoxLayout;
    top->setSpacing(designed(kButtonGap));
    auto* selector = new QGridLayout;
    selector->setColumnMinimumWidth(0, designed(kSelectorWidth));
    selector->addWidget(pmCategory, 0, 0);
    top->addLayout(selector);
    top->addStretch(1);
    top->addWidget(pbAdd);
    top->addWidget(pbDelete);
    top->addSpacerItem(
        new QSpacerItem(designed(kStartGap - kButtonGap * 2), 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    top->addWidget(pbStart);
    design::fitCaptions(pbAdd, {pbAdd->text()});
    design::fitCaptions(pbDelete, {pbDelete->text()});
    design::fitCaptions(pbStart, {startCaption(false), startCaption(true)});
    // As wide as designed, or as the longest category name needs, up to a length that leaves room for the
    // buttons; the list that drops down shows longer names whole.
    pmCategory->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pmCategory->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pmCategory->setMaximumWidth(std::max(designed(kSelectorWidth), pmCategory->fontMetrics().averageCharWidth() * 40));
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(designed(kButtonGap));
    bottom->addWidget(lbRemind);
    bottom->addWidget(tfSeconds);
    bottom->addWidget(lbSeconds);
    bottom->addStretch(1);
    auto* status = new StatusArea(content);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins({});
    statusRow->addWidget(lbCountdown);
    bottom->addWidget(status);
    tfSeconds->setFixedWidth(std::max(designed(kSecondsWidth), threeDigitWidth(tfSeconds)));
    // Room for the longest countdown from the start, so that the label does not grow while it counts: every count
    // an interval allows, so every plural form of the language is measured at its widest.
    int countdownWidth = 0;
    for (int seconds = 0; seconds <= 999; ++seconds)
        countdownWidth =
            std::max(countdownWidth, lbCountdown->fontMetrics().horizontalAdvance(cycle::countdownText(seconds)));
    lbCountdown->setMinimumWidth(countdownWidth);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(design::margins(content, kMargins));
    rows->setSpacing(designed(kRowGap));
    rows->addLayout(top);
    rows->addWidget(NagList, 1);
    rows->addLayout(bottom);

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
    // Tab leaves the list for the next control instead of walking its cells; the arrows walk them.
    NagList->setTabKeyNavigation(false);
    // The list's own keys (NagList_KeyDown), before the view's defaults.
    NagList->installEventFilter(this);
    pmCategory->view()->window()->installEventFilter(this);
    NagList->setDragEnabled(true);
    NagList->setAcceptDrops(true);
    NagList->setDropIndicatorShown(true);
    NagList->setDragDropMode(QAbstractItemView::InternalMove);
    NagList->setDefaultDropAction(Qt::MoveAction);
    NagList->setDragDropOverwriteMode(false);

    m_notice = new Notice(content);

    m_delegate = new ReminderDelegate(NagList);
    NagList->setItemDelegate(m_delegate);
    connect(m_delegate, &ReminderDelegate::editorMoveRequested, this, &Main::NagList_CellKeyDown);
    connect(NagList, &QTableView::clicked, this,
            [this](const QModelIndex& index) { NagList_CellClick(index.row(), index.column()); });
    // What the user changes in a cell reaches the model first (the delegate commits an edit as it ends); the model
    // tells what changed, and that is stored.
    connect(NagModel, &ReminderModel::checkToggled, this, [this](int row) {
        NagList_CellAction(row, ReminderModel::OnColumn);
        announceSwitch(row);
    });
    connect(NagModel, &ReminderModel::textEdited, this, &Main::SaveTheCell);
    connect(NagModel, &ReminderModel::reordered, this, &Main::NagList_DragReorderRows);

    // What a screen reader announces. Buttons and labels are named by what they show, so that a listener hears
    // Start or Stop and the seconds left as they change; what they are for goes into the description. The
    // list shows no caption of its own; over AT-SPI Qt names the selector by the category it shows, and the
    // name given here serves the other platforms.
    //: Read by screen readers.
    pmCategory->setAccessibleName(tr("Category"));
    //: Read by screen readers.
    NagList->setAccessibleName(tr("Reminders"));
    //: Read by screen readers.
    pbStart->setAccessibleDescription(tr("Start or stop speaking the reminders"));
    pbAdd->setAccessibleDescription(tr("Add a new reminder"));
    //: Read by screen readers.
    pbDelete->setAccessibleDescription(tr("Delete the selected reminder"));
    //: Read by screen readers: what the number in the field means (the interval between spoken reminders, in
    //: seconds).
    tfSeconds->setAccessibleName(tr("Remind every how many seconds"));
    // A screen reader names the field by its label, "Remind every"; the unit follows the value, as shown.
    //: Read by screen readers after the interval's number: its unit, as the label after the field shows it
    //: (without that label's full stop).
    tfSeconds->setAccessibleDescription(tr("seconds", "interval's unit"));
    //: Read by screen readers.
    lbCountdown->setAccessibleDescription(tr("Countdown to the next reminder"));
    lbRemind->setBuddy(tfSeconds);

    connect(pmCategory, &QComboBox::currentIndexChanged, this, &Main::pmCategory_Change);
    connect(pbStart, &QPushButton::clicked, this, &Main::pbStart_Action);
    connect(m_cycle, &SpokenCycle::runningChanged, this, &Main::onCycleRunning);
    connect(m_cycle, &SpokenCycle::countdownChanged, this, &Main::showCountdown);
    connect(m_cycle, &SpokenCycle::speak, this, &Main::speak);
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
    header->setSectionsClickable(false);
    header->setHighlightSections(false);

    if (!m_list->isOpen()) {
        //: Kestrelvane.sqlite is the file's name: never translated.
        MessageBox::information(this, tr("Can't open Kestrelvane.sqlite database file."));
        // Nothing can be read or stored without the connection: leave the window inert.
        centralWidget()->setEnabled(false);
        adjustLayout();
        setContentGeometry(openingGeometry({}, this, centralWidget()->minimumSizeHint(), kDesignSize, menuBarHeight()));
        return;
    }

    adjustLayout();

    const StoredSettings settings = m_list->store().settings().valueOr({});
    setContentGeometry(
        openingGeometry(settings.geometry, this, centralWidget()->minimumSizeHint(), kDesignSize, menuBarHeight()));
    tfSeconds->setText(settings.seconds);

    LoadCategories();
    if (settings.lastCategory != 0)
        selectCategory(settings.lastCategory);
    else if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);

    if (!store::isWritable(m_context.fGlobalDB)) {
        //: %1 is the database file's path.
        MessageBox::information(this,
                                tr("The database file %1 is read-only. Your reminders are shown and spoken, but no "
                                   "change you make can be stored.")
                                    .arg(QDir::toNativeSeparators(m_context.fGlobalDB)));
    }

    DoneLoading = true;
}

void Main::adjustLayout() {
    // The designed column widths, wider where a heading needs more in the desktop's font; and rows tall enough
    // for the text.
    QHeaderView* header = NagList->horizontalHeader();
    header->resizeSection(ReminderModel::OnColumn, headingWidth(header, ReminderModel::OnColumn, 30));
    header->resizeSection(ReminderModel::OrderColumn, headingWidth(header, ReminderModel::OrderColumn, 40));
    QHeaderView* rows = NagList->verticalHeader();
    rows->setDefaultSectionSize(std::max(rows->defaultSectionSize(), rows->fontMetrics().height() + 8));
}

void Main::Event_Close() {
    if (!hasDatabase())
        return;
    const QRect g = contentGeometry();
    const StoredGeometry now{g.top(), g.left(), g.height(), g.width()};
    if (const Result<void> stored = m_list->store().storeClosingState(
            selectedCategoryId(), isStorableGeometry(now) ? std::optional(now) : std::nullopt);
        !stored)
        //: The window's place on the screen (not a trading position) and the selected category. %1 is the
        //: reason in the database's own words.
        MessageBox::information(
            this, tr("Couldn't save the window's position and category. Error: %1").arg(stored.error().reason));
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
    for (const Category& category : m_list->store().categories().valueOr({}))
        pmCategory->addItem(category.name, category.id);
    // A combo box selects its first item by itself; the callers choose what to select.
    pmCategory->setCurrentIndex(-1);
}

void Main::pmCategory_Change(int index) {
    // Qt 6.8 marks the closed popup's item as current and selected whenever the choice changes.
    pmCategory->view()->selectionModel()->clear();
    if (index < 0)
        return;
    LoadReminders(pmCategory->itemData(index).toLongLong());
}

void Main::LoadReminders(qint64 categoryId) {
    // A read the database refuses is retried by the list until it succeeds; Start tells why it failed.
    (void)m_list->load(categoryId);
    placeCursorOnSelection();
}

void Main::placeCursorOnSelection() {
    const int row = m_list->selectedRow();
    if (row < 0 || !listHasFocus())
        return;
    const QModelIndex current = NagList->currentIndex();
    NagList->selectionModel()->setCurrentIndex(
        NagModel->index(row, current.isValid() ? current.column() : m_cursorColumn), QItemSelectionModel::NoUpdate);
}

bool Main::listHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == NagList || NagList->isAncestorOf(focus));
}

std::optional<qint64> Main::selectedCategoryId() const {
    const int index = pmCategory->currentIndex();
    return index < 0 ? std::nullopt : std::optional(pmCategory->itemData(index).toLongLong());
}

void Main::selectCategory(qint64 categoryId) {
    const int index = pmCategory->findData(categoryId);
    if (index >= 0)
        pmCategory->setCurrentIndex(index);
}

void Main::showSavedCategory(qint64 categoryId, bool stopCycle) {
    if (stopCycle)
        stopCycleIfRunning();
    LoadCategories();
    selectCategory(categoryId);
}

void Main::announceSwitch(int row) {
    if (row < 0 || row >= NagModel->rowCount())
        return;
    m_notice->say(NagModel->index(row, ReminderModel::OnColumn).data(Qt::AccessibleTextRole).toString());
}

void Main::announceCurrentCell() {
    const QModelIndex current = NagList->currentIndex();
    if (!NagList->hasFocus() || !current.isValid())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(NagList);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void Main::tell(const Error& refusal) {
    if (const std::optional<QString> message = m_list->refusalMessage(refusal))
        MessageBox::information(this, *message);
}

void Main::showStoredCategories() {
    LoadCategories();
    if (pmCategory->count() > 0)
        pmCategory->setCurrentIndex(0);
    else
        m_list->clear();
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
    return m_list->isOpen();
}
