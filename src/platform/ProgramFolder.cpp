#include "ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString overridden;
}

QString ProgramFolder::path() {
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}

void ProgramFolder::set(const QString& folder) {
    overridden = folder;
}
