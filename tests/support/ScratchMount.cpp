/*
 * Mounts a size-limited tmpfs over a temporary directory, so tests can make a folder read-only or
 * full even as root. The constructor records why mounting failed, and each later operation returns
 * false while nothing is mounted. The destructor undoes the bind mounts made by bindFile before
 * the tmpfs itself.
 */
#include "ScratchMount.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <sys/mount.h>
#include <sys/statvfs.h>

using testsupport::ScratchMount;

ScratchMount::ScratchMount(qint64 bytes) : m_bytes(bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0) {
        m_mounted = true;
        return;
    }
    m_why = QStringLiteral("cannot mount a scratch filesystem here (%1); mounting needs root")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

ScratchMount::~ScratchMount() {
    // Bound files sit inside the tmpfs, so they are detached first, newest first because bindFile
    // prepends; MNT_DETACH lets the unmount proceed even while a file is held open.
    for (const QString& bound : m_bound)
        ::umount2(QFile::encodeName(bound).constData(), MNT_DETACH);
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString ScratchMount::filePath(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

bool ScratchMount::setReadOnly(bool readOnly) {
    const QByteArray options = "size=" + QByteArray::number(m_bytes);
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return m_mounted &&
           ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", flags, options.constData()) == 0;
}

bool ScratchMount::fill(qint64 leave) {
    struct statvfs fs {};
    if (!m_mounted || ::statvfs(QFile::encodeName(m_dir.path()).constData(), &fs) != 0)
        return false;
    // Free space counts the available blocks times the fragment size; 100 blocks of 4096 with
    // leave 8192 write 401408 bytes.
    qint64 free = static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize) - leave;
    QFile filler(filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(4096, 'x');
    while (free > 0) {
        const qint64 n = std::min<qint64>(free, block.size());
        // A short write means the filesystem filled before the count ran out; fill still returns
        // true.
        if (filler.write(block.constData(), n) != n)
            break; // full
        free -= n;
    }
    filler.close();
    return true;
}

bool ScratchMount::bindFile(const QString& source, const QString& name) {
    const QString target = filePath(name);
    QFile placeholder(target);
    // A bind mount needs an existing file as its target, so an empty placeholder is created first.
    if (!m_mounted || !placeholder.open(QIODevice::WriteOnly))
        return false;
    placeholder.close();
    if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                nullptr) != 0)
        return false;
    m_bound.prepend(target);
    return true;
}
