#pragma once

#include <QString>

// The database file: its name, its schema and seed rows, and whether an existing file can be used.
namespace store {

inline constexpr auto kDatabaseFileName = "Kestrelvane.sqlite";

// True when the file is an SQLite database that can be read. An empty file, foreign bytes or a truncated
// database are not; the file is only read, never changed.
bool isReadableDatabase(const QString& file);

// Creates the file with its tables, index and seed rows in one transaction. On any failure the partly
// made file is removed again and false is returned with the reason in error. Only for a file that does
// not exist yet.
bool createDatabase(const QString& file, QString* error);

} // namespace store
