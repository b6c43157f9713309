/*
 * Wraps Qt's save and open dialogs. While scripted, file-local state answers instead, and each
 * call hands out the set name only once.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace {
bool scripted = false;
QString nextName;
QString suggested;
} // namespace

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                    const QString& filter) {
    // Recorded before the scripted check, so a test can read the suggestion even when no dialog
    // appears.
    suggested = suggestedName;
    if (scripted)
        return std::exchange(nextName, QString());
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName), filter);
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    if (scripted)
        return std::exchange(nextName, QString());
    return QFileDialog::getOpenFileName(parent, caption, QDir::homePath(), filter);
}

void FileDialog::setScripted(bool on) {
    // Switching mode also clears any leftover name, so an old answer never carries over.
    scripted = on;
    nextName.clear();
}

void FileDialog::setNextFileName(const QString& fileName) {
    nextName = fileName;
}

QString FileDialog::lastSuggestedName() {
    return suggested;
}
