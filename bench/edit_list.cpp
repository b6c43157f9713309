// Renumbering a category (SaveOrder) of 10,000 and 100,000 reminders, and adding or deleting one reminder
// in a category of 10,000: each a whole user action, stored and committed.
#include "BenchSupport.h"
#include "main_window/Main.h"
#include "main_window/ReminderModel.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTimer>

namespace {

struct OpenWindow {
    explicit OpenWindow(int reminders) : folder(reminders) {
        MessageBox::setScripted(true);
        main.Event_Open();
        main.findChild<QTimer*>(QStringLiteral("tReorder"))->stop();
        main.show();
        QApplication::processEvents();
    }
    BenchFolder folder;
    Main main;
    const ReminderModel* model = main.findChild<const ReminderModel*>(QStringLiteral("NagModel"));
};

void BM_SaveOrder(benchmark::State& state) {
    OpenWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state)
        w.main.SaveOrder();
}

void BM_AddThenDelete(benchmark::State& state) {
    OpenWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.main.pbAdd_Action();
        benchmark::DoNotOptimize(w.model->rowCount());
        state.PauseTiming();
        w.main.selectRow(w.model->rowCount() - 1);
        state.ResumeTiming();
        MessageBox::setNextAnswer(MessageBox::Yes);
        w.main.pbDelete_Action();
    }
    state.counters["actions_per_iteration"] = 2;
}

} // namespace

BENCHMARK(BM_SaveOrder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddThenDelete)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
