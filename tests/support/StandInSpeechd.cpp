/*
 * Plays a Speech Dispatcher server on a local socket, speaking enough of its text protocol for a
 * client to list voices, queue text and cancel it. Each connection becomes a Client with its own
 * number, input buffer and message in progress. onReadyRead splits input into CRLF lines, and
 * handleCommand answers each line. After SPEAK, the dot-terminated data goes to received, which
 * queues it and reports BEGIN. finish, called by a timer or the test, sends END; cancel sends
 * CANCELED. Everything received is logged in public lists and signals for the test to check.
 */
#include "StandInSpeechd.h"

#include <chrono>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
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
        // abort may emit disconnected, whose handler also drops the client; dropClient returns
        // early for a socket already removed, so each socket is deleted once.
        socket->abort();
        dropClient(socket);
    }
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

bool StandInSpeechd::isSpeaking(int client) const {
    // Client 0 stands for any client: true when any connection has a message in progress.
    return std::any_of(m_clients.begin(), m_clients.end(),
                       [client](const Client& c) { return c.speakingId != 0 && (client == 0 || c.id == client); });
}

int StandInSpeechd::clientOf(const QString& text) const {
    // Searches newest first, so a text sent by several clients gives the last sender's number; 0
    // means no client sent it.
    for (auto it = m_received.crbegin(); it != m_received.crend(); ++it)
        if (it->second == text)
            return it->first;
    return 0;
}

void StandInSpeechd::onConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        Client client;
        client.id = ++m_lastClientId;
        m_clients.insert(socket, client);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropClient(socket); });
    }
}

void StandInSpeechd::dropClient(QLocalSocket* socket) {
    if (!m_clients.remove(socket))
        return;
    socket->deleteLater();
}

void StandInSpeechd::onReadyRead(QLocalSocket* socket) {
    const auto found = m_clients.find(socket);
    if (found == m_clients.end())
        return;
    found->buffer += socket->readAll();
    qsizetype end;
    // Read the line out of the hash on each turn: handling a line may drop the client.
    while (m_clients.contains(socket) && !m_clients[socket].waiting &&
           (end = m_clients[socket].buffer.indexOf("\r\n")) >= 0) {
        Client& client = m_clients[socket];
        const QString line = QString::fromUtf8(client.buffer.left(end));
        // Removing the line and its CRLF leaves any partial line for the next read.
        client.buffer.remove(0, end + 2);
        if (!client.receiving) {
            handleCommand(socket, line);
            continue;
        }
        if (line != QLatin1String(".")) {
            // The sender doubles a leading dot, so one dot is removed: ..5 becomes .5.
            client.dataLines.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
            continue;
        }
        client.receiving = false;
        // A lone dot ends the data; the lines are joined with newlines, and the list is emptied
        // for the next message.
        const QString text = std::exchange(client.dataLines, {}).join(QStringLiteral("\n"));
        received(socket, text);
    }
}

void StandInSpeechd::received(QLocalSocket* socket, const QString& text) {
    Client& client = m_clients[socket];
    const int id = ++m_lastId;
    send(socket, QByteArray("225-") + QByteArray::number(id) + "\r\n225 OK MESSAGE QUEUED\r\n");
    texts.append(text);
    m_received.append({client.id, text});
    // A new message replaces any message in progress without an END or CANCELED event for the old
    // one.
    client.speakingId = id;
    client.speakingText = text;
    event(socket, 701, "BEGIN");
    emit textReceived(text);
    // autoFinishMs takes precedence over msPerCharacter; with msPerCharacter 10, hello ends after
    // 50 ms. When both are negative, the message speaks until the test finishes or cancels it.
    const qsizetype finishMs = autoFinishMs >= 0     ? autoFinishMs
                               : msPerCharacter >= 0 ? msPerCharacter * text.size()
                                                     : -1;
    if (finishMs >= 0)
        QTimer::singleShot(std::chrono::milliseconds(finishMs), socket, [this, socket, id] {
            if (m_clients.value(socket).speakingId == id)
                finish(socket);
        });
}

