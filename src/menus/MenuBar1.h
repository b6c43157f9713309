/*
 * Declares the bar whose menus and items are all built once in its constructor; each pointer field
 * names a menu or an action of those menus, which SharedMenuBar deletes with the bar.
 */
#pragma once

#include "SharedMenuBar.h"

// The application's bar and the main window's: File, Edit and Help.
class MenuBar1 : public SharedMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QObject* parent = nullptr);
    ~MenuBar1() override;
    Q_DISABLE_COPY_MOVE(MenuBar1)

    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* mHelp;

    QAction* mNewCategory;
    QAction* mChangeCategory;
    QAction* mDeleteCategory;
    QAction* mExport;
    QAction* mImport;
    QAction* mPause15Minutes;
    QAction* mPause1Hour;
    QAction* mOpenMain;
    QAction* FileQuit;
    QAction* mHomePage;
    QAction* mAbout;
    QAction* mPrefs;
};
