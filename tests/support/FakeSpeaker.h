#pragma once

#include "platform/Speaker.h"

#include <QStringList>

// Records what the program asks to speak; installed as the program's speaker while it lives. Each text is over at
// once, unless the test holds speech: then it is spoken until the test finishes it.
class FakeSpeaker : public Speaker {
    Q_OBJECT

public:
    FakeSpeaker() { speech::setSpeaker(this); }
    ~FakeSpeaker() override { speech::setSpeaker(nullptr); }

    void speak(const QString& text) override {
        spoken.append(text);
        speaking = holdsSpeech;
    }
    void stop() override {
        ++stops;
        speaking = false;
    }
    void prepare() override { ++prepares; }
    bool isSpeaking() const override { return speaking; }
    void reportProblem(const QString& cause) { emit problem(cause); }
    // The text being spoken comes to its end.
    void finishSpeaking() {
        speaking = false;
        emit silent();
    }

    bool holdsSpeech = false;
    bool speaking = false;
    QStringList spoken;
    int stops = 0;
    int prepares = 0;
};

// A speech engine that does what the test says: it records each text and begins, ends or fails on cue.
class FakeEngine : public SpeechEngine {
    Q_OBJECT

public:
    void say(const QString& text) override { said.append(text); }
    void stop() override { ++stops; }
    void prepare() override { ++prepares; }
    void begin() { emit began(); }
    void end() { emit finished(); }
    void fail(const QString& cause) { emit failed(cause); }

    QStringList said;
    int stops = 0;
    int prepares = 0;
};
