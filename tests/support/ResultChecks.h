#pragma once

// Checking what a call that returns a Result did.
#include "store/Error.h"

#include <QTest>

// Verifies that a call returning a Result succeeded; a failure says the error's reason.
#define VERIFY_OK(expression)                                                                                          \
    do {                                                                                                               \
        const auto& done_ = (expression);                                                                              \
        QVERIFY2(static_cast<bool>(done_), qPrintable(done_ ? QString() : done_.error().reason));                      \
    } while (false)

namespace testsupport {

// Why a call failed, empty when it succeeded: to compare with the words a table of cases expects.
template <class T> QString failureReason(const Result<T>& result) {
    return result ? QString() : result.error().reason;
}

} // namespace testsupport
