#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString notRegular() {
    //: A reason that follows "Error: <file>:"; a small first letter, no full stop. Said of a folder, a device or
    //: a pipe chosen as the file.
    return QCoreApplication::translate("TextFile", "not a regular file");
}

QString tooLarge() {
    //: A reason that follows "Error: <file>:"; a small first letter, no full stop. %1 is the limit in megabytes
    //: (16); %L1 writes it in the desktop's digits.
    return QCoreApplication::translate("TextFile", "the file is larger than %1 MB, the most that can be imported")
        .arg(TextFile::kImportLimitBytes / (1024 * 1024));
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::optional<QByteArray> TextFile::readForImport(const QString& fileName, QString* error) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat kind {};
    // Opening a device can do something by itself; only a regular file is opened at all.
    if (::stat(path.constData(), &kind) != 0) {
        *error = systemError(errno);
        return std::nullopt;
    }
    if (!S_ISREG(kind.st_mode)) {
        *error = notRegular();
        return std::nullopt;
    }
    // Non-blocking, and checked again once open, in case something else was put at the name meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = systemError(errno);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &kind) != 0) {
        *error = systemError(errno);
    } else if (!S_ISREG(kind.st_mode)) {
        *error = notRegular();
    } else if (kind.st_size > kImportLimitBytes) {
        *error = tooLarge();
    } else {
        QByteArray read;
        read.reserve(static_cast<qsizetype>(kind.st_size));
        char block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *error = systemError(errno);
                break;
            }
            if (n == 0) {
                bytes = std::move(read);
                break;
            }
            // The file may grow while it is read.
            if (read.size() + n > kImportLimitBytes) {
                *error = tooLarge();
                break;
            }
            read.append(block, n);
        }
    }
    ::close(fd);
    return bytes;
}

QString TextFile::exportProblem(const QString& fileName) {
    struct stat there {};
    if (::stat(QFile::encodeName(fileName).constData(), &there) == 0 && !S_ISREG(there.st_mode))
        return notRegular();
    return {};
}
