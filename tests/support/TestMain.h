#pragma once

#include "app/AppIcon.h"

#include <QApplication>
#include <QTest>

namespace testsupport {
// Puts the seams into their test state for the whole run: message boxes and file dialogs scripted, a question
// that a test did not script fails that test, the desktop recorded; then resets them as below.
void prepareSeams();
// Every seam back to its fresh test state: no scripted answers or file names, nothing shown, opened or
// spoken, the clock free, the program folder unset, the desktop's quiet asked. Each test's init() calls it.
void resetSeams();
} // namespace testsupport

// Like QTEST_MAIN, with the application object named as the program names it and the seams in their test state.
#define KESTRELVANE_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char** argv) {                                                                                  \
        QApplication application(argc, argv);                                                                          \
        setProgramIdentity();                                                                                          \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        testsupport::prepareSeams();                                                                                   \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
