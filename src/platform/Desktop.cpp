/*
 * Hands addresses to QDesktopServices unless recording is on; in that case it appends them to a
 * list that tests read back, and openFolder takes the same path as a file URL. homePage prefers
 * the address compiled in. Otherwise it looks for the guide beside the program, then in an
 * installation's share folder, then in the generic data locations.
 */
#include "Desktop.h"

#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    // Switching recording either way starts a fresh list.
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
    // Beside the program (a build tree, a copy of its own), else where an installation put it.
    const QString guide = QStringLiteral("Kestrelvane-guide.html");
    const QDir program(ProgramFolder::path());
    const QString beside = program.filePath(guide);
    const QString installed = program.filePath(QStringLiteral("../share/kestrelvane/") + guide);
    if (!QFileInfo::exists(beside)) {
        if (QFileInfo::exists(installed))
            return QUrl::fromLocalFile(QDir::cleanPath(installed));
        const QString found =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("kestrelvane/") + guide);
        if (!found.isEmpty())
            return QUrl::fromLocalFile(found);
    }
    // Reached when the guide is beside the program, and also when it is found nowhere, so the
    // address may then name a missing file.
    return QUrl::fromLocalFile(beside);
}
