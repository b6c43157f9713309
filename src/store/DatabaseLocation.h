#pragma once

#include <QString>

// Which folder holds the database file: the program's own, as a copy that carries its data with it, unless the
// program sits where files cannot be made (an installed program), in which case the user's data folder.
namespace DatabaseLocation {

// The folder for Kestrelvane.sqlite. A file beside the program is used; without one, it is made there when the
// program's folder lets a file be made. Otherwise the per-user folder (QStandardPaths::AppDataLocation, from the
// caller) is returned, created first when missing. A per-user folder that cannot be created is still returned, so
// that the caller's check of the folder reports it to the user.
QString folder(const QString& programFolder, const QString& perUserFolder);

} // namespace DatabaseLocation
