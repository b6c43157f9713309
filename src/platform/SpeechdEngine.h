#pragma once

#include "Speaker.h"

class QThread;
class SpeechdWorker;

// The platform's speech engine: the speech service (speech-dispatcher) through its client library, on a thread of
// its own, because connecting and listing the voices is synchronous and can take seconds or hang, and the window
// must never wait for it. The connection is made, and the voice chosen, when asked to prepare or with the first
// text, and again with the next text after the service went away: a connection whose service went away never
// recovers by itself. Only the program's own speech is ever stopped.
class SpeechdEngine : public SpeechEngine {
    Q_OBJECT

public:
    explicit SpeechdEngine(QObject* parent = nullptr);
    ~SpeechdEngine() override;
    Q_DISABLE_COPY_MOVE(SpeechdEngine)

    void say(const QString& text) override;
    void stop() override;
    void prepare() override;

private:
    QThread* m_thread;
    SpeechdWorker* m_worker;
    // Each text gets a ticket; only what the worker reports about the latest text, not stopped, is passed on.
    quint64 m_lastTicket = 0;
};