void StandInSpeechd::handleCommand(QLocalSocket* socket, const QString& line) {
    commands.append(line);
    const QString command = line.toUpper();
    if (command == QLatin1String("SPEAK")) {
        m_clients[socket].receiving = true;
        send(socket, "230 OK RECEIVING DATA\r\n");
    } else if (command.startsWith(QLatin1String("CANCEL")) || command.startsWith(QLatin1String("STOP"))) {
        cancel(socket, line);
    } else if (command == QLatin1String("LIST OUTPUT_MODULES")) {
        send(socket, "250-standin\r\n250 OK MODULE LIST SENT\r\n");
    } else if (command == QLatin1String("GET OUTPUT_MODULE")) {
        send(socket, "251-standin\r\n251 OK GET RETURNED\r\n");
    } else if (command == QLatin1String("LIST SYNTHESIS_VOICES")) {
        if (voiceListDelayMs <= 0) {
            sendVoices(socket);
            return;
        }
        m_clients[socket].waiting = true;
        QTimer::singleShot(voiceListDelayMs, socket, [this, socket] {
            if (!m_clients.contains(socket))
                return;
            m_clients[socket].waiting = false;
            sendVoices(socket);
            onReadyRead(socket);
        });
    } else if (command.startsWith(QLatin1String("SET SELF SYNTHESIS_VOICE "))) {
        // Everything from the fourth word on is the voice, so a name with spaces stays whole: SET
        // SELF SYNTHESIS_VOICE Anna K sets Anna K.
        voice = line.section(QLatin1Char(' '), 3);
        send(socket, "209 OK VOICE SET\r\n");
    } else if (command.startsWith(QLatin1String("SET SELF CLIENT_NAME"))) {
        send(socket, "208 OK CLIENT NAME SET\r\n");
    } else if (command.startsWith(QLatin1String("SET SELF NOTIFICATION"))) {
        send(socket, "220 OK NOTIFICATION SET\r\n");
    } else if (command.startsWith(QLatin1String("HISTORY GET CLIENT_ID"))) {
        send(socket, "245-" + QByteArray::number(m_clients[socket].id) + "\r\n245 OK CLIENT ID SENT\r\n");
    } else if (command == QLatin1String("QUIT")) {
        send(socket, "231 HAPPY HACKING\r\n");
    } else {
        send(socket, "200 OK\r\n");
    }
}

void StandInSpeechd::cancel(QLocalSocket* socket, const QString& line) {
    Cancel record{line, m_clients[socket].id, {}};
    // The word after CANCEL or STOP picks the clients: ALL, SELF or a client number. For example,
    // STOP 2 reaches only client 2, and any other word reaches none.
    const QString scope = line.section(QLatin1Char(' '), 1).trimmed().toUpper();
    for (const Client& client : std::as_const(m_clients)) {
        const bool applies = scope == QLatin1String("ALL") ||
                             (scope == QLatin1String("SELF") && client.id == record.from) ||
                             scope == QString::number(client.id);
        if (applies)
            record.appliesTo.append(client.id);
    }
    // Sorted so that tests can compare the list regardless of the hash's order.
    std::sort(record.appliesTo.begin(), record.appliesTo.end());
    cancels.append(record);
    emit cancelReceived(record);
    const QList<QLocalSocket*> sockets = m_clients.keys();
    for (QLocalSocket* other : sockets) {
        Client& client = m_clients[other];
        if (!record.appliesTo.contains(client.id) || client.speakingId == 0)
            continue;
        const QString text = client.speakingText;
        cutOff.append(text);
        event(other, 703, "CANCELED");
        client.speakingId = 0;
        emit textCutOff(text);
    }
    // The reply goes to the sender last, after the events for every client that was cut off, the
    // sender included.
    send(socket, line.toUpper().startsWith(QLatin1String("STOP")) ? "210 OK STOPPED\r\n" : "213 OK CANCELED\r\n");
}

void StandInSpeechd::sendVoices(QLocalSocket* socket) {
    // One line a voice: name, language and variant, separated by tabs.
    QByteArray list;
    for (const Voice& v : std::as_const(voices))
        list += "249-" + QStringList{v.name, v.language, v.variant}.join(QLatin1Char('\t')).toUtf8() + "\r\n";
    send(socket, list + "249 OK VOICE LIST SENT\r\n");
}

void StandInSpeechd::finishSpeaking(int client) {
    const QList<QLocalSocket*> sockets = m_clients.keys();
    for (QLocalSocket* socket : sockets)
        if (client == 0 || m_clients[socket].id == client)
            finish(socket);
}

void StandInSpeechd::finish(QLocalSocket* socket) {
    Client& client = m_clients[socket];
    if (client.speakingId == 0)
        return;
    event(socket, 702, "END");
    client.speakingId = 0;
}

void StandInSpeechd::event(QLocalSocket* socket, int code, const char* what) {
    const Client& client = m_clients[socket];
    const QByteArray c = QByteArray::number(code);
    // An event is three lines: code and message id, code and client id, then code and name, for
    // example 702-5, 702-1, 702 END. Callers send it before clearing speakingId.
    send(socket, c + "-" + QByteArray::number(client.speakingId) + "\r\n" + c + "-" + QByteArray::number(client.id) +
                     "\r\n" + c + " " + what + "\r\n");
}

void StandInSpeechd::send(QLocalSocket* socket, const QByteArray& lines) {
    socket->write(lines);
    socket->flush();
}
