// From pressing Start in the main window to the first text arriving at the speech service, through the program's
// own speaker and engine, with the tests' stand-in speech service (which notes the arrival) already connected as
// it is once the window has opened: for a category of 3 and of 100,000 reminders. Start reads what is stored
// before it speaks, so the size of the list is what this shows.
#include "BenchSupport.h"
#include "main_window/Main.h"
#include "menus/MenuBar1.h"
#include "platform/Speaker.h"
#include "support/StandInSpeechd.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

namespace {

// Runs the event loop until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    return condition();
}

void BM_StartToSpeechService(benchmark::State& state) {
    StandInSpeechd daemon;
    daemon.forbidAutoSpawn();
    daemon.autoFinishMs = 0;
    qputenv("SPEECHD_ADDRESS", daemon.address().toLocal8Bit());
    QElapsedTimer clock;
    qint64 arrivedNs = 0;
    QObject::connect(&daemon, &StandInSpeechd::textReceived, [&] { arrivedNs = clock.nsecsElapsed(); });

    BenchFolder folder(static_cast<int>(state.range(0)));
    const MenuBar1 bar;
    auto* main = new Main(folder.context(), bar);
    main->Event_Open();
    main->show();
    speech::prepare();
    if (!waitFor([&] { return !daemon.voice.isEmpty(); }))
        state.SkipWithError("the voice was never chosen");
    auto* start = main->findChild<QPushButton*>(QStringLiteral("pbStart"));

    for (auto _ : state) {
        arrivedNs = 0;
        clock.start();
        start->click(); // Start
        if (!waitFor([&] { return arrivedNs != 0; }))
            state.SkipWithError("the text never arrived");
        state.SetIterationTime(static_cast<double>(arrivedNs) / 1e9);
        start->click(); // Stop
        waitFor([&] { return !daemon.isSpeaking(); });
    }
    delete main;
    speech::shutDown();
}

} // namespace

BENCHMARK(BM_StartToSpeechService)->Arg(3)->Arg(100000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
