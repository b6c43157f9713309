#pragma once

#include "SharedMenuBar.h"

// The application's bar and the main window's: File, Edit and Help.
class MenuBar1 : public SharedMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QObject* parent = nullptr);
    ~MenuBar1() override;
    Q_DISABLE_COPY_MOVE(MenuBar1)

    // The bar the application built for the run; null before and after.
    static MenuBar1* instance();

    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* mHelp;

    QAction* mNewCategory;
    QAction* mChangeCategory;
    QAction* mDeleteCategory;
    QAction* mExport;
    QAction* mImport;
    QAction* mSepPause;
    QAction* mPause15Minutes;
    QAction* mPause1Hour;
    QAction* mOpenMain;
    QAction* mSepOpenMain;
    QAction* FileQuit;
    QAction* mAppData;
    QAction* mProgramFolder;
    QAction* mHomePage;
    QAction* mHelpSep1;
    QAction* mAbout;
    QAction* mPrefs;
};
