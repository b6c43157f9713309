#include "Desktop.h"

#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QDir>

namespace {
bool recording = false;
QList<QUrl> openedUrls;
} // namespace

void Desktop::openUrl(const QUrl& url) {
    if (recording) {
        openedUrls.append(url);
        return;
    }
    // Nothing is reported when no browser or file manager takes it.
    QDesktopServices::openUrl(url);
}

void Desktop::openFolder(const QString& folder) {
    openUrl(QUrl::fromLocalFile(folder));
}

void Desktop::setRecording(bool on) {
    recording = on;
    openedUrls.clear();
}

QList<QUrl> Desktop::opened() {
    return openedUrls;
}

void Desktop::clearOpened() {
    openedUrls.clear();
}

QUrl Desktop::homePage() {
    const QString configured = QStringLiteral(KESTRELVANE_HOME_PAGE);
    if (!configured.isEmpty())
        return QUrl(configured);
    return QUrl::fromLocalFile(QDir(ProgramFolder::path()).filePath(QStringLiteral("Kestrelvane-guide.html")));
}
