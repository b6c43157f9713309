#include "App.h"

#include "AppIcon.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "FirstPaint.h"
#include "main_window/Main.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/Quiet.h"
#include "platform/Speaker.h"
#include "SingleInstance.h"
#include "widgets/OneWindow.h"
#include "WindowActivation.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
void enableAll(const QMenu* menu) {
    for (QAction* action : menu->actions())
        action->setEnabled(true);
}
} // namespace

App::App(const code::RunContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_menuBar1(std::make_unique<MenuBar1>()),
      m_editBar(std::make_unique<EditBar>()) {
    MenuBar1* bar = m_menuBar1.get();
    connect(bar->mNewCategory, &QAction::triggered, this, &App::_mNewCategory_Action);
    connect(bar->mOpenMain, &QAction::triggered, this, &App::_mOpenMain_Action);
    connect(bar->FileQuit, &QAction::triggered, this, &App::quitProgram);
    connect(bar->mHomePage, &QAction::triggered, this, &App::_mHomePage_Action);
    connect(bar->mAbout, &QAction::triggered, this, &App::_mAbout_Action);
    connect(bar->mPrefs, &QAction::triggered, this, &App::_mPrefs_Action);
    connect(bar, &SharedMenuBar::aboutToShowMenu, this, &App::enableMenuItems);
    setTrayAvailable(false);
}

App::~App() {
    // The windows show the menus and reach the speaker: they go first, as their owner does.
    for (QWidget* window : std::initializer_list<QWidget*>{m_hint, m_about, m_editCategory, m_newCategory, m_main})
        delete window;
    m_tray.reset();
    m_trayMenu.reset();
    speech::shutDown();
}

void App::answerOtherStarts(std::unique_ptr<SingleInstance> instance) {
    m_instance = std::move(instance);
    if (!m_instance)
        return;
    connect(m_instance.get(), &SingleInstance::activationRequested, this, &App::bringMainForward);
    m_instance->answer();
}

Main* App::openMainWindow() {
    const bool made = !m_main;
    // The program's own window opens where it was last closed, never over the window it was opened from.
    Main* main = showOneWindow(
        m_main,
        [this] {
            auto* window = new Main(m_context, *m_menuBar1);
            connect(window, &Main::statusChanged, this, &App::showStatus);
            connect(window, &Main::changeCategoryRequested, this, &App::openEditCategory);
            return window;
        },
        [](Main* window) {
            // Connecting to the speech service and choosing the voice take the speech thread a while, and the
            // desktop's quiet watchers a round trip on the bus; the window's drawing needs neither. Both are ready
            // long before anyone can press Start, so the desktop's answer is in before the first reminder is due.
            afterFirstPaint(window, [] {
                speech::prepare();
                quiet::current();
            });
            window->Event_Open();
        },
        nullptr);
    // On a first run the hint tells how to begin; once the window is up, so that it is not hidden behind it
    // where no window manager keeps the stacking.
    if (made && m_context.FirstRun)
        QTimer::singleShot(0, main, [this, main] { openHint(main); });
    return main;
}

NewCategory* App::openNewCategory() {
    return showOneWindow(
        m_newCategory,
        [this] {
            auto* dialog = new NewCategory(m_context.fGlobalDB, *m_editBar);
            connect(dialog, &CategoryDialog::saved, this, &App::categorySaved);
            return dialog;
        },
        [](NewCategory* dialog) { dialog->Event_Open(); }, QApplication::activeWindow());
}

EditCategory* App::openEditCategory(qint64 categoryId) {
    if (m_editCategory) // open already, perhaps for another category: it takes this one
        m_editCategory->Init(categoryId);
    return showOneWindow(
        m_editCategory,
        [this, categoryId] {
            auto* dialog = new EditCategory(m_context.fGlobalDB, *m_editBar);
            connect(dialog, &CategoryDialog::saved, this, &App::categorySaved);
            return dialog;
        },
        [categoryId](EditCategory* dialog) {
            dialog->Event_Open();
            dialog->Init(categoryId);
        },
        QApplication::activeWindow());
}

About* App::openAbout() {
    return showOneWindow(
        m_about, [this] { return new About(m_context.fGlobalDB); }, [](About* about) { about->Event_Open(); },
        QApplication::activeWindow());
}

Hint1* App::openHint(QWidget* above) {
    // A hint still open from an earlier main window floats above this one from now on.
    if (m_hint)
        placeOver(m_hint, above);
    return showOneWindow(
        m_hint, [] { return new Hint1; }, [](Hint1* hint) { hint->Event_Open(); }, above);
}

Main* App::mainWindow() const {
    return m_main;
}

NewCategory* App::newCategoryWindow() const {
    return m_newCategory;
}

EditCategory* App::editCategoryWindow() const {
    return m_editCategory;
}

About* App::aboutWindow() const {
    return m_about;
}

Hint1* App::hintWindow() const {
    return m_hint;
}

void App::categorySaved(qint64 categoryId, bool stopCycle) {
    openMainWindow()->showSavedCategory(categoryId, stopCycle);
}

void App::_mOpenMain_Action() {
    openMainWindow();
}

void App::_mNewCategory_Action() {
    openNewCategory();
}

void App::_mAbout_Action() {
    openAbout();
}

void App::_mPrefs_Action() {
    //: The English misspelling (progam) is kept on purpose; translate the meaning.
    MessageBox::information(nullptr, tr("This progam does not have any preferences."));
}

void App::_mHomePage_Action() {
    Desktop::openUrl(Desktop::homePage());
}

void App::quitProgram() {
    // Closing the windows lets the main window store its state.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void App::enableMenuItems() {
    // Every item is enabled when a menu opens, unless the main window says otherwise.
    for (QMenu* menu : m_menuBar1->menus())
        enableAll(menu);
    if (m_main)
        m_main->Event_EnableMenuItems();
    else
        m_menuBar1->mImport->setEnabled(false); // no category to import into
    enablePauseItems();
}

void App::enablePauseItems() {
    const bool running = m_main && m_main->isCycleRunning();
    m_menuBar1->mPause15Minutes->setEnabled(running);
    m_menuBar1->mPause1Hour->setEnabled(running);
}

void App::showStatus(const QString& text) {
    if (m_tray)
        m_tray->setToolTip(text);
}

QString App::status() const {
    return m_tray ? m_tray->toolTip() : QString();
}

void App::setTrayAvailable(bool available) {
    // With a tray icon to lead back in, the program outlives its windows; without one, closing the last
    // window (after the main window has stored its state) ends the run.
    QApplication::setQuitOnLastWindowClosed(!available);
    if (!available) {
        m_tray.reset();
        m_trayMenu.reset();
        return;
    }
    if (m_tray)
        return;
    m_trayMenu = std::make_unique<QMenu>();
    m_trayMenu->addAction(m_menuBar1->mOpenMain);
    m_trayMenu->addAction(m_menuBar1->mNewCategory);
    m_trayMenu->addAction(m_menuBar1->mAbout);
    m_trayMenu->addAction(m_menuBar1->mPrefs);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_menuBar1->mPause15Minutes);
    m_trayMenu->addAction(m_menuBar1->mPause1Hour);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_menuBar1->FileQuit);
    connect(m_trayMenu.get(), &QMenu::aboutToShow, this, [this] {
        enableAll(m_trayMenu.get());
        enablePauseItems();
    });
    m_tray = std::make_unique<QSystemTrayIcon>(appIcon());
    m_tray->setToolTip(QStringLiteral("Kestrelvane"));
    m_tray->setContextMenu(m_trayMenu.get());
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            openMainWindow();
    });
    m_tray->show();
}

void App::bringMainForward(const ActivationToken& token) {
    // Without a tray icon, a run whose windows are all closed is ending.
    if (!m_main && !keepsRunningWithoutWindows())
        return;
    // As "Open Main Window" does: a window closed into the tray is made again.
    Main* main = openMainWindow();
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    // A box that waits for an answer stays in front of the window it belongs to.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main;
    WindowActivation::bringToFront(front, token);
    qCInfo(lcInstance) << "another start brought the main window forward; visible:" << main->isVisible();
}
