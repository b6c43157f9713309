#pragma once

#include <chrono>
#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

// What the running copy does for other starts, for whoever turns it on (QT_LOGGING_RULES).
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

class QLocalServer;
class QLocalSocket;

// What a later start passes to the running copy so that the desktop lets that copy's window come to the front:
// the Wayland activation token and the X11 startup id, whichever the launcher gave.
struct ActivationToken {
    QByteArray wayland;
    QByteArray x11StartupId;

    // Read before the toolkit starts: its platform plugin takes them out of the environment.
    static ActivationToken fromEnvironment();
};

// One running copy per database file. The copy that keeps a file holds a lock on a file beside it and listens on
// a local socket; a later start on the same file finds the lock taken, hands its activation token over the socket
// and ends. The kernel lets go of the lock however the holder ends (SIGKILL, power loss), so nothing left behind
// ever blocks or delays a start, and no session bus is needed.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Kept,       // this copy holds the file now
        HandedOver, // a running copy holds it and took the token
        NoAnswer,   // a running copy holds it but never answered
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // Takes the lock for databaseFile (which need not exist yet) or hands the token to the copy that has it. While
    // the lock is held and nobody answers (a copy that is still starting), keeps trying for `patience`. A kept claim
    // answers later starts at once, or from answer() on (a start waits for its first window to be drawn first;
    // later starts meanwhile keep trying).
    enum class Answering { AtOnce, FromAnswer };
    Claim claim(const QString& databaseFile, const ActivationToken& token,
                std::chrono::milliseconds patience = std::chrono::seconds(10), Answering answering = Answering::AtOnce);
    // Listens for later starts on the kept file, when not listening yet.
    void answer();
    // The database file whose lock this object holds; empty before a claim and after one that was not kept.
    QString file() const { return m_file; }

    // The local socket's name for a database file: the same for every path that leads to the same file.
    static QString serverName(const QString& databaseFile);

signals:
    // A later start asked this copy to come forward.
    void activationRequested(const ActivationToken& token);

private:
    enum class Lock { Taken, Held, Unavailable };
    Lock lock(const QString& lockFile);
    void listen(const QString& name);
    void acceptConnections();
    void readRequest(QLocalSocket* socket);
    void release();

    QString m_file;
    QString m_lockFile;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
};
