// The main window's menu commands and their enabling.
#include "Main.h"

#include "menus/MenuBar1.h"

#include <QAction>
#include <QComboBox>

void Main::AddMenuHandlers() {
    // The File menu is this window's alone, so its commands come here whichever window is active: where no
    // window manager hands the focus back after a dialog, this window may not be the active one.
    const MenuBar1* bar = &m_bar;
    connect(bar->mExport, &QAction::triggered, this, &Main::_mExport_Action);
    connect(bar->mImport, &QAction::triggered, this, &Main::_mImport_Action);
    connect(bar->mChangeCategory, &QAction::triggered, this, &Main::_mChangeCategory_Action);
    connect(bar->mDeleteCategory, &QAction::triggered, this, &Main::_mDeleteCategory_Action);
    connect(bar->mPause15Minutes, &QAction::triggered, this, [this] { m_cycle->pause(15 * 60); });
    connect(bar->mPause1Hour, &QAction::triggered, this, [this] { m_cycle->pause(60 * 60); });
}

void Main::Event_EnableMenuItems() {
    const MenuBar1* bar = &m_bar;
    bar->mOpenMain->setEnabled(false);
    const bool categoryCommands = pmCategory->currentIndex() >= 0 && !m_cycle->isRunning();
    // With or without a selected category: after the last one is deleted, it is the only way on.
    bar->mNewCategory->setEnabled(!m_cycle->isRunning());
    bar->mChangeCategory->setEnabled(categoryCommands);
    bar->mDeleteCategory->setEnabled(categoryCommands);
    bar->mImport->setEnabled(categoryCommands);
    bar->mExport->setEnabled(true);
}
