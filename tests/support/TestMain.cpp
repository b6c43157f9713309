#include "TestMain.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Quiet.h"
#include "platform/Speaker.h"

#include <QTest>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says on every shown window that it cannot do what only a window manager does.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}
} // namespace

void testsupport::prepareSeams() {
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    MessageBox::setUnscriptedQuestionHandler([](const QString& question) {
        QTest::qFail(qPrintable(QStringLiteral("a question nobody scripted: ") + question), __FILE__, __LINE__);
    });
    resetSeams();
}

void testsupport::resetSeams() {
    MessageBox::setScripted(true);
    MessageBox::clearShown();
    FileDialog::setScripted(true);
    Desktop::setRecording(true);
    Clock::reset();
    ProgramFolder::set(QString());
    // Never the real user's: a test that forgets its TestFolder finds nothing it could write to.
    ProgramFolder::setUserData(QStringLiteral("/proc/kestrelvane-tests-have-no-user-data"));
    speech::setSpeaker(nullptr);
    quiet::set(nullptr);
}
