#include "StandInSpeechd.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

StandInSpeechd::StandInSpeechd(const QString& socketPath)
    : m_path(socketPath.isEmpty() ? QDir(m_dir.path()).filePath(QStringLiteral("speechd.sock")) : socketPath) {
    connect(&m_server, &QLocalServer::newConnection, this, &StandInSpeechd::onConnection);
    start();
}

QString StandInSpeechd::address() const {
    return QStringLiteral("unix_socket:") + m_path;
}

bool StandInSpeechd::start() {
    if (m_server.isListening())
        return true;
    // A socket file left behind would refuse the listen.
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void StandInSpeechd::stop() {
    m_server.close();
    const QList<QLocalSocket*> sockets = m_clients.keys();
    for (QLocalSocket* socket : sockets) {
        socket->abort();
        dropClient(socket);
    }
    m_speakingId = 0;
    m_speakingText.clear();
}

void StandInSpeechd::forbidAutoSpawn() {
    // The daemon started for autospawn reads its configuration from XDG_CONFIG_HOME before the system's.
    const QString config = QDir(m_dir.path()).filePath(QStringLiteral("config"));
    QDir().mkpath(config + QStringLiteral("/speech-dispatcher"));
    QFile file(config + QStringLiteral("/speech-dispatcher/speechd.conf"));
    if (file.open(QIODevice::WriteOnly))
        file.write("DisableAutoSpawn\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
}

void StandInSpeechd::onConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        m_clients.insert(socket, Client{});
        m_client = socket;
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropClient(socket); });
    }
}

void StandInSpeechd::dropClient(QLocalSocket* socket) {
    if (!m_clients.remove(socket))
        return;
    if (m_client == socket)
        m_client = nullptr;
    socket->deleteLater();
}

void StandInSpeechd::onReadyRead(QLocalSocket* socket) {
    const auto found = m_clients.find(socket);
    if (found == m_clients.end())
        return;
    found->buffer += socket->readAll();
    qsizetype end;
    // Read the line out of the hash on each turn: handling a line may drop the client.
    while (m_clients.contains(socket) && (end = m_clients[socket].buffer.indexOf("\r\n")) >= 0) {
        Client& client = m_clients[socket];
        const QString line = QString::fromUtf8(client.buffer.left(end));
        client.buffer.remove(0, end + 2);
        if (!client.receiving) {
            handleCommand(socket, line);
            continue;
        }
        if (line != QLatin1String(".")) {
            client.dataLines.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
            continue;
        }
        client.receiving = false;
        const QString text = std::exchange(client.dataLines, {}).join(QStringLiteral("\n"));
        received(socket, text);
    }
}

void StandInSpeechd::received(QLocalSocket* socket, const QString& text) {
    const int id = ++m_lastId;
    send(socket, QByteArray("225-") + QByteArray::number(id) + "\r\n225 OK MESSAGE QUEUED\r\n");
    texts.append(text);
    m_speakingId = id;
    m_speakingText = text;
    event(701, "BEGIN");
    emit textReceived(text);
    if (autoFinishMs >= 0)
        QTimer::singleShot(autoFinishMs, this, [this, id] {
            if (m_speakingId == id)
                finishSpeaking();
        });
}

void StandInSpeechd::handleCommand(QLocalSocket* socket, const QString& line) {
    commands.append(line);
    const QString command = line.toUpper();
    if (command == QLatin1String("SPEAK")) {
        m_clients[socket].receiving = true;
        send(socket, "230 OK RECEIVING DATA\r\n");
    } else if (command.startsWith(QLatin1String("CANCEL")) || command.startsWith(QLatin1String("STOP"))) {
        if (isSpeaking()) {
            cutOff.append(m_speakingText);
            event(703, "CANCELED");
            m_speakingId = 0;
            emit textCutOff(m_speakingText);
        }
        send(socket, "213 OK CANCELED\r\n");
    } else if (command == QLatin1String("LIST OUTPUT_MODULES")) {
        send(socket, "250-standin\r\n250 OK MODULE LIST SENT\r\n");
    } else if (command == QLatin1String("GET OUTPUT_MODULE")) {
        send(socket, "251-standin\r\n251 OK GET RETURNED\r\n");
    } else if (command == QLatin1String("LIST SYNTHESIS_VOICES")) {
        // One line a voice: name, language and variant, separated by tabs.
        QByteArray list;
        for (const Voice& v : std::as_const(voices))
            list += "249-" + QStringList{v.name, v.language, v.variant}.join(QLatin1Char('\t')).toUtf8() + "\r\n";
        send(socket, list + "249 OK VOICE LIST SENT\r\n");
    } else if (command.startsWith(QLatin1String("SET SELF SYNTHESIS_VOICE "))) {
        voice = line.section(QLatin1Char(' '), 3);
        send(socket, "209 OK VOICE SET\r\n");
    } else if (command.startsWith(QLatin1String("SET SELF CLIENT_NAME"))) {
        send(socket, "208 OK CLIENT NAME SET\r\n");
    } else if (command.startsWith(QLatin1String("SET SELF NOTIFICATION"))) {
        send(socket, "220 OK NOTIFICATION SET\r\n");
    } else if (command.startsWith(QLatin1String("HISTORY GET CLIENT_ID"))) {
        send(socket, "245-1\r\n245 OK CLIENT ID SENT\r\n");
    } else if (command == QLatin1String("QUIT")) {
        send(socket, "231 HAPPY HACKING\r\n");
    } else {
        send(socket, "200 OK\r\n");
    }
}

void StandInSpeechd::finishSpeaking() {
    if (!isSpeaking())
        return;
    event(702, "END");
    m_speakingId = 0;
}

void StandInSpeechd::event(int code, const char* what) {
    if (!m_client)
        return;
    const QByteArray c = QByteArray::number(code);
    send(m_client, c + "-" + QByteArray::number(m_speakingId) + "\r\n" + c + "-1\r\n" + c + " " + what + "\r\n");
}

void StandInSpeechd::send(QLocalSocket* socket, const QByteArray& lines) {
    socket->write(lines);
    socket->flush();
}
