#include "StandInSpeechd.h"

#include <QDir>
#include <QLocalSocket>
#include <QTimer>

StandInSpeechd::StandInSpeechd(const QString& socketPath) {
    m_server.listen(socketPath.isEmpty() ? QDir(m_dir.path()).filePath(QStringLiteral("speechd.sock")) : socketPath);
    connect(&m_server, &QLocalServer::newConnection, this, &StandInSpeechd::onConnection);
}

QString StandInSpeechd::address() const {
    return QStringLiteral("unix_socket:") + m_server.fullServerName();
}

void StandInSpeechd::onConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        m_client = socket;
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    }
}

void StandInSpeechd::onReadyRead(QLocalSocket* socket) {
    m_buffer += socket->readAll();
    qsizetype end;
    while ((end = m_buffer.indexOf("\r\n")) >= 0) {
        const QString line = QString::fromUtf8(m_buffer.left(end));
        m_buffer.remove(0, end + 2);
        if (!m_receiving) {
            handleCommand(socket, line);
            continue;
        }
        if (line != QLatin1String(".")) {
            m_dataLines.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
            continue;
        }
        m_receiving = false;
        const QString text = m_dataLines.join(QStringLiteral("\n"));
        m_dataLines.clear();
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
}

void StandInSpeechd::handleCommand(QLocalSocket* socket, const QString& line) {
    commands.append(line);
    const QString command = line.toUpper();
    if (command == QLatin1String("SPEAK")) {
        m_receiving = true;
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
        // The second voice's language is unknown to Qt, so it serves the "C" locale of a bare test run.
        send(socket, "249-English\ten\tnone\r\n249-Stand-in\tqaa\tnone\r\n249 OK VOICE LIST SENT\r\n");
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
