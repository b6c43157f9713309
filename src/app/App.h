#pragma once

#include "store/code.h"

#include <memory>
#include <QObject>
#include <QPointer>

struct ActivationToken;
class About;
class EditBar;
class EditCategory;
class Hint1;
class Main;
class MenuBar1;
class NewCategory;
class QMenu;
class QSystemTrayIcon;
class QWidget;
class SingleInstance;

// The owner of the run once it has started: it holds the menu bars, the tray icon and every window (at most one
// of each kind), builds each window with what it needs, and carries out the commands that work with or without
// a window open. Other starts of the program and the tray icon come here. Nothing below it knows it.
class App : public QObject {
    Q_OBJECT

public:
    // context: where the run keeps its data, as the start decided it.
    explicit App(const code::RunContext& context, QObject* parent = nullptr);
    ~App() override;
    Q_DISABLE_COPY_MOVE(App)

    // From now on other starts on the same database bring the main window forward.
    void answerOtherStarts(std::unique_ptr<SingleInstance> instance);

    // Shows the window of that kind, made when none is open, and brings it to the front.
    Main* openMainWindow();
    NewCategory* openNewCategory();
    // The window shows the category's current name when it appears.
    EditCategory* openEditCategory(qint64 categoryId);
    About* openAbout();
    // The hint floats above the given window.
    Hint1* openHint(QWidget* above);

    // The open window of that kind, or null.
    Main* mainWindow() const;
    NewCategory* newCategoryWindow() const;
    EditCategory* editCategoryWindow() const;
    About* aboutWindow() const;
    Hint1* hintWindow() const;

    MenuBar1& menuBar1() const { return *m_menuBar1; }
    EditBar& editBar() const { return *m_editBar; }

    // Where the desktop has a system tray, an icon there leads back in once every window is closed, and the run
    // goes on without windows; without one, closing the last window ends the run. Set at start from the desktop.
    void setTrayAvailable(bool available);
    bool keepsRunningWithoutWindows() const { return m_tray != nullptr; }
    // The tray icon's tooltip (the countdown while a cycle runs) and menu; empty and null without a tray.
    QString status() const;
    QMenu* trayMenu() const { return m_trayMenu.get(); }

private:
    // Menu commands that work from any window and with none open.
    void _mOpenMain_Action();
    void _mNewCategory_Action();
    void _mAbout_Action();
    void _mPrefs_Action();
    void _mHomePage_Action();
    void quitProgram();

    // A category window stored a category: the main window comes forward and shows it.
    void categorySaved(qint64 categoryId, bool stopCycle);
    void enableMenuItems();
    // The pause items, in the File menu and the tray's, work only while a cycle runs.
    void enablePauseItems();
    void showStatus(const QString& text);
    // Another start of the program on this database: the main window comes to the front.
    void bringMainForward(const ActivationToken& token);

    const code::RunContext m_context;
    std::unique_ptr<MenuBar1> m_menuBar1;
    std::unique_ptr<EditBar> m_editBar;
    std::unique_ptr<QMenu> m_trayMenu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<SingleInstance> m_instance;

    QPointer<Main> m_main;
    QPointer<NewCategory> m_newCategory;
    QPointer<EditCategory> m_editCategory;
    QPointer<About> m_about;
    QPointer<Hint1> m_hint;
};
