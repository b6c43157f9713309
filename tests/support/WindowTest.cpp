#include "WindowTest.h"

#include "app/App.h"
#include "store/Connection.h"
#include "TestHelpers.h"
#include "TestMain.h"

using namespace testsupport;

void WindowTest::setUpWindowTest(const QStringList& reminders) {
    resetSeams();
    m_folder = std::make_unique<TestFolder>();
    m_folder->createDatabase();
    if (!reminders.isEmpty())
        storeReminders(m_folder->dbFile(), reminders);
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_speaker = std::make_unique<FakeSpeaker>();
}

void WindowTest::tearDownWindowTest() {
    closeAll();
    App::instance()->setTrayAvailable(false);
    Connection::setBusyTimeoutMs(5000);
    m_speaker.reset();
    m_peek.reset();
    m_folder.reset();
}
