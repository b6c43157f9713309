#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A small filesystem of its own (tmpfs) for a test: one that can be made read-only or filled up, which
// file permissions cannot do for root. Mounting needs root; where it is not allowed, isMounted() is false
// and why() says why, for the test to skip with.
class ScratchMount {
public:
    explicit ScratchMount(qint64 bytes = 512 * 1024);
    ~ScratchMount();
    Q_DISABLE_COPY_MOVE(ScratchMount)

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const;
    // Remounts the filesystem read-only, or writable again.
    bool setReadOnly(bool readOnly);
    // Fills the free space with a file of its own, leaving about `leave` bytes free.
    bool fill(qint64 leave = 0);
    // Shows the file `source` (of another filesystem) here as `name`, by a bind mount that stays writable
    // when this filesystem is made read-only: a file that can be written in a folder that cannot.
    bool bindFile(const QString& source, const QString& name);

private:
    QTemporaryDir m_dir;
    qint64 m_bytes;
    bool m_mounted = false;
    QStringList m_bound;
    QString m_why;
};

} // namespace testsupport
