// From pressing Start to the first text reaching the speech engine: the program's own time, with the
// reload of the list that Start does, for categories of a few to 10,000 reminders.
#include "BenchSupport.h"
#include "main_window/Main.h"
#include "menus/MenuBar1.h"
#include "platform/Speaker.h"

#include <QPushButton>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>

namespace {

// Notes when the text arrives; the engine itself is not part of the program's time.
class TimingSpeaker : public Speaker {
public:
    void speak(const QString&) override { arrivedNs = clock.nsecsElapsed(); }
    void stop() override {}
    void prepare() override {}
    bool isSpeaking() const override { return false; }
    QElapsedTimer clock;
    qint64 arrivedNs = 0;
};

void BM_StartToSpeech(benchmark::State& state) {
    BenchFolder folder(static_cast<int>(state.range(0)));
    TimingSpeaker speaker;
    speech::setSpeaker(&speaker);
    const MenuBar1 bar;
    Main main(folder.context(), bar);
    main.Event_Open();
    auto* start = main.findChild<QPushButton*>(QStringLiteral("pbStart"));
    main.show();
    QApplication::processEvents();

    for (auto _ : state) {
        speaker.clock.start();
        start->click(); // Start
        state.SetIterationTime(static_cast<double>(speaker.arrivedNs) / 1e9);
        state.PauseTiming();
        start->click(); // Stop
        state.ResumeTiming();
    }
    speech::setSpeaker(nullptr);
}

} // namespace

BENCHMARK(BM_StartToSpeech)->Arg(3)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
