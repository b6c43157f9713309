// Importing a text file of 100,000 lines into a category: reading, checking and splitting the file, storing
// every line in one transaction, and the list reloaded and shown.
#include "BenchSupport.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "store/Connection.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>

namespace {

void BM_ImportReminders(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    BenchFolder folder(3);
    const QString file = QDir(QFileInfo(folder.dbFile()).path()).filePath(QStringLiteral("import.txt"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < lines; ++i)
            f.write(
                QStringLiteral("  Imported rule number %1: wait for the close before you act.\r\n").arg(i).toUtf8());
    }
    ReminderList reminders(folder.dbFile());
    require(reminders.load(1));
    QTableView view;
    view.setModel(reminders.model());
    view.setSelectionModel(reminders.selection());
    view.show();
    QApplication::processEvents();

    for (auto _ : state) {
        Result<ReminderList::Imported> imported = reminders.importFile(1, file); // not const, as DoNotOptimize wants
        require(imported);
        benchmark::DoNotOptimize(imported->firstRow);
        view.viewport()->repaint();
        state.PauseTiming();
        require(Connection(folder.dbFile()).exec(QStringLiteral("DELETE FROM Nag WHERE Interval = 60")));
        require(reminders.load(1));
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

} // namespace

BENCHMARK(BM_ImportReminders)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
