#pragma once

#include "app/App.h"
#include "support/FakeSpeaker.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QObject>
#include <QStringList>

class MenuBar1;
class QAction;

namespace testsupport {

// The common ground of the window test suites. Before each test the seams are reset and a fresh program folder
// holds a database (with the suite's reminders in category 1, when it has any), seen through a second
// connection, with a fake speaker installed and the program's owner made on it as a start makes it; after it
// every window is closed and all of it goes. A suite adds to that in initTest() and cleanupTest().
class WindowTest : public QObject {
    Q_OBJECT

public:
    explicit WindowTest(QStringList reminders = {});
    ~WindowTest() override;

protected:
    virtual void initTest() {}
    virtual void cleanupTest() {}

    App& app() const { return *m_app; }
    MenuBar1* bar() const;
    // Opens the main window as a start does.
    void start() const;
    // Chooses a menu item as the user does: the menus' enabling runs first, and a disabled item does nothing.
    // Whether the item was enabled.
    bool choose(QAction* item) const;
    // The enabled flags of the category commands, mOpenMain and mExport once the File menu is about to show.
    QString fileEnabling() const;

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<FakeSpeaker> m_speaker;
    std::unique_ptr<App> m_app;

private slots:
    // Qt Test runs these before and after each test of a derived suite.
    void init();
    void cleanup();

private:
    const QStringList m_reminders;
};

} // namespace testsupport
