#pragma once

#include <QHash>
#include <QList>
#include <QLocalServer>
#include <QStringList>
#include <QTemporaryDir>

class QLocalSocket;

// A small stand-in for the speech-dispatcher daemon on a unix socket, speaking just enough of its line-based
// protocol (SSIP) for speech clients: it answers the set-up commands, offers the voices it is given, takes texts
// to speak, reports the begin of each at once and its end when the test says so, and records every text, every
// CANCEL and STOP with the clients it applies to, and every text they cut off. Each client speaks on its own (the
// real daemon queues them; what matters here is whose speech a command ends). It can go away and come back during
// a run. Point libspeechd at it with SPEECHD_ADDRESS=address().
class StandInSpeechd : public QObject {
    Q_OBJECT

public:
    struct Voice {
        QString name;
        QString language; // as the daemon gives it: "de", "de-CH"
        QString variant = QStringLiteral("none");
    };
    // A CANCEL or STOP: who sent it and whose speech it applies to (SELF: the sender, ALL: every client connected,
    // a number: that client).
    struct Cancel {
        QString command;
        int from = 0;
        QList<int> appliesTo;
    };

    // Listens on socketPath, or on a socket in a temporary folder when it is empty.
    explicit StandInSpeechd(const QString& socketPath = {});

    QString address() const;
    QString socketPath() const { return m_path; }
    // Ends the text being spoken, as the daemon does when the voice has finished: that of one client, or of all.
    void finishSpeaking(int client = 0);

    // Goes away as a daemon that ends does: the socket closes under every client, and nobody can connect.
    void stop();
    // Comes back on the same socket path. False when it cannot listen there.
    bool start();
    bool isListening() const { return m_server.isListening(); }
    int clientCount() const { return static_cast<int>(m_clients.size()); }

    // While this stand-in is stopped, libspeechd would start the real daemon on its socket path (autospawn) and
    // the real one would stay there. Forbids that for the daemons this process starts from now on.
    void forbidAutoSpawn();

    // Whether a text is being spoken: one client's, or anyone's.
    bool isSpeaking(int client = 0) const;
    // The client that sent the text last received with these words; 0 when none did.
    int clientOf(const QString& text) const;

    // When set, each text ends by itself this long after it began.
    int autoFinishMs = -1;
    // When set (and autoFinishMs is not), each text ends by itself after this long a character, as a slow voice
    // reads it: a long text takes longer than a short one.
    int msPerCharacter = -1;
    // When set, the voice list is sent this long after it was asked for, as a daemon with many voices takes.
    int voiceListDelayMs = 0;
    // Offered to clients. The second voice's language is unknown to Qt, so it fits no desktop.
    QList<Voice> voices{{QStringLiteral("English"), QStringLiteral("en")},
                        {QStringLiteral("Stand-in"), QStringLiteral("qaa")}};
    QString voice;         // the synthesis voice a client chose last
    QStringList texts;     // every text received, in order
    QStringList cutOff;    // texts cancelled while being spoken
    QStringList commands;  // every command line received
    QList<Cancel> cancels; // every CANCEL and STOP received

signals:
    void textReceived(const QString& text);
    void textCutOff(const QString& text);
    void cancelReceived(const StandInSpeechd::Cancel& cancel);

private:
    struct Client {
        int id = 0;
        QByteArray buffer;
        bool receiving = false;
        bool waiting = false; // for a reply this stand-in holds back
        QStringList dataLines;
        int speakingId = 0; // the message being spoken
        QString speakingText;
    };

    void onConnection();
    void onReadyRead(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket);
    void received(QLocalSocket* socket, const QString& text);
    void handleCommand(QLocalSocket* socket, const QString& line);
    void cancel(QLocalSocket* socket, const QString& line);
    void sendVoices(QLocalSocket* socket);
    void finish(QLocalSocket* socket);
    void send(QLocalSocket* socket, const QByteArray& lines);
    void event(QLocalSocket* socket, int code, const char* what);

    QTemporaryDir m_dir;
    QString m_path;
    QHash<QLocalSocket*, Client> m_clients;
    QList<QPair<int, QString>> m_received; // client and text
    int m_lastClientId = 0;
    int m_lastId = 0;
    // Last, so that its sockets, which may report their end as they go, go before what that report touches.
    QLocalServer m_server;
};
