/*
 * Returns the executable's folder and the user's data folder. Each is replaced by a file-local
 * override while that override is non-empty, and setting an empty string restores the default.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
QString overridden;
QString userDataOverridden;
} // namespace

QString ProgramFolder::path() {
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}

void ProgramFolder::set(const QString& folder) {
    overridden = folder;
}

QString ProgramFolder::userDataPath() {
    return userDataOverridden.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        : userDataOverridden;
}

void ProgramFolder::setUserData(const QString& folder) {
    userDataOverridden = folder;
}
