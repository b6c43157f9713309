/*
 * Supplies the shared pieces of the benchmarks: a temporary program folder with a filled database,
 * a gauge of the heap in use, and a runner that starts Qt before Google Benchmark. BenchFolder
 * points ProgramFolder at its temporary directory, then builds the database through
 * makeBenchDatabase. Any failure there ends the run.
 */
#include "BenchSupport.h"

#include "platform/ProgramFolder.h"
#include "store/Connection.h"
#include "store/DatabaseFile.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QApplication>
#include <QDir>

BenchFolder::BenchFolder(int reminders) {
    ProgramFolder::set(m_dir.path());
    require(makeBenchDatabase(dbFile(), reminders));
}

Result<void> makeBenchDatabase(const QString& file, int reminders) {
    if (Result<void> made = store::createDatabase(file); !made)
        return made;
    Connection c(file);
    // Empties Nag so that it holds only the rows inserted next.
    if (Result<void> emptied = c.exec(QStringLiteral("DELETE FROM Nag")); !emptied)
        return emptied;
    // The bound value is the last index. For example, 3 reminders binds 2, so i runs 0, 1, 2. Row
    // 0 is 'off' because 0 % 3 is zero, rows 1 and 2 are 'on', and TheOrder equals i.
    return c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                 "INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                                 "SELECT 'Reminder number ' || i || ': plan your trade, trade your plan.', "
                                 "CASE WHEN i % 3 THEN 'on' ELSE 'off' END, 0, 1, i FROM n"),
                  {reminders - 1});
}

QString BenchFolder::dbFile() const {
    return QDir(m_dir.path()).filePath(QString::fromLatin1(store::kDatabaseFileName));
}

std::size_t heapInUse() {
    // Large blocks (a long list's buffers) are mapped apart from the heap proper.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

int runBenchmarks(int argc, char** argv) {
    // Only fills in a platform that was left unset or empty, so the runs need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes Qt's own options out of argc and argv, so Google Benchmark parses only
    // what is left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
