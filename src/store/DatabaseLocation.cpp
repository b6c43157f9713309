#include "DatabaseLocation.h"

#include "store/DatabaseFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
// Asked by making a file and removing it again rather than by reading permissions: root passes every permission
// check but still cannot write to a read-only mount, and ACLs, immutable folders and network shares that map users
// are not in the mode bits at all. Making the database file is what has to work, so that is what is tried. On Linux
// QTemporaryFile makes the file without a name until one is asked for, so not even a crash leaves it behind. It runs
// only while there is no database beside a program that is not installed, so a usual start never touches the folder.
bool canMakeFilesIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".Kestrelvane-probe-XXXXXX")));
    return probe.open();
}
} // namespace

bool DatabaseLocation::isInstalled(const QString& programFolder) {
    // The installation's own data folder, where the user guide goes, marks the prefix as ours: a `bin` of its own
    // (~/bin, a copy unpacked into some tool's tree) is not an installation of this program.
    const QDir bin(QDir::cleanPath(programFolder));
    return bin.dirName() == QLatin1String("bin") &&
           QFileInfo(bin.filePath(QStringLiteral("../share/kestrelvane"))).isDir();
}

QString DatabaseLocation::folder(const QString& programFolder, const QString& perUserFolder) {
    // A file beside the program wins even over a file in the per-user folder: a copy of the program in a folder of
    // its own (a build tree, a copy on a stick) keeps to its own data and never reaches into that of an installed
    // copy, and a database made beside an installed program before it kept its data per user is not lost.
    const bool fileBeside =
        QFileInfo::exists(QDir(programFolder).filePath(QString::fromLatin1(store::kDatabaseFileName)));
    if (fileBeside || (!isInstalled(programFolder) && canMakeFilesIn(programFolder)))
        return programFolder;
    QDir().mkpath(perUserFolder);
    return perUserFolder;
}
