/*
 * Builds and tears down the fixture each window test runs in. init() resets the seams, then makes
 * the folder, database, reminders, peek connection, fake speaker and owner in that order, so the
 * owner opens a database that already holds its rows. cleanup() closes every window and then
 * releases the owner first and the folder last.
 */
#include "WindowTest.h"

#include "app/App.h"
#include "menus/MenuBar1.h"
#include "store/Connection.h"
#include "TestHelpers.h"
#include "TestMain.h"

#include <QAction>
#include <QMenu>

using namespace testsupport;

WindowTest::WindowTest(QStringList reminders) : m_reminders(std::move(reminders)) {}

WindowTest::~WindowTest() = default;

void WindowTest::init() {
    resetSeams();
    m_folder = std::make_unique<TestFolder>();
    // A failing QVERIFY returns from init(), leaving the later members unmade.
    QVERIFY(m_folder->createDatabase());
    if (!m_reminders.isEmpty())
        QVERIFY(storeReminders(m_folder->dbFile(), m_reminders));
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_speaker = std::make_unique<FakeSpeaker>();
    m_app = std::make_unique<App>(m_folder->context());
    initTest();
}

void WindowTest::cleanup() {
    cleanupTest();
    closeAll();
    m_app.reset();
    // Puts back the busy timeout to 5000 ms in case a test changed it.
    Connection::setBusyTimeoutMs(5000);
    m_speaker.reset();
    m_peek.reset();
    m_folder.reset();
}

MenuBar1* WindowTest::bar() const {
    return &m_app->menuBar1();
}

void WindowTest::start() const {
    m_app->openMainWindow();
}

bool WindowTest::choose(QAction* item) const {
    // Emitting aboutToShow on every menu runs their enabling as opening them would, so isEnabled()
    // reflects the current state.
    for (QMenu* menu : bar()->menus())
        emit menu->aboutToShow();
    if (!item->isEnabled())
        return false;
    item->trigger();
    return true;
}

QString WindowTest::fileEnabling() const {
    emit bar()->FileMenu->aboutToShow();
    QString flags;
    // One character per command in this order, for example "10011" when only New Category, Open
    // Main and Export are enabled.
    for (const QAction* a :
         {bar()->mNewCategory, bar()->mChangeCategory, bar()->mDeleteCategory, bar()->mOpenMain, bar()->mExport})
        flags += a->isEnabled() ? '1' : '0';
    return flags;
}
