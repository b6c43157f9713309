#include "Speaker.h"

#include "SpeechdEngine.h"

#include <algorithm>
#include <chrono>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

QueuedSpeaker::QueuedSpeaker(SpeechEngine* engine, QObject* parent)
    : Speaker(parent), m_engine(engine), m_giveUp(new QTimer(this)), m_retry(new QTimer(this)) {
    m_engine->setParent(this);
    m_giveUp->setObjectName(QStringLiteral("giveUp"));
    m_giveUp->setSingleShot(true);
    m_retry->setObjectName(QStringLiteral("retry"));
    m_retry->setSingleShot(true);
    m_retry->setInterval(retryAfterMs);
    connect(m_giveUp, &QTimer::timeout, this, &QueuedSpeaker::onEnded);
    connect(m_retry, &QTimer::timeout, this, [this] { sayNow(m_text); });
    connect(m_engine, &SpeechEngine::began, this, &QueuedSpeaker::onBegan);
    connect(m_engine, &SpeechEngine::finished, this, &QueuedSpeaker::onEnded);
    connect(m_engine, &SpeechEngine::failed, this, &QueuedSpeaker::onFailed);
}

void QueuedSpeaker::speak(const QString& text) {
    if (m_speaking) {
        m_waiting = text;
        return;
    }
    sayNow(text);
}

qint64 QueuedSpeaker::giveUpAfterMs(const QString& text) {
    // Generous: a slow voice reads about three characters a second. Capped, because a timer holds no more than an
    // int of milliseconds and no reminder is meant to be read for longer.
    constexpr qint64 base = 30'000;
    constexpr qint64 perCharacter = 350;
    constexpr qint64 cap = 10 * 60 * 1000;
    // Past cap / perCharacter characters the cap holds anyway; counting no further keeps the product small.
    const qint64 characters = std::min<qint64>(text.size(), cap / perCharacter);
    return std::min(cap, base + perCharacter * characters);
}

void QueuedSpeaker::sayNow(const QString& text) {
    m_speaking = true;
    m_began = false;
    m_text = text;
    m_giveUp->start(std::chrono::milliseconds(giveUpAfterMs(text)));
    m_engine->say(text);
}

void QueuedSpeaker::stop() {
    m_giveUp->stop();
    m_retry->stop();
    m_speaking = false;
    m_waiting.reset();
    m_engine->stop();
}

void QueuedSpeaker::prepare() {
    m_engine->prepare();
}

void QueuedSpeaker::onBegan() {
    m_began = true;
    // Speech works (again): the next failure is a new outage the user has not heard of.
    m_problemSaid = false;
}

void QueuedSpeaker::onEnded() {
    m_giveUp->stop();
    m_speaking = false;
    if (m_waiting)
        sayNow(*std::exchange(m_waiting, std::nullopt));
    else
        emit silent();
}

void QueuedSpeaker::onFailed(const QString& cause) {
    if (m_began) {
        // Cut short by a lost service: what was heard of it is not said again, and whatever waits gets a fresh
        // connection at once, as the service may be back already.
        onEnded();
    } else {
        // Never heard: still to be spoken, as soon as a service answers. The give-up time starts again with it.
        m_giveUp->stop();
        m_retry->start();
    }
    // Everything is settled before anyone hears of it: the user's message may keep the event loop busy for long.
    if (!std::exchange(m_problemSaid, true)) {
        // Engines end their messages with a full stop; the user's message puts its own after the cause.
        QString told = cause;
        while (!told.isEmpty() && (told.back() == QLatin1Char('.') || told.back().isSpace()))
            told.chop(1);
        emit problem(told);
    }
}

namespace {
QPointer<Speaker> injected;
QPointer<Speaker> platformSpeaker;
} // namespace

Speaker* speech::speaker() {
    if (injected)
        return injected;
    if (!platformSpeaker)
        platformSpeaker = new QueuedSpeaker(new SpeechdEngine, QCoreApplication::instance());
    return platformSpeaker;
}

void speech::prepare() {
    speaker()->prepare();
}

void speech::setSpeaker(Speaker* speaker) {
    injected = speaker;
}

void speech::shutDown() {
    delete platformSpeaker.data();
}
