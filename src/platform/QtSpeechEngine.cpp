#include "QtSpeechEngine.h"

#include <algorithm>
#include <QTextToSpeech>
#include <QThread>
#include <signal.h>

namespace {
QString reports(const QString& error) {
    return QStringLiteral("the speech engine reports: %1")
        .arg(error.isEmpty() ? QStringLiteral("an unknown error") : error);
}

// Where the service has no voice for the desktop's language (Qt tries its locale and the language's main
// country only), reminders are better read in a voice of the language's family (de_CH for de_AT), else in
// English, else in any voice, than not at all. The order to try them in; the same on every run.
QList<QLocale> voiceLocalesToTry(const QLocale& desktop, QList<QLocale> offered) {
    // By BCP 47 name, a language's main country ("de") comes before its others ("de-AT").
    std::sort(offered.begin(), offered.end(),
              [](const QLocale& a, const QLocale& b) { return a.bcp47Name() < b.bcp47Name(); });
    QList<QLocale> order;
    auto takeLanguage = [&](QLocale::Language language) {
        const auto others = std::stable_partition(offered.begin(), offered.end(),
                                                  [language](const QLocale& l) { return l.language() == language; });
        order.append(QList<QLocale>(offered.begin(), others));
        offered.erase(offered.begin(), others);
    };
    if (desktop.language() != QLocale::C && desktop.language() != QLocale::AnyLanguage)
        takeLanguage(desktop.language());
    takeLanguage(QLocale::English);
    order.append(offered);
    return order;
}

// libspeechd writes to its socket with a plain write(): a service that ends while a text is handed over would end
// this program with it through SIGPIPE. Ignored, the write fails and the engine reports it.
void ignoreBrokenPipes() {
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGPIPE, SIG_IGN);
}
} // namespace

// Lives on the speech thread and owns the QTextToSpeech there.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    void say(const QString& text) {
        // The engine ignores a text with nothing to say and would never report its end.
        if (text.trimmed().isEmpty()) {
            emit finished();
            return;
        }
        if (m_tts && !m_broken && sayOn(text))
            return;
        // libspeechd never reconnects a connection whose service went away, so a failed engine is replaced. The
        // service may be back already, or be started by the new connection, so the same text gets that fresh try.
        closeEngine();
        if (openEngine() && sayOn(text))
            return;
        closeEngine();
        emit failed(m_cause);
    }

signals:
    void began();
    void finished();
    void failed(const QString& cause);

private:
    bool openEngine() {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            m_cause = QStringLiteral("no speech engine is installed");
            return false;
        }
        m_tts = new QTextToSpeech(this);
        if (m_tts->state() == QTextToSpeech::Error) {
            const bool connected = m_tts->errorReason() != QTextToSpeech::ErrorReason::Initialization;
            const QList<QLocale> offered = m_tts->availableLocales();
            if (!connected || offered.isEmpty()) {
                m_cause = connected ? QStringLiteral("the speech engine has no voice") : reports(m_tts->errorString());
                return false;
            }
            if (!chooseVoice(offered)) {
                m_cause = reports(m_tts->errorString());
                return false;
            }
        } else if (m_tts->availableVoices().isEmpty()) {
            m_cause = QStringLiteral("the speech engine has no voice");
            return false;
        }
        connect(m_tts, &QTextToSpeech::stateChanged, this, &SpeechWorker::onStateChanged);
        connect(m_tts, &QTextToSpeech::errorOccurred, this, &SpeechWorker::onError);
        return true;
    }

    // The engine stays in its error state until it speaks, but speaks with the voice it was given.
    bool chooseVoice(const QList<QLocale>& offered) {
        const QList<QLocale> order = voiceLocalesToTry(QLocale(), offered);
        return std::any_of(order.begin(), order.end(), [this](const QLocale& locale) {
            m_tts->setLocale(locale);
            return !m_tts->voice().name().isEmpty();
        });
    }

    void closeEngine() {
        delete std::exchange(m_tts, nullptr);
        m_broken = false;
        m_spoke = false;
    }

    // False when the engine refused the text at once.
    bool sayOn(const QString& text) {
        m_refused = false;
        m_saying = true;
        m_tts->say(text);
        m_saying = false;
        return !m_refused;
    }

    void onStateChanged(QTextToSpeech::State state) {
        switch (state) {
        case QTextToSpeech::Speaking:
            m_spoke = true;
            emit began();
            break;
        case QTextToSpeech::Ready:
            if (std::exchange(m_spoke, false))
                emit finished();
            break;
        default:
            break;
        }
    }

    // Reported while the engine takes a text (a connection whose service went away), or later.
    void onError(QTextToSpeech::ErrorReason, const QString& error) {
        m_cause = reports(error);
        if (m_saying) {
            m_refused = true;
            return;
        }
        if (std::exchange(m_broken, true))
            return;
        m_spoke = false;
        emit failed(m_cause);
    }

    QTextToSpeech* m_tts = nullptr;
    QString m_cause;       // why the last text could not be spoken
    bool m_spoke = false;  // the text handed over has begun
    bool m_saying = false; // inside QTextToSpeech::say
    bool m_refused = false;
    bool m_broken = false; // failed since the last text: the next one gets a fresh engine
};

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : SpeechEngine(parent), m_thread(new QThread), m_worker(new SpeechWorker) {
    ignoreBrokenPipes();
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    connect(m_worker, &SpeechWorker::began, this, &SpeechEngine::began);
    connect(m_worker, &SpeechWorker::finished, this, &SpeechEngine::finished);
    connect(m_worker, &SpeechWorker::failed, this, &SpeechEngine::failed);
    m_thread->start();
}

QtSpeechEngine::~QtSpeechEngine() {
    SpeechWorker* worker = m_worker;
    QThread* thread = m_thread;
    QMetaObject::invokeMethod(worker, [worker, thread] {
        delete worker;
        thread->quit();
    });
    // A speech service that hangs keeps its thread; the process is ending anyway, so let it go.
    if (thread->wait(2000))
        delete thread;
}

void QtSpeechEngine::say(const QString& text) {
    SpeechWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, text] { worker->say(text); });
}

#include "QtSpeechEngine.moc"
