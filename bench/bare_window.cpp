// The main window with all of its widgets but no database, opening, settings or categories: what a window
// of these widgets costs to show, to compare the program's start-up with.
#include "main_window/Main.h"
#include "menus/MenuBar1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrelvane"));
    const MenuBar1 bar;
    Main main(code::RunContext{}, bar);
    main.resize(Main::kDesignSize);
    main.show();
    return app.exec();
}
