#pragma once

#include "Error.h"

#include <QString>

// The database file: its name, its schema and seed rows, and whether an existing file can be used.
class Connection;

namespace store {

inline constexpr auto kDatabaseFileName = "Kestrelvane.sqlite";

// True when there is nothing at the path to open, so a new database is to be made there: no file at all, or a
// regular file of zero bytes, which a start killed before SQLite wrote anything leaves behind and which holds
// nothing. A symbolic link is something, even one that points nowhere: the program never creates its database
// through a link.
bool needsCreating(const QString& file);

// True when the file is an SQLite database that can be read. An empty file, foreign bytes or a truncated
// database are not; the file is only read, never changed.
bool isReadableDatabase(const QString& file);

// Gives the settings row back, with a new file's values, when it is missing; inside the caller's
// transaction. A file whose row was lost would otherwise drop every setting silently.
Result<void> ensureSettingsRow(Connection& connection);

// Whether the file can serve as the program's database, and when not, why (Error::Kind::File, a sentence for the
// user): it must be a regular file (or a link to one that belongs to the user running the program) and a
// readable SQLite database with every table and column the program reads. The file is only read.
Result<void> checkUsable(const QString& file);

// Whether the database lets changes be stored, found by starting a write transaction that writes the file's
// header and rolling it back: the permissions of the file and its folder alone do not tell (a file in WAL mode
// is written in a read-only folder while its -wal and -shm files exist; root writes into read-only files).
// False only when the database says it cannot be written; a lock held by another program, which it does not
// wait for, says nothing about that and counts as writable.
bool isWritable(const QString& file);

// Makes the database whole or not at all: the tables, index and seed rows are committed in a file with a
// temporary name in the same folder (see kTemporaryFileEnding), which is then renamed to
// `file` in one step. A killed start leaves at most such a temporary file, never a half-made database, and
// the next creation removes it. A zero-byte file at `file` is replaced; anything else there (a database
// made meanwhile by another copy, a symbolic link) is never overwritten nor written through. A failure says why:
// the system's words (Error::Kind::File) or the database's.
Result<void> createDatabase(const QString& file);

// The name of a database being made, before it is renamed into place: the file's name and this ending,
// followed by six unique characters.
inline constexpr auto kTemporaryFileEnding = "-new-";

} // namespace store
