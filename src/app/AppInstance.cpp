// App's side of keeping one running copy per database file.
#include "App.h"
#include "SingleInstance.h"
#include "WindowActivation.h"

#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "widgets/WindowRegistry.h"

#include <QTimer>

namespace {
constexpr int kStartingRetryMs = 100;
}

void App::setActivationToken(const ActivationToken& token) {
    m_activationToken = std::make_unique<ActivationToken>(token);
}

bool App::claimDatabase(const QString& file) {
    if (m_instance && m_instance->file() == file)
        return true;
    m_instance = std::make_unique<SingleInstance>();
    connect(m_instance.get(), &SingleInstance::activationRequested, this, &App::bringMainForward);
    switch (m_instance->claim(file, m_activationToken ? *m_activationToken : ActivationToken())) {
    case SingleInstance::Claim::Kept:
        return true;
    case SingleInstance::Claim::HandedOver:
        m_quitRequested = true;
        QCoreApplication::exit(0);
        return false;
    case SingleInstance::Claim::NoAnswer:
        break;
    }
    MessageBox::information(nullptr, QStringLiteral("Kestrelvane is already running with this database file but "
                                                    "does not answer. Wait a moment and start it again."));
    Quit();
    return false;
}

void App::bringMainForward(const ActivationToken& token) {
    if (!windowOf<Main>() && !keepsRunningWithoutWindows()) {
        // Still starting (a start that fails tells the user and ends): the request waits for the main window.
        // Without a tray icon, a run whose windows are all closed is ending anyway.
        if (!m_quitRequested)
            QTimer::singleShot(kStartingRetryMs, this, [this, token] { bringMainForward(token); });
        return;
    }
    // As "Open Main Window" does: a window closed into the tray is made again.
    _mOpenMain_Action();
    Main* main = windowOf<Main>();
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    // A box that waits for an answer stays in front of the window it belongs to.
    QWidget* front = activeModalWidget() ? activeModalWidget() : main;
    WindowActivation::bringToFront(front, token);
    qCInfo(lcInstance) << "another start brought the main window forward; visible:" << main->isVisible();
}
