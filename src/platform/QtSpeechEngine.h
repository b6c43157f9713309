#pragma once

#include "Speaker.h"

class QThread;
class SpeechWorker;

// The platform's speech engine (Qt TextToSpeech, speech-dispatcher on Linux) on a thread of its own:
// connecting to the speech service is synchronous and can hang, and the window must never wait for it.
// The engine is created with the first text, and again with the next text after it failed: a connection whose
// service went away never recovers by itself.
class QtSpeechEngine : public SpeechEngine {
    Q_OBJECT

public:
    explicit QtSpeechEngine(QObject* parent = nullptr);
    ~QtSpeechEngine() override;
    Q_DISABLE_COPY_MOVE(QtSpeechEngine)

    void say(const QString& text) override;

private:
    QThread* m_thread;
    SpeechWorker* m_worker;
};
