#pragma once

#include "app/App.h"

#include <QTest>

namespace testsupport {
// Puts the seams into their test state: message boxes scripted, the clock free, the program folder unset.
void prepareSeams();
} // namespace testsupport

// Like QTEST_MAIN, but the application object is the program's own App, as in a real run.
#define KESTRELVANE_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char** argv) {                                                                                  \
        App app(argc, argv);                                                                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        testsupport::prepareSeams();                                                                                   \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
