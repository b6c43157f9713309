#include "Quiet.h"

#include "DesktopQuiet.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
Quiet* chosen = nullptr;
QPointer<Quiet> desktop;

class NeverQuiet : public Quiet {
public:
    bool isQuiet() const override { return false; }
};
} // namespace

Quiet& quiet::current() {
    if (chosen)
        return *chosen;
    if (!desktop) {
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no event loop to hear the desktop with.
        if (!app) {
            static NeverQuiet never;
            return never;
        }
        desktop = new DesktopQuiet(QDBusConnection::sessionBus(), app);
    }
    return *desktop;
}

void quiet::set(Quiet* source) {
    chosen = source;
}
