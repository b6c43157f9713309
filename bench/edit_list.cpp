// Renumbering a category (SaveOrder) of 10,000 and 100,000 reminders, and adding or deleting one reminder
// in a category of 10,000: each a whole user action, stored and committed.
#include "BenchSupport.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

struct OpenList {
    explicit OpenList(int reminders) : folder(reminders), list(folder.dbFile()) { require(list.load(1)); }
    BenchFolder folder;
    ReminderList list;
};

void BM_SaveOrder(benchmark::State& state) {
    OpenList w(static_cast<int>(state.range(0)));
    for (auto _ : state)
        require(w.list.saveOrder());
}

void BM_AddThenDelete(benchmark::State& state) {
    OpenList w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Not const: newer Google Benchmark deprecates DoNotOptimize on a const value, which the compiler may fold.
        Result<int> row = w.list.addReminder(1);
        benchmark::DoNotOptimize(row);
        require(row);
        state.PauseTiming();
        const qint64 id = w.list.model()->at(w.list.model()->rowCount() - 1).id;
        state.ResumeTiming();
        require(w.list.deleteReminder(id));
    }
    state.counters["actions_per_iteration"] = 2;
}

} // namespace

BENCHMARK(BM_SaveOrder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddThenDelete)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
