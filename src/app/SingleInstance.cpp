#include "SingleInstance.h"

#include <cerrno>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "kestrelvane.instance", QtWarningMsg)

namespace {
constexpr qsizetype kMaxRequest = 4096;
constexpr int kRequestTimeMs = 5000;
constexpr int kRetryMs = 100;
const QByteArray kActivate = "activate";
const QByteArray kAccepted = "ok\n";

// The same text for every path that leads to the same file, whether or not the file exists yet.
QString identity(const QString& databaseFile) {
    const QFileInfo info(databaseFile);
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

QString runtimeFile(const QString& databaseFile, const QString& suffix) {
    const QByteArray hash =
        QCryptographicHash::hash(identity(databaseFile).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString name = QStringLiteral("kestrelvane-") + QString::fromLatin1(hash) + suffix;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// A planted link is never followed; a lock file that may not be written is still locked through a read-only
// descriptor, as a lock needs no more.
int openLockFile(const QByteArray& path) {
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    return fd;
}

bool sameFile(int fd, const QByteArray& path) {
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

QByteArray request(const ActivationToken& token) {
    // Empty fields stay in place, so the line always has three words.
    return kActivate + ' ' + token.wayland.toPercentEncoding() + ' ' + token.x11StartupId.toPercentEncoding() + '\n';
}

bool handOver(const QString& name, const ActivationToken& token, QDeadlineTimer deadline) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(request(token));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == kAccepted;
}
} // namespace

ActivationToken ActivationToken::fromEnvironment() {
    return {qgetenv("XDG_ACTIVATION_TOKEN"), qgetenv("DESKTOP_STARTUP_ID")};
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    release();
}

QString SingleInstance::serverName(const QString& databaseFile) {
    const QString path = runtimeFile(databaseFile, QString());
    // A socket's path is limited to 107 bytes; a longer one is replaced by a bare name, which Qt places in the
    // temporary folder.
    return path.toLocal8Bit().size() < 108 ? path : QFileInfo(path).fileName();
}

SingleInstance::Claim SingleInstance::claim(const QString& databaseFile, const ActivationToken& token,
                                            std::chrono::milliseconds patience, Answering answering) {
    release();
    const QString besideFile = identity(databaseFile) + QStringLiteral(".lock");
    const QDeadlineTimer deadline(patience);
    for (;;) {
        // Beside the file, the lock also holds for other users and other machines that reach the same file; where
        // no file can be made there (a read-only folder), the user's runtime folder takes it.
        Lock taken = lock(besideFile);
        if (taken == Lock::Unavailable)
            taken = lock(runtimeFile(databaseFile, QStringLiteral(".lock")));
        if (taken != Lock::Held) {
            if (taken == Lock::Unavailable)
                qCWarning(lcInstance) << "no lock can be taken for" << databaseFile
                                      << "; other copies are not kept out";
            m_file = databaseFile;
            if (answering == Answering::AtOnce)
                answer();
            qCInfo(lcInstance) << "this copy keeps" << databaseFile;
            return Claim::Kept;
        }
        if (handOver(serverName(databaseFile), token, deadline)) {
            qCInfo(lcInstance) << "handed over to the copy that keeps" << databaseFile;
            return Claim::HandedOver;
        }
        // The holder may still be starting (its socket not yet listening) or may just have ended.
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(kRetryMs);
    }
}

SingleInstance::Lock SingleInstance::lock(const QString& lockFile) {
    const QByteArray path = QFile::encodeName(lockFile);
    // A copy that ends removes its lock file while it still holds it; a start that opened the file just before
    // that would lock a file no longer in the folder, so it checks and tries again with the new one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = openLockFile(path);
        if (fd < 0)
            return Lock::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Lock::Held : Lock::Unavailable;
        }
        if (sameFile(fd, path)) {
            m_lockFd = fd;
            m_lockFile = lockFile;
            return Lock::Taken;
        }
        ::close(fd);
    }
    return Lock::Unavailable;
}

void SingleInstance::answer() {
    if (!m_server && !m_file.isEmpty())
        listen(serverName(m_file));
}

void SingleInstance::listen(const QString& name) {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (m_server->listen(name))
        return;
    // Holding the lock, this copy knows that nobody serves a socket left there: its copy was killed.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        qCWarning(lcInstance) << "later starts cannot reach this copy:" << m_server->errorString();
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A caller that never finishes its request is not waited for.
        QTimer::singleShot(kRequestTimeMs, socket, &QObject::deleteLater);
        if (socket->canReadLine())
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequest)
            socket->abort();
        return;
    }
    const QList<QByteArray> words = socket->readLine(kMaxRequest).chopped(1).split(' ');
    if (words.size() != 3 || words[0] != kActivate) {
        socket->abort();
        return;
    }
    emit activationRequested({QByteArray::fromPercentEncoding(words[1]), QByteArray::fromPercentEncoding(words[2])});
    socket->write(kAccepted);
    socket->disconnectFromServer();
}

void SingleInstance::release() {
    delete m_server;
    m_server = nullptr;
    if (m_lockFd >= 0) {
        // Removed while still held, and only when it is still the file this copy locked.
        const QByteArray path = QFile::encodeName(m_lockFile);
        if (sameFile(m_lockFd, path))
            ::unlink(path.constData());
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    m_lockFile.clear();
    m_file.clear();
}
