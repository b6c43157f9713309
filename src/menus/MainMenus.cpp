// The main window's menu commands and their enabling while it is in front.
#include "main_window/Main.h"

#include "app/App.h"
#include "menus/MenuBar1.h"

#include <QAction>
#include <QComboBox>
#include <QTimer>

void Main::AddMenuHandlers() {
    // Registered for this window's life; each runs only while this window is in front.
    const MenuBar1* bar = App::instance()->menuBar1();
    auto inFront = [this](bool (Main::*handler)()) {
        return [this, handler] {
            if (isActiveWindow())
                (this->*handler)();
        };
    };
    connect(bar->mExport, &QAction::triggered, this, inFront(&Main::_mExport_Action));
    connect(bar->mChangeCategory, &QAction::triggered, this, inFront(&Main::_mChangeCategory_Action));
    connect(bar->mDeleteCategory, &QAction::triggered, this, inFront(&Main::_mDeleteCategory_Action));
}

void Main::Event_EnableMenuItems() {
    const MenuBar1* bar = App::instance()->menuBar1();
    bar->mOpenMain->setEnabled(false);
    const bool categoryCommands = pmCategory->currentIndex() >= 0 && !NagTimer->isActive();
    bar->mNewCategory->setEnabled(categoryCommands);
    bar->mChangeCategory->setEnabled(categoryCommands);
    bar->mDeleteCategory->setEnabled(categoryCommands);
    bar->mExport->setEnabled(true);
}
