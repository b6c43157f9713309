// From handing the first reminder of a run to the platform's speaker to its arrival at the speech service, with a
// service that lists as many voices as speech-dispatcher with espeak-ng, as slowly: once with the speaker
// prepared as the main window opens, once cold (the connection and the voice list come with the text).
#include "BenchSupport.h"
#include "platform/Speaker.h"
#include "support/StandInSpeechd.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// espeak-ng's 131 plain voices each with about a hundred variations: some 13,000 lines.
QList<StandInSpeechd::Voice> manyVoices() {
    QList<StandInSpeechd::Voice> voices;
    for (int language = 0; language < 131; ++language) {
        const QString tag =
            language == 40 ? QStringLiteral("en-US") : QStringLiteral("x%1").arg(language, 3, 10, QChar('0'));
        const QString name = QStringLiteral("Voice %1").arg(language);
        voices.append({name, tag});
        for (int variation = 0; variation < 101; ++variation)
            voices.append({name + QStringLiteral("+V%1").arg(variation), tag, QStringLiteral("V%1").arg(variation)});
    }
    return voices;
}

// Runs the event loop until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 10'000) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return condition();
}

void BM_FirstReminder(benchmark::State& state) {
    const bool prepared = state.range(0) != 0;
    StandInSpeechd daemon;
    daemon.forbidAutoSpawn();
    daemon.voices = manyVoices();
    daemon.voiceListDelayMs = 1450; // what speech-dispatcher takes for espeak-ng's list
    daemon.autoFinishMs = 0;
    qputenv("SPEECHD_ADDRESS", daemon.address().toLocal8Bit());
    QElapsedTimer clock;
    qint64 arrivedNs = 0;
    QObject::connect(&daemon, &StandInSpeechd::textReceived, [&] { arrivedNs = clock.nsecsElapsed(); });

    for (auto _ : state) {
        state.PauseTiming();
        speech::shutDown();
        daemon.voice.clear();
        if (prepared) {
            speech::prepare();
            if (!waitFor([&] { return !daemon.voice.isEmpty(); }))
                state.SkipWithError("the voice was never chosen");
        }
        arrivedNs = 0;
        state.ResumeTiming();
        clock.start();
        speech::speaker()->speak(QStringLiteral("Plan your trade."));
        if (!waitFor([&] { return arrivedNs != 0; }))
            state.SkipWithError("the text never arrived");
        state.SetIterationTime(static_cast<double>(arrivedNs) / 1e9);
    }
    speech::shutDown();
}

} // namespace

BENCHMARK(BM_FirstReminder)
    ->ArgName("prepared")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
