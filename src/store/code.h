#pragma once

#include <QString>

// The few values that more than one window needs, one instance each for the whole run.
namespace code {
// The folder the database file lies in: the program's own, or the user's data folder for an installed copy.
inline QString AppDataFolder;
// The database file; every connection of the program is opened on it.
inline QString fGlobalDB;
// True for the whole run when this run created the database file.
inline bool FirstRun = false;
} // namespace code
