#pragma once

#include <QString>

// The database file: its name, its schema and seed rows, and whether an existing file can be used.
class Connection;

namespace store {

inline constexpr auto kDatabaseFileName = "Kestrelvane.sqlite";

// True when the file is an SQLite database that can be read. An empty file, foreign bytes or a truncated
// database are not; the file is only read, never changed.
bool isReadableDatabase(const QString& file);

// Gives the settings row back, with a new file's values, when it is missing; inside the caller's
// transaction. A file whose row was lost would otherwise drop every setting silently.
bool ensureSettingsRow(Connection& connection);

// Why the file cannot serve as the program's database, in words for the user; empty when it can: it must be
// a readable SQLite database with every table and column the program reads. The file is only read.
QString unusableReason(const QString& file);

// Whether changes to the file can be stored at all: the file and its folder (where SQLite keeps its journal)
// must be writable. False on a read-only file, folder or filesystem.
bool isWritable(const QString& file);

// Creates the file with its tables, index and seed rows in one transaction. On any failure the partly
// made file is removed again and false is returned with the reason in error. Only for a file that does
// not exist yet.
bool createDatabase(const QString& file, QString* error);

} // namespace store
