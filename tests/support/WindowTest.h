#pragma once

#include "support/FakeSpeaker.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QObject>
#include <QStringList>

namespace testsupport {

// The common ground of the window test suites: before each test the seams are reset and a fresh program
// folder holds a database (with the given reminders in category 1, when any), seen through a second
// connection, with a fake speaker installed; after it every window is closed and all of it goes.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    void setUpWindowTest(const QStringList& reminders = {});
    void tearDownWindowTest();

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<FakeSpeaker> m_speaker;
};

} // namespace testsupport
