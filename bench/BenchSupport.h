#pragma once

#include "store/code.h"
#include "store/Error.h"

#include <cstddef>
#include <QString>
#include <QTemporaryDir>

// A program folder with a database whose category 1 holds `reminders` reminders.
class BenchFolder {
public:
    explicit BenchFolder(int reminders);
    QString dbFile() const;
    // What the application would have decided at start for this folder.
    code::RunContext context() const { return {dbFile(), false}; }

private:
    QTemporaryDir m_dir;
};

// Ends the run when a step the measurement relies on failed: timing a refused call would measure nothing.
template <class T> void require(const Result<T>& done) {
    if (!done)
        qFatal("benchmark step failed: %s", qPrintable(done.error().reason));
}

// Makes a database at file whose category 1 holds `reminders` reminders (a third of them switched off).
Result<void> makeBenchDatabase(const QString& file, int reminders);

// Bytes of heap in use by this process right now, mapped blocks included.
std::size_t heapInUse();

// Runs the registered benchmarks inside a QApplication (offscreen unless a platform is set).
int runBenchmarks(int argc, char** argv);
