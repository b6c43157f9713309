#include "SpeechdEngine.h"

#include "VoiceChoice.h"

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <libspeechd.h>
#include <memory>
#include <optional>
#include <pthread.h>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>
#include <signal.h>
#include <sys/epoll.h>
#include <unistd.h>
#include <utility>

namespace {
// libspeechd writes to its socket with a plain write(): a service that ends while a text is handed over would end
// this program with it through SIGPIPE. Ignored, the write fails and the text is reported as not taken.
void ignoreBrokenPipes() {
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGPIPE, SIG_IGN);
}

// The service's voices, read from its reply here: libspeechd's own list call looks for each line from the start of
// the reply again, which takes seconds for the thirteen thousand voices of espeak-ng with its variations.
std::optional<QList<speech::OfferedVoice>> listVoices(SPDConnection* connection) {
    char* reply = nullptr;
    const bool ok = spd_execute_command_with_reply(connection, "LIST SYNTHESIS_VOICES", &reply) == 0 && reply;
    const QByteArray text(reply);
    std::free(reply);
    if (!ok)
        return std::nullopt;
    // "249-name<TAB>language<TAB>variant" a voice, then "249 OK VOICE LIST SENT".
    QList<speech::OfferedVoice> voices;
    for (const QByteArray& line : text.split('\n')) {
        if (line.size() < 5 || line.at(3) != '-')
            continue;
        const QList<QByteArray> fields = line.mid(4).trimmed().split('\t');
        voices.append({QString::fromUtf8(fields.value(0)), QString::fromUtf8(fields.value(1)),
                       QString::fromUtf8(fields.value(2))});
    }
    return voices;
}
// Starts the speech service where its socket is missing, as libspeechd would (it asks the service to start
// itself, and a service configured not to be started so refuses): libspeechd leaks what it made for a connection
// it could not make, once for every text while the service is away. False when the service is still missing.
bool startService(const SPDConnectionAddress& address) {
    if (address.method != SPD_METHOD_UNIX_SOCKET || !address.unix_socket_name)
        return true; // libspeechd tries, and starts a local service itself
    const QString socket = QFile::decodeName(address.unix_socket_name);
    if (QFileInfo(socket).exists())
        return true;
    QProcess service;
    service.start(QStringLiteral("speech-dispatcher"),
                  {QStringLiteral("--spawn"), QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                   QStringLiteral("--socket-path"), socket});
    // The service forks and its first process ends once the socket listens.
    service.waitForFinished(10'000);
    return QFileInfo(socket).exists();
}
} // namespace

// Lives on the speech thread and owns the connection there.
class SpeechdWorker : public QObject {
    Q_OBJECT

public:
    SpeechdWorker();
    ~SpeechdWorker() override;
    Q_DISABLE_COPY_MOVE(SpeechdWorker)

    void prepare() { open(); }
    // The ticket of the latest text not stopped, set by the engine as it hands a text over or stops: a text still
    // waiting for this thread when Stop comes is dropped rather than spoken and cancelled.
    std::atomic<quint64> current{0};
    void say(const QString& text, quint64 ticket);
    void stop();
    void onEvent(int message, SPDNotificationType type);

signals:
    void began(quint64 ticket);
    void finished(quint64 ticket);
    void failed(const QString& cause, quint64 ticket);

private:
    bool open();
    void chooseVoice();
    void close();
    bool sayOn(const QString& text);
    void watchForHangUp();
    void onHangUp();

    SPDConnection* m_connection = nullptr;
    // libspeechd never says that its service went away, and a text being spoken would wait for an end that never
    // comes. The socket's hang-up is watched instead, through an epoll set that wakes for nothing else: the
    // socket itself is readable at every reply and event, which libspeechd's own thread reads.
    int m_watched = -1; // a duplicate of the connection's socket, which libspeechd may close under us
    int m_hangUps = -1; // the epoll set that holds it
    QSocketNotifier* m_hangUpNotifier = nullptr;
    // The voice, chosen once from the service's list and kept for the connections after; empty: the service's
    // default. Unset until a list was read.
    std::optional<std::optional<speech::OfferedVoice>> m_voice;
    int m_message = -1; // the service's ID of the program's text being spoken
    quint64 m_ticket = 0;
    QString m_cause; // why the last text could not be spoken
};

