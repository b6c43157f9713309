#pragma once

#include <QString>

// The folder that holds the program: the executable's folder, unless a test has set another.
namespace ProgramFolder {
QString path();

// Test seam: use this folder instead of the executable's; an empty path goes back to the executable's.
void set(const QString& folder);
} // namespace ProgramFolder
