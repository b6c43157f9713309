// Importing a text file of 100,000 lines into a category: reading, checking and splitting the file, storing
// every line in one transaction, and the list reloaded to show them.
#include "BenchSupport.h"
#include "main_window/Main.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "store/Connection.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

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
    MessageBox::setScripted(true);
    FileDialog::setScripted(true);
    Main main;
    main.Event_Open();
    main.findChild<QTimer*>(QStringLiteral("tReorder"))->stop();
    main.show();
    QApplication::processEvents();

    for (auto _ : state) {
        FileDialog::setNextFileName(file);
        main._mImport_Action();
        main.findChild<QWidget*>(QStringLiteral("NagList"))->repaint();
        state.PauseTiming();
        Connection(folder.dbFile()).exec(QStringLiteral("DELETE FROM Nag WHERE Interval = 60"));
        main.LoadReminders(1);
        MessageBox::clearShown();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

} // namespace

BENCHMARK(BM_ImportReminders)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
