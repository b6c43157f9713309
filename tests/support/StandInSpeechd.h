#pragma once

#include <QLocalServer>
#include <QStringList>
#include <QTemporaryDir>

class QLocalSocket;

// A small stand-in for the speech-dispatcher daemon on a unix socket, speaking just enough of its line-based
// protocol (SSIP) for a speech client: it answers the set-up commands, takes texts to speak, reports the
// begin of each at once and its end when the test says so, and records every text and every cancel that
// cut off speech in progress. Point libspeechd at it with SPEECHD_ADDRESS=address().
class StandInSpeechd : public QObject {
    Q_OBJECT

public:
    // Listens on socketPath, or on a socket in a temporary folder when it is empty.
    explicit StandInSpeechd(const QString& socketPath = {});

    QString address() const;
    // Ends the text being spoken, as the daemon does when the voice has finished.
    void finishSpeaking();

    bool isSpeaking() const { return m_speakingId != 0; }
    // When set, each text ends by itself this long after it began.
    int autoFinishMs = -1;
    QStringList texts;    // every text received, in order
    QStringList cutOff;   // texts cancelled while being spoken
    QStringList commands; // every command line received

signals:
    void textReceived(const QString& text);
    void textCutOff(const QString& text);

private:
    void onConnection();
    void onReadyRead(QLocalSocket* socket);
    void handleCommand(QLocalSocket* socket, const QString& line);
    void send(QLocalSocket* socket, const QByteArray& lines);
    void event(int code, const char* what);

    QTemporaryDir m_dir;
    QLocalServer m_server;
    QLocalSocket* m_client = nullptr;
    QByteArray m_buffer;
    bool m_receiving = false;
    QStringList m_dataLines;
    int m_lastId = 0;
    int m_speakingId = 0;
    QString m_speakingText;
};
