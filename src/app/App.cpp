#include "App.h"

#include "AppIcon.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Speaker.h"
#include "SingleInstance.h"
#include "store/DatabaseFile.h"
#include "store/DatabaseLocation.h"
#include "widgets/WindowRegistry.h"
#include "windows/About.h"

#include <exception>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
void enableAll(const QMenu* menu) {
    for (QAction* action : menu->actions())
        action->setEnabled(true);
}
} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv), m_menuBar1(std::make_unique<MenuBar1>()), m_editBar(std::make_unique<EditBar>()) {
    setApplicationName(QStringLiteral("Kestrelvane"));
    setApplicationVersion(QStringLiteral(KESTRELVANE_VERSION));
    // Ties the windows to the installed desktop entry of the same name.
    setDesktopFileName(QStringLiteral(KESTRELVANE_APP_ID));
    setWindowIcon(appIcon());

    MenuBar1* bar = m_menuBar1.get();
    connect(bar->mNewCategory, &QAction::triggered, this, &App::_mNewCategory_Action);
    connect(bar->mOpenMain, &QAction::triggered, this, &App::_mOpenMain_Action);
    connect(bar->FileQuit, &QAction::triggered, this, &App::quitProgram);
    connect(bar->mAppData, &QAction::triggered, this, &App::_mAppData_Action);
    connect(bar->mProgramFolder, &QAction::triggered, this, &App::_mProgramFolder_Action);
    connect(bar->mHomePage, &QAction::triggered, this, &App::_mHomePage_Action);
    connect(bar->mAbout, &QAction::triggered, this, &App::_mAbout_Action);
    connect(bar->mPrefs, &QAction::triggered, this, &App::_mPrefs_Action);
    connect(bar, &SharedMenuBar::aboutToShowMenu, this, &App::enableMenuItems);
    wireWindows();
}

App::~App() {
    whenCreated<Main>() = nullptr;
    whenCreated<NewCategory>() = nullptr;
    whenCreated<EditCategory>() = nullptr;
    whenCreated<About>() = nullptr;
    // Speech, windows and menus go before the application object does.
    speech::shutDown();
    delete m_tray;
    m_tray = nullptr;
    m_trayMenu.reset();
}

int App::run() {
    QTimer::singleShot(0, this, &App::Event_Open);
    return exec();
}

void App::Event_Open() {
    m_quitRequested = false;
    m_context.AppDataFolder = ProgramFolder::path();

    m_menuBar1->mAppData->setVisible(false);
    m_menuBar1->mProgramFolder->setVisible(false);
    m_menuBar1->mHelpSep1->setVisible(false);
    m_menuBar1->mSepOpenMain->setVisible(true);
    m_menuBar1->mOpenMain->setVisible(true);

    if (OpenDB()) {
        setTrayAvailable(QSystemTrayIcon::isSystemTrayAvailable());
        showWindow<Main>(m_context);
        return;
    }
    if (m_quitRequested)
        return; // OpenDB has told the user already
    QString message = QStringLiteral("Can't open database file.");
    if (!m_openProblem.isEmpty())
        message += QLatin1Char(' ') + m_openProblem;
    MessageBox::information(nullptr, message);
    Quit();
}

bool App::OpenDB() {
    m_openProblem.clear();
    try {
        // Beside the program, unless the program sits where no file can be made (an installed copy): then in
        // the user's data folder.
        const QFileInfo programFolder(ProgramFolder::path());
        const QString dataFolder = programFolder.isDir() ? DatabaseLocation::folder(programFolder.absoluteFilePath(),
                                                                                    ProgramFolder::userDataPath())
                                                         : QString();
        if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir()) {
            MessageBox::information(nullptr, QStringLiteral("Can't access Kestrelvane.sqlite database file."));
            Quit();
            return false;
        }
        m_context.AppDataFolder = dataFolder;
        const QString file = QDir(dataFolder).filePath(QString::fromLatin1(store::kDatabaseFileName));
        if (!claimDatabase(file))
            return false;
        m_context.fGlobalDB = file;
        if (!store::needsCreating(file)) {
            if (const Result<void> usable = store::checkUsable(file); !usable) {
                m_openProblem = usable.error().reason;
                return false;
            }
            m_context.FirstRun = false;
            return true;
        }
        m_context.FirstRun = true;
        return CreateDatabase();
    } catch (const std::exception&) {
        MessageBox::information(nullptr, QStringLiteral("An error occurred in App.OpenDB"));
        return false;
    }
}

bool App::CreateDatabase() {
    const Result<void> created = store::createDatabase(m_context.fGlobalDB);
    if (created)
        return true;
    MessageBox::information(nullptr, QStringLiteral("Can't create database file. Make sure you have the program "
                                                    "installed in a folder where files can be created. Error: ") +
                                         created.error().reason);
    Quit();
    return false;
}

void App::wireWindows() {
    whenCreated<Main>() = [this](Main* main) {
        connect(main, &Main::statusChanged, this, &App::showStatus);
        speech::prepare();
    };
    auto wireDialog = [this](CategoryDialog* dialog) {
        connect(dialog, &CategoryDialog::saved, this, &App::categorySaved);
    };
    whenCreated<NewCategory>() = wireDialog;
    whenCreated<About>() = [this](About* about) { about->setDatabaseFile(m_context.fGlobalDB); };
    whenCreated<EditCategory>() = wireDialog;
}

void App::categorySaved(qint64 categoryId, bool stopCycle) {
    showWindow<Main>(m_context)->showSavedCategory(categoryId, stopCycle);
}

void App::_mAppData_Action() {
    Desktop::openFolder(m_context.AppDataFolder);
}

void App::_mProgramFolder_Action() {
    Desktop::openFolder(ProgramFolder::path());
}

void App::_mAbout_Action() {
    showWindow<About>();
}

void App::_mOpenMain_Action() {
    showWindow<Main>(m_context);
}

void App::_mPrefs_Action() {
    MessageBox::information(nullptr, QStringLiteral("This progam does not have any preferences."));
}

void App::_mHomePage_Action() {
    Desktop::openUrl(Desktop::homePage());
}

void App::_mNewCategory_Action() {
    showWindow<NewCategory>(m_context.fGlobalDB);
}

void App::enableMenuItems() {
    // Every item is enabled when a menu opens, unless the window in front says otherwise.
    for (QMenu* menu : m_menuBar1->menus())
        enableAll(menu);
    // The bar with these menus is the main window's.
    if (Main* main = windowOf<Main>())
        main->Event_EnableMenuItems();
    else
        m_menuBar1->mImport->setEnabled(false); // no category to import into
    enablePauseItems();
}

void App::enablePauseItems() {
    const Main* main = windowOf<Main>();
    const bool running = main && main->isCycleRunning();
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
    setQuitOnLastWindowClosed(!available);
    if (!available) {
        delete m_tray;
        m_tray = nullptr;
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
    m_tray = new QSystemTrayIcon(appIcon());
    m_tray->setToolTip(QStringLiteral("Kestrelvane"));
    m_tray->setContextMenu(m_trayMenu.get());
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            _mOpenMain_Action();
    });
    m_tray->show();
}

void App::quitProgram() {
    // Closing the windows lets the main window store its state.
    closeAllWindows();
    quit();
}

void App::Quit() {
    m_quitRequested = true;
    // The event loop may not run yet when a test drives the start; exit() then does nothing.
    QCoreApplication::exit(1);
}
