// A bare Qt window holding the main window's kinds of widgets (a menu bar with the same menus, a combo box, three
// buttons, a table of three columns with three rows, a line edit and labels) in the same arrangement, built with
// the program's compiler flags and linking Qt Widgets alone: no database, speech, desktop bus or single-copy
// server. What a window of these widgets costs to show and to keep, which the program's figures are divided by.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// An empty string in items becomes a separator. Every other string becomes a plain action with
// nothing connected to it.
void addMenu(QMenuBar* bar, const QString& title, const QStringList& items) {
    QMenu* menu = bar->addMenu(title);
    for (const QString& item : items) {
        if (item.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(item);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrelvane"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kestrelvane"));
    addMenu(window.menuBar(), QStringLiteral("&File"),
            {QStringLiteral("Add Category"),
             QStringLiteral("Change Category"),
             QStringLiteral("Delete Category"),
             {},
             QStringLiteral("Export Reminders"),
             QStringLiteral("Import Reminders..."),
             {},
             QStringLiteral("Pause for 15 Minutes"),
             QStringLiteral("Pause for 1 Hour"),
             {},
             QStringLiteral("Open Main Window"),
             {},
             QStringLiteral("&Quit")});
    addMenu(window.menuBar(), QStringLiteral("&Edit"),
            {QStringLiteral("Undo"),
             {},
             QStringLiteral("Cut"),
             QStringLiteral("Copy"),
             QStringLiteral("Paste"),
             QStringLiteral("Clear"),
             {},
             QStringLiteral("Select All")});
    addMenu(
        window.menuBar(), QStringLiteral("Help"),
        {QStringLiteral("Go to Kestrelvane Home Page"), {}, QStringLiteral("About"), QStringLiteral("Preferences")});

    // Every widget below is a child of content, and content is a child of window, so they are all
    // deleted with the window.
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    auto* category = new QComboBox(content);
    category->addItem(QStringLiteral("Trading Reminders"));
    auto* add = new QPushButton(QStringLiteral("Add"), content);
    auto* remove = new QPushButton(QStringLiteral("Delete"), content);
    auto* start = new QPushButton(QStringLiteral("Start"), content);

    // The model starts with no rows and three columns. Each appendRow below supplies one item per
    // column.
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("On?"), QStringLiteral("Order"), QStringLiteral("Reminder")});
    const QStringList texts{QStringLiteral("In a trending market, trade in the direction of the primary trend."),
                            QStringLiteral("Plan your trade. Trade your plan."),
                            QStringLiteral("Never short a dull market.")};
    // row + 1 gives the Order column the numbers 1 to 3. The first column is a checked item with
    // no text.
    for (int row = 0; row < texts.size(); ++row) {
        auto* on = new QStandardItem;
        on->setCheckable(true);
        on->setCheckState(Qt::Checked);
        model.appendRow({on, new QStandardItem(QString::number(row + 1)), new QStandardItem(texts[row])});
    }
    auto* list = new QTableView(content);
    list->setModel(&model);
    list->setShowGrid(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    // The Reminder column takes whatever width is left after 30 pixels for On? and 40 for Order.
    list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    list->horizontalHeader()->resizeSection(0, 30);
    list->horizontalHeader()->resizeSection(1, 40);
    // With SelectRows set, this highlights the whole first row.
    list->selectRow(0);

    auto* seconds = new QLineEdit(QStringLiteral("60"), content);
    seconds->setFixedWidth(34);
    auto* top = new QHBoxLayout;
    top->addWidget(category);
    top->addStretch(1);
    top->addWidget(add);
    top->addWidget(remove);
    // A fixed gap of 261 pixels between Delete and Start, in addition to the stretch after the
    // combo box.
    top->addSpacing(261);
    top->addWidget(start);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Remind every"), content));
    bottom->addWidget(seconds);
    bottom->addWidget(new QLabel(QStringLiteral("seconds."), content));
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Next reminder in 0 seconds."), content));
    // Passing content installs this layout on it. The two row layouts are reparented when
    // addLayout adds them.
    auto* rows = new QVBoxLayout(content);
    // Margins are left 20, top 14, right 20 and bottom 9.
    rows->setContentsMargins(20, 14, 20, 9);
    rows->setSpacing(12);
    rows->addLayout(top);
    // Stretch factor 1 gives the table all the extra height, while the top and bottom rows keep
    // their natural height.
    rows->addWidget(list, 1);
    rows->addLayout(bottom);

    // The menu bar's height is added so that the area below it is 400 pixels tall at a width of
    // 907.
    window.resize(907, 400 + window.menuBar()->sizeHint().height());
    window.show();
    // Runs until the window is closed and returns the loop's exit code.
    return app.exec();
}
