#pragma once

#include <QList>
#include <QUrl>

// Desktop services that leave the program: opening a web address in the browser or a folder in the file
// manager. Tests record what would have been opened instead.
namespace Desktop {
void openUrl(const QUrl& url);
void openFolder(const QString& folder);

// The product's home page: the address the build names, or the user guide beside the program.
QUrl homePage();

// Test seam: while recording nothing is opened; every address is kept in order.
void setRecording(bool recording);
QList<QUrl> opened();
void clearOpened();
} // namespace Desktop
