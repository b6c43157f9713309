#pragma once

#include <QString>

// Which folder holds the database file: the program's own, as a copy that carries its data with it, unless the
// program is an installed one (or sits where files cannot be made), in which case the user's data folder.
namespace DatabaseLocation {

// True when the program folder is the `bin` of a prefix that an installation of Kestrelvane filled, that is one
// that also holds `share/kestrelvane`: a system or per-user install, as opposed to a build tree or a copy in a
// folder of its own.
bool isInstalled(const QString& programFolder);

// The folder for Kestrelvane.sqlite. A file beside the program is always used, so that nobody loses a database by
// installing. Without one, an installed program keeps its data in the per-user folder (QStandardPaths::
// AppDataLocation, from the caller) even where it could write its own folder: a prefix's `bin` holds programs, not
// data. Any other program makes the file beside itself when its folder lets a file be made, and otherwise falls
// back to the per-user folder too. The per-user folder is created first when missing; one that cannot be created
// is still returned, so that the caller's check of the folder reports it to the user.
QString folder(const QString& programFolder, const QString& perUserFolder);

} // namespace DatabaseLocation
