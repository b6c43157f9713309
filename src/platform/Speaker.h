#pragma once

#include <optional>
#include <QObject>
#include <QString>

class QTimer;

// "Speak this text, don't cut off what is being spoken, return at once."
class Speaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void speak(const QString& text) = 0;
    // Silences the program's own speech at once: the text being spoken ends, and no text handed over before is
    // spoken afterwards. Other programs' speech goes on.
    virtual void stop() = 0;
    // Gets ready to speak without waiting for it, so that the first text is not held up by the set-up.
    virtual void prepare() = 0;
    // Whether the program's own speech is going on: a text handed over has not ended yet.
    virtual bool isSpeaking() const = 0;

signals:
    // The program's own speech ended (spoken to its end, cut short by a lost service, or given up on) and
    // nothing handed over follows it at once. Not sent for stop().
    void silent();
    // Speech does not work; cause says why, in words for the user, without a closing full stop (the user's message
    // adds one). Said once per outage: again only after speech has worked in between.
    void problem(const QString& cause);
};

// What a speech engine offers the program: hand over a text without waiting, and report when speaking
// begins, when it ends and when the engine fails. An engine that failed is asked again with the next text.
class SpeechEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void say(const QString& text) = 0;
    // Ends the text being spoken and drops any not yet spoken; nothing more is reported about them.
    virtual void stop() = 0;
    virtual void prepare() = 0;

signals:
    void began();
    void finished();
    void failed(const QString& cause);
};

// A speaker over an engine that would cut off speech in progress: a text handed over while the engine
// speaks waits until it is done. At most one text waits; a newer one replaces it. A text the engine failed
// before it began to speak it was heard by nobody: it is tried again every second until a service speaks it, and
// counts as being spoken meanwhile, so that what follows waits for it.
class QueuedSpeaker : public Speaker {
    Q_OBJECT

public:
    // Takes ownership of the engine.
    explicit QueuedSpeaker(SpeechEngine* engine, QObject* parent = nullptr);

    void speak(const QString& text) override;
    void stop() override;
    void prepare() override;

    bool isSpeaking() const override { return m_speaking; }
    QString waiting() const { return m_waiting.value_or(QString()); }

    // How long a text may go without the engine saying it ended before it counts as ended anyway: an
    // engine without a sound device may never report the end.
    static qint64 giveUpAfterMs(const QString& text);
    // How long a text that found no service waits before it is tried again.
    static constexpr int retryAfterMs = 1000;

private:
    void sayNow(const QString& text);
    void onBegan();
    // The text being spoken is over, however: the one waiting goes next, or speech falls silent.
    void onEnded();
    void onFailed(const QString& cause);

    SpeechEngine* m_engine;
    QTimer* m_giveUp;
    QTimer* m_retry;
    bool m_speaking = false;
    bool m_began = false;             // the engine began the text being spoken: part of it was heard
    QString m_text;                   // the text being spoken
    std::optional<QString> m_waiting; // an empty text may wait too
    bool m_problemSaid = false;       // for the outage going on
};

namespace speech {
// The program's speaker, over the platform's speech engine; created on first use.
Speaker* speaker();
// Connects to the speech service and chooses the voice in the background, so that the first reminder is spoken
// at once.
void prepare();
// Test seam: use this speaker instead (not owned); null goes back to the platform's.
void setSpeaker(Speaker* speaker);
// Ends the platform's speaker, and its thread, while the application object is still whole.
void shutDown();
} // namespace speech