namespace {
// libspeechd's callbacks carry no context: every worker hears every event and keeps those of its own texts.
QMutex workersMutex;
QList<SpeechdWorker*> workers;

void onSpeechEvent(size_t message, size_t /*client*/, SPDNotificationType type) {
    // Runs on libspeechd's reading thread, which spd_close cancels: never while the list's lock is held.
    int cancelState = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
    {
        const QMutexLocker lock(&workersMutex);
        for (SpeechdWorker* worker : std::as_const(workers))
            QMetaObject::invokeMethod(
                worker, [worker, message, type] { worker->onEvent(static_cast<int>(message), type); },
                Qt::QueuedConnection);
    }
    pthread_setcancelstate(cancelState, nullptr);
}
} // namespace

SpeechdWorker::SpeechdWorker() {
    const QMutexLocker lock(&workersMutex);
    workers.append(this);
}

SpeechdWorker::~SpeechdWorker() {
    {
        const QMutexLocker lock(&workersMutex);
        workers.removeAll(this);
    }
    // Nothing is cancelled on the way out, not even the program's own text (the main window stops that when its
    // cycle stops): a cancel here could only wait for a service that may hang, and would never be another's.
    close();
}

bool SpeechdWorker::open() {
    if (m_connection)
        return true;
    char* error = nullptr;
    const std::unique_ptr<SPDConnectionAddress, void (*)(SPDConnectionAddress*)> address(
        spd_get_default_address(&error), SPDConnectionAddress__free);
    if (address && !startService(*address)) {
        //: Why the reminders can't be spoken; it stands for %1 in "The reminders can't be spoken: %1." A small first
        //: letter, no full stop.
        m_cause = tr("the speech service is not running and can't be started");
        return false;
    }
    if (address)
        m_connection = spd_open2("Kestrelvane", "main", nullptr, SPD_MODE_THREADED, address.get(), 1, &error);
    if (!m_connection) {
        //: %1 is the speech library's own words.
        m_cause = tr("the speech service can't be reached (%1)").arg(QString::fromUtf8(error).trimmed());
        std::free(error);
        return false;
    }
    m_connection->callback_begin = onSpeechEvent;
    m_connection->callback_end = onSpeechEvent;
    m_connection->callback_cancel = onSpeechEvent;
    watchForHangUp();
    if (spd_set_notification_on(m_connection, static_cast<SPDNotification>(SPD_BEGIN | SPD_END | SPD_CANCEL)) != 0) {
        //: Why the reminders can't be spoken; it stands for %1 in "The reminders can't be spoken: %1." A small first
        //: letter, no full stop.
        m_cause = tr("the speech service does not answer");
        close();
        return false;
    }
    chooseVoice();
    return true;
}

void SpeechdWorker::watchForHangUp() {
    m_watched = fcntl(m_connection->socket, F_DUPFD_CLOEXEC, 0);
    m_hangUps = epoll_create1(EPOLL_CLOEXEC);
    epoll_event watched{};
    watched.events = EPOLLRDHUP; // a hang-up and an error are always reported
    if (m_watched < 0 || m_hangUps < 0 || epoll_ctl(m_hangUps, EPOLL_CTL_ADD, m_watched, &watched) != 0)
        return; // unwatched, a loss shows when the next text is handed over
    m_hangUpNotifier = new QSocketNotifier(m_hangUps, QSocketNotifier::Read, this);
    connect(m_hangUpNotifier, &QSocketNotifier::activated, this, &SpeechdWorker::onHangUp);
}

void SpeechdWorker::chooseVoice() {
    if (!m_voice) {
        // The voices of the service's default output module; rate, pitch and volume stay the service's.
        const std::optional<QList<speech::OfferedVoice>> offered = listVoices(m_connection);
        if (!offered)
            return; // the service's default this time; the list is asked for again with the next connection
        m_voice = speech::chooseVoice(*offered, QLocale());
    }
    if (const std::optional<speech::OfferedVoice>& voice = *m_voice) {
        // The language too, so that the service reads numbers and signs as the voice's language has them.
        spd_set_language(m_connection, voice->language.toUtf8().constData());
        spd_set_synthesis_voice(m_connection, voice->name.toUtf8().constData());
    }
}

