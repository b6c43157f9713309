#pragma once

#include <QHash>
#include <QList>
#include <QLocalServer>
#include <QStringList>
#include <QTemporaryDir>

class QLocalSocket;

// A small stand-in for the speech-dispatcher daemon on a unix socket, speaking just enough of its line-based
// protocol (SSIP) for a speech client: it answers the set-up commands, offers the voices it is given, takes texts
// to speak, reports the begin of each at once and its end when the test says so, and records every text and every
// cancel that cut off speech in progress. It can go away and come back during a run. Point libspeechd at it with
// SPEECHD_ADDRESS=address().
class StandInSpeechd : public QObject {
    Q_OBJECT

public:
    struct Voice {
        QString name;
        QString language; // as the daemon gives it: "de", "de-CH"
        QString variant = QStringLiteral("none");
    };

    // Listens on socketPath, or on a socket in a temporary folder when it is empty.
    explicit StandInSpeechd(const QString& socketPath = {});

    QString address() const;
    // Ends the text being spoken, as the daemon does when the voice has finished.
    void finishSpeaking();

    // Goes away as a daemon that ends does: the socket closes under every client, and nobody can connect.
    void stop();
    // Comes back on the same socket path. False when it cannot listen there.
    bool start();
    bool isListening() const { return m_server.isListening(); }
    int clientCount() const { return static_cast<int>(m_clients.size()); }

    // While this stand-in is stopped, libspeechd would start the real daemon on its socket path (autospawn) and
    // the real one would stay there. Forbids that for the daemons this process starts from now on.
    void forbidAutoSpawn();

    bool isSpeaking() const { return m_speakingId != 0; }
    // When set, each text ends by itself this long after it began.
    int autoFinishMs = -1;
    // Offered to clients. The second voice's language is unknown to Qt, so it serves the "C" locale of a bare run.
    QList<Voice> voices{{QStringLiteral("English"), QStringLiteral("en")},
                        {QStringLiteral("Stand-in"), QStringLiteral("qaa")}};
    QString voice;        // the synthesis voice a client chose last
    QStringList texts;    // every text received, in order
    QStringList cutOff;   // texts cancelled while being spoken
    QStringList commands; // every command line received

signals:
    void textReceived(const QString& text);
    void textCutOff(const QString& text);

private:
    struct Client {
        QByteArray buffer;
        bool receiving = false;
        QStringList dataLines;
    };

    void onConnection();
    void onReadyRead(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket);
    void received(QLocalSocket* socket, const QString& text);
    void handleCommand(QLocalSocket* socket, const QString& line);
    void send(QLocalSocket* socket, const QByteArray& lines);
    void event(int code, const char* what);

    QTemporaryDir m_dir;
    QString m_path;
    QHash<QLocalSocket*, Client> m_clients;
    QLocalSocket* m_client = nullptr; // the newest, which gets the events
    int m_lastId = 0;
    int m_speakingId = 0;
    QString m_speakingText;
    // Last, so that its sockets, which may report their end as they go, go before what that report touches.
    QLocalServer m_server;
};
