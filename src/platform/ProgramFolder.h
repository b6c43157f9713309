#pragma once

#include <QString>

// The folder that holds the program: the executable's folder, unless a test has set another; and the user's
// data folder.
namespace ProgramFolder {
QString path();

// Test seam: use this folder instead of the executable's; an empty path goes back to the executable's.
void set(const QString& folder);

// The user's own data folder for the program (QStandardPaths::AppDataLocation), where the database lives
// when the program's folder cannot take it.
QString userDataPath();
// Test seam: use this folder instead; an empty path goes back to the user's.
void setUserData(const QString& folder);
} // namespace ProgramFolder
