// Loading a category into the list: the query, the model and a view showing it, for categories of 1,000 to
// 100,000 reminders. Reports the heap each reminder costs beyond its text as the list holds it.
#include "BenchSupport.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTableView>

namespace {

void BM_LoadReminders(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchFolder folder(n);
    ReminderList reminders(folder.dbFile());
    QTableView view;
    view.setModel(reminders.model());
    view.setSelectionModel(reminders.selection());
    view.resize(907, 400);
    view.show();
    QApplication::processEvents();
    const ReminderModel* model = reminders.model();

    for (auto _ : state) {
        require(reminders.load(1));
        view.viewport()->repaint();
        QApplication::processEvents();
    }

    // Heap held by the loaded list, beyond the UTF-16 text of the reminders.
    require(reminders.load(0));
    QApplication::processEvents();
    const std::size_t before = heapInUse();
    require(reminders.load(1));
    view.viewport()->repaint();
    QApplication::processEvents();
    const std::size_t after = heapInUse();
    // The text as the list holds it (UTF-8).
    std::size_t textBytes = 0;
    for (size_t row = 0; row < static_cast<size_t>(model->rowCount()); ++row)
        textBytes += static_cast<std::size_t>(model->rows().utf8Text(row).size());
    state.counters["rows"] = model->rowCount();
    state.counters["heap_per_row_beyond_text"] = (static_cast<double>(after - before) - double(textBytes)) / n;
}

} // namespace

BENCHMARK(BM_LoadReminders)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
