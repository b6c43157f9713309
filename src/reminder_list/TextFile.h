#pragma once

#include "store/Error.h"

#include <QByteArray>
#include <QString>

// Reading a file the user named for import and checking a file the user named for export, so that what lies
// at the name (a FIFO, a device, a folder, a huge file) can neither hang the program, exhaust its memory nor
// be replaced by a regular file.
namespace TextFile {

// The largest file an import reads: far above any list of rules a person keeps, far below what could
// exhaust memory (the text is held a few times over while it is split and stored).
inline constexpr qint64 kImportLimitBytes = 16 * 1024 * 1024;

// The whole content of a regular file of at most kImportLimitBytes; when it is not one, why
// (Error::Kind::File: "not a regular file", the limit, or the system's words). Never waits: the kind of file is
// checked before it is opened, and it is opened non-blocking.
Result<QByteArray> readForImport(const QString& fileName);

// Whether an export may be written to fileName: not when something other than a regular file (a FIFO, a device,
// a folder, also through a link) is there, which writing would replace with a file (Error::Kind::File, "not a
// regular file"). Nothing or a regular file there is fine.
Result<void> checkExportTarget(const QString& fileName);

} // namespace TextFile