void SpeechdWorker::close() {
    if (m_hangUpNotifier) {
        // Called from its own signal too: it goes once the event loop is back.
        m_hangUpNotifier->setEnabled(false);
        m_hangUpNotifier->deleteLater();
        m_hangUpNotifier = nullptr;
    }
    for (int* fd : {&m_hangUps, &m_watched})
        if (*fd >= 0)
            ::close(std::exchange(*fd, -1));
    if (m_connection)
        spd_close(m_connection);
    m_connection = nullptr;
    m_message = -1;
}

void SpeechdWorker::say(const QString& text, quint64 ticket) {
    if (ticket != current)
        return;
    m_ticket = ticket;
    m_message = -1;
    // The service ignores a text with nothing to say and would never report its end.
    if (text.trimmed().isEmpty()) {
        emit finished(ticket);
        return;
    }
    if (m_connection && sayOn(text))
        return;
    // The service may be back already, or be started by the new connection, so the same text gets a fresh try.
    close();
    if (open() && sayOn(text))
        return;
    close();
    emit failed(m_cause, ticket);
}

bool SpeechdWorker::sayOn(const QString& text) {
    const int message = spd_say(m_connection, SPD_MESSAGE, text.toUtf8().constData());
    if (message < 0) {
        //: Why the reminders can't be spoken; it stands for %1 in "The reminders can't be spoken: %1." A small first
        //: letter, no full stop.
        m_cause = tr("the speech service did not take the text");
        return false;
    }
    m_message = message;
    return true;
}

void SpeechdWorker::stop() {
    m_ticket = 0;
    // CANCEL SELF: the program's own messages only, never another client's.
    if (m_connection && m_message >= 0)
        spd_cancel(m_connection);
    m_message = -1;
}

void SpeechdWorker::onEvent(int message, SPDNotificationType type) {
    if (m_message < 0 || message != m_message)
        return;
    switch (type) {
    case SPD_EVENT_BEGIN:
        emit began(m_ticket);
        break;
    case SPD_EVENT_END:
    case SPD_EVENT_CANCEL:
        m_message = -1;
        emit finished(m_ticket);
        break;
    default:
        break;
    }
}

void SpeechdWorker::onHangUp() {
    const bool speaking = m_message >= 0;
    //: Why the reminders can't be spoken; it stands for %1 in "The reminders can't be spoken: %1." A small first
    //: letter, no full stop.
    m_cause = tr("the connection to the speech service was lost");
    close();
    // Lost between two texts, nothing is said: the next text connects afresh.
    if (speaking)
        emit failed(m_cause, m_ticket);
}

SpeechdEngine::SpeechdEngine(QObject* parent)
    : SpeechEngine(parent), m_thread(new QThread), m_worker(new SpeechdWorker) {
    ignoreBrokenPipes();
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    connect(m_worker, &SpeechdWorker::began, this, [this](quint64 ticket) {
        if (ticket == m_worker->current)
            emit began();
    });
    connect(m_worker, &SpeechdWorker::finished, this, [this](quint64 ticket) {
        if (ticket == m_worker->current)
            emit finished();
    });
    connect(m_worker, &SpeechdWorker::failed, this, [this](const QString& cause, quint64 ticket) {
        if (ticket == m_worker->current)
            emit failed(cause);
    });
    m_thread->start();
}

SpeechdEngine::~SpeechdEngine() {
    SpeechdWorker* worker = m_worker;
    QThread* thread = m_thread;
    QMetaObject::invokeMethod(worker, [worker, thread] {
        delete worker;
        thread->quit();
    });
    // A speech service that hangs keeps its thread; the process is ending anyway, so let it go.
    if (thread->wait(2000))
        delete thread;
}

void SpeechdEngine::say(const QString& text) {
    const quint64 ticket = ++m_lastTicket;
    m_worker->current = ticket;
    SpeechdWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, text, ticket] { worker->say(text, ticket); });
}

void SpeechdEngine::stop() {
    m_worker->current = 0;
    SpeechdWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->stop(); });
}

void SpeechdEngine::prepare() {
    SpeechdWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->prepare(); });
}

#include "SpeechdEngine.moc"
