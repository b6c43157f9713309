#pragma once

#include "store/code.h"

#include <memory>
#include <QApplication>

struct ActivationToken;
class EditBar;
class MenuBar1;
class QMenu;
class QSystemTrayIcon;
class SingleInstance;

// The application object: finds the program folder, makes sure the database file can be used, then shows
// the main window. Owns the run as a whole, the menu bars and the commands that work with or without a
// window open.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;
    Q_DISABLE_COPY_MOVE(App)

    // Starts the event loop with the start sequence as its first event; returns the exit code.
    int run();

    void Event_Open();

    // Opens the database file, or creates it when it does not exist. False when it cannot be used.
    bool OpenDB();
    // Where this run keeps its data, decided by OpenDB; every window that works on the database is made with it.
    const code::RunContext& context() const { return m_context; }
    // Creates fGlobalDB with its schema and seed rows; on failure tells the user and quits.
    bool CreateDatabase();

    // Menu commands that work from any window and with none open.
    void _mAppData_Action();
    void _mProgramFolder_Action();
    void _mAbout_Action();
    void _mOpenMain_Action();
    void _mPrefs_Action();
    void _mHomePage_Action();
    void _mNewCategory_Action();

    MenuBar1* menuBar1() const { return m_menuBar1.get(); }
    EditBar* editBar() const { return m_editBar.get(); }

    // Whether the program goes on running with no window open: only where a tray icon leads back in.
    // Otherwise closing the last window ends the run.
    bool keepsRunningWithoutWindows() const { return m_tray != nullptr; }
    // The tray icon's tooltip: the countdown while a cycle runs.
    void showStatus(const QString& text);
    QString status() const;

    // True once the program was told to quit (a failed start); tests read it.
    bool quitRequested() const { return m_quitRequested; }

    static App* instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

    // Test seam: pretend the desktop has (or has not) a system tray.
    void setTrayAvailable(bool available);
    // The tray icon's menu; null without a tray.
    QMenu* trayMenu() const { return m_trayMenu.get(); }

    // What this start hands to a copy already running on the same database, to come to the front.
    void setActivationToken(const ActivationToken& token);

private:
    // Wires each window to the others when it is created, whoever opens it.
    void wireWindows();
    // A category window stored a category: the main window comes forward and shows it.
    void categorySaved(qint64 categoryId, bool stopCycle);
    void Quit();
    void quitProgram();
    void enableMenuItems();
    // The pause items, in the File menu and the tray's, work only while a cycle runs.
    void enablePauseItems();
    // One running copy per database file: true when this copy may open it. Otherwise the run ends, after the
    // copy that has the file was asked to come forward (status 0) or did not answer (the user is told).
    bool claimDatabase(const QString& file);
    // Another start of the program on this database: the main window comes to the front.
    void bringMainForward(const ActivationToken& token);

    code::RunContext m_context;
    bool m_quitRequested = false;
    // Why the existing database file cannot be used, for the user.
    QString m_openProblem;
    std::unique_ptr<MenuBar1> m_menuBar1;
    std::unique_ptr<EditBar> m_editBar;
    std::unique_ptr<QMenu> m_trayMenu;
    QSystemTrayIcon* m_tray = nullptr;
    std::unique_ptr<ActivationToken> m_activationToken;
    std::unique_ptr<SingleInstance> m_instance;
};
