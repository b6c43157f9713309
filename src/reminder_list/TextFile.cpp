#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Error notRegular() {
    //: A reason that follows "Error: <file>:"; a small first letter, no full stop. Said of a folder, a device or
    //: a pipe chosen as the file.
    return {Error::Kind::File, QCoreApplication::translate("TextFile", "not a regular file")};
}

Error tooLarge() {
    //: A reason that follows "Error: <file>:"; a small first letter, no full stop. %1 is the limit in megabytes
    //: (16); %L1 writes it in the desktop's digits.
    return {Error::Kind::File,
            QCoreApplication::translate("TextFile", "the file is larger than %1 MB, the most that can be imported")
                .arg(TextFile::kImportLimitBytes / (1024 * 1024))};
}

Error systemError(int error) {
    return {Error::Kind::File, QString::fromLocal8Bit(std::strerror(error))};
}

} // namespace

Result<QByteArray> TextFile::readForImport(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat kind {};
    // Opening a device can do something by itself; only a regular file is opened at all.
    if (::stat(path.constData(), &kind) != 0)
        return systemError(errno);
    if (!S_ISREG(kind.st_mode))
        return notRegular();
    // Non-blocking, and checked again once open, in case something else was put at the name meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    auto readOpened = [&]() -> Result<QByteArray> {
        if (::fstat(fd, &kind) != 0)
            return systemError(errno);
        if (!S_ISREG(kind.st_mode))
            return notRegular();
        if (kind.st_size > kImportLimitBytes)
            return tooLarge();
        QByteArray read;
        read.reserve(static_cast<qsizetype>(kind.st_size));
        char block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return systemError(errno);
            if (n == 0)
                return read;
            // The file may grow while it is read.
            if (read.size() + n > kImportLimitBytes)
                return tooLarge();
            read.append(block, n);
        }
    };
    Result<QByteArray> bytes = readOpened();
    ::close(fd);
    return bytes;
}

Result<void> TextFile::checkExportTarget(const QString& fileName) {
    struct stat there {};
    if (::stat(QFile::encodeName(fileName).constData(), &there) == 0 && !S_ISREG(there.st_mode))
        return notRegular();
    return {};
}
