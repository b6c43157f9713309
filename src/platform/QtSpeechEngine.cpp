#include "QtSpeechEngine.h"

#include <QTextToSpeech>
#include <QThread>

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
        if (!ensureEngine()) {
            emit failed(m_cause);
            return;
        }
        m_tts->say(text);
    }

signals:
    void began();
    void finished();
    void failed(const QString& cause);

private:
    bool ensureEngine() {
        if (m_tts) {
            if (m_tts->state() != QTextToSpeech::Error)
                return true;
            m_cause = QStringLiteral("the speech engine reports: %1").arg(errorText());
            return false;
        }
        if (!m_cause.isEmpty())
            return false;
        if (QTextToSpeech::availableEngines().isEmpty()) {
            m_cause = QStringLiteral("no speech engine is installed");
            return false;
        }
        m_tts = new QTextToSpeech(this);
        if (m_tts->state() == QTextToSpeech::Error) {
            m_cause = QStringLiteral("the speech engine reports: %1").arg(errorText());
            delete std::exchange(m_tts, nullptr);
            return false;
        }
        if (m_tts->availableVoices().isEmpty()) {
            m_cause = QStringLiteral("the speech engine has no voice");
            delete std::exchange(m_tts, nullptr);
            return false;
        }
        connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            switch (state) {
            case QTextToSpeech::Speaking:
                m_spoke = true;
                emit began();
                break;
            case QTextToSpeech::Ready:
                if (std::exchange(m_spoke, false))
                    emit finished();
                break;
            case QTextToSpeech::Error:
                emit failed(QStringLiteral("the speech engine reports: %1").arg(errorText()));
                break;
            default:
                break;
            }
        });
        return true;
    }

    QString errorText() const {
        if (!m_tts)
            return {};
        const QString text = m_tts->errorString();
        return text.isEmpty() ? QStringLiteral("an unknown error") : text;
    }

    QTextToSpeech* m_tts = nullptr;
    QString m_cause; // why speech cannot work, once that is known
    bool m_spoke = false;
};

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : SpeechEngine(parent), m_thread(new QThread), m_worker(new SpeechWorker) {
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
