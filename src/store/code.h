#pragma once

#include <QString>

namespace code {
// Where this run keeps its data: decided once by the application at start, before any window opens, and
// handed to every window that works on the database.
struct RunContext {
    // The database file, in the program's own folder or in the user's data folder for an installed copy; every
    // connection of the program is opened on it.
    QString fGlobalDB;
    // True when this run created the database file.
    bool FirstRun = false;
};
} // namespace code
