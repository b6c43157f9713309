#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Main;

namespace testsupport {
// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString& file);
// The names in the main window's category selector, in order.
QStringList categoryNames(const Main& main);
} // namespace testsupport
