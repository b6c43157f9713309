#pragma once

#include "store/code.h"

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

// Makes a database at file whose category 1 holds `reminders` reminders (a third of them switched off).
bool makeBenchDatabase(const QString& file, int reminders);

// Bytes of heap in use by this process right now, mapped blocks included.
std::size_t heapInUse();

// Runs the registered benchmarks inside a QApplication (offscreen unless a platform is set).
int runBenchmarks(int argc, char** argv);
