// Where the database lives: beside the program wherever that folder holds the file, or can make it and is not an
// installed program's `bin`; otherwise in the user's data folder. For every mix of an installed or own program
// folder, a file beside the program, a file in the per-user folder and a program folder that can or cannot be
// written; and which folders count as an installation.
#include "store/DatabaseFile.h"
#include "store/DatabaseLocation.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <unistd.h>

using testsupport::readFile;

namespace {
const QString databaseName = QString::fromLatin1(store::kDatabaseFileName);

QStringList entries(const QString& folder) {
    // Hidden entries too: a probe file left behind would start with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A program folder and a per-user data folder (missing until something makes it), in a temporary folder of their
// own. The program folder is either a folder of its own or the `bin` of an installed prefix. It can be sealed so that
// no file can be made in it, by root as well: permission bits do not stop root, so as root the program folder is a
// small tmpfs of its own that is remounted read-only.
struct Folders {
    QTemporaryDir root;
    QString program;
    QString perUser = root.filePath(QStringLiteral("home/.local/share/Kestrelvane"));

    explicit Folders(bool installed)
        : program(root.filePath(installed ? QStringLiteral("prefix/bin") : QStringLiteral("program"))),
          m_installed(installed) {}
    ~Folders() { unseal(); }
    Q_DISABLE_COPY_MOVE(Folders)

    bool makeProgramFolder() {
        return root.isValid() && QDir().mkpath(program) &&
               (!m_installed || QDir().mkpath(root.filePath(QStringLiteral("prefix/share/kestrelvane"))));
    }

    // Called before the program folder is filled. Empty on success, else why it cannot be sealed later.
    QString prepareSeal() {
        if (geteuid() == 0) {
            if (mount("tmpfs", QFile::encodeName(program).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
                return QStringLiteral("as root a read-only program folder needs a tmpfs mount, which failed: ") +
                       QString::fromLocal8Bit(std::strerror(errno));
            m_mounted = true;
        }
        return {};
    }

    // Empty on success, else why the program folder could not be made unwritable.
    QString seal() {
        if (m_mounted) {
            if (mount("tmpfs", QFile::encodeName(program).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return QStringLiteral("remounting the program folder read-only failed: ") +
                       QString::fromLocal8Bit(std::strerror(errno));
        } else {
            m_chmodded = QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            if (!m_chmodded)
                return QStringLiteral("the program folder's permissions could not be changed");
        }
        QFile check(QDir(program).filePath(QStringLiteral("check")));
        if (check.open(QIODevice::WriteOnly)) {
            check.remove();
            return QStringLiteral("the program folder can still be written once sealed (a process that passes "
                                  "permission checks without being root?)");
        }
        return {};
    }

private:
    void unseal() {
        if (m_mounted)
            umount2(QFile::encodeName(program).constData(), MNT_DETACH);
        if (m_chmodded)
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_mounted = m_chmodded = false;
    }

    bool m_installed;
    bool m_mounted = false;
    bool m_chmodded = false;
};
} // namespace

class TestLocation : public QObject {
    Q_OBJECT

private slots:
    void chosenFolder_data();
    void chosenFolder();
    void perUserFolderThatCannotBeMade();
    void installedLayout_data();
    void installedLayout();
};

void TestLocation::chosenFolder_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fileBeside");
    QTest::addColumn<bool>("perUserFile");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("inProgramFolder");

    // A program folder of its own that holds the file or can make it keeps the database, as a copy that carries
    // its data.
    QTest::newRow("own, writable: file beside") << false << true << false << true << true;
    QTest::newRow("own, writable: file beside and per-user") << false << true << true << true << true;
    QTest::newRow("own, writable: no file yet") << false << false << false << true << true;
    QTest::newRow("own, writable: per-user file only") << false << false << true << true << true;
    // A file beside a program that cannot write there is still the user's data.
    QTest::newRow("own, read-only: file beside") << false << true << false << false << true;
    QTest::newRow("own, read-only: file beside and per-user") << false << true << true << false << true;
    // Where no file can be made: the per-user folder, made on the first start and found again on the next.
    QTest::newRow("own, read-only: no file yet") << false << false << false << false << false;
    QTest::newRow("own, read-only: per-user file only") << false << false << true << false << false;
    // An installed program keeps its data per user, even in a prefix it may write (~/.local)...
    QTest::newRow("installed, writable: no file yet") << true << false << false << true << false;
    QTest::newRow("installed, writable: per-user file only") << true << false << true << true << false;
    QTest::newRow("installed, read-only: no file yet") << true << false << false << false << false;
    QTest::newRow("installed, read-only: per-user file only") << true << false << true << false << false;
    // ... but a database that an earlier version made beside it stays in use.
    QTest::newRow("installed, writable: file beside") << true << true << false << true << true;
    QTest::newRow("installed, writable: file beside and per-user") << true << true << true << true << true;
    QTest::newRow("installed, read-only: file beside") << true << true << false << false << true;
    QTest::newRow("installed, read-only: file beside and per-user") << true << true << true << false << true;
}

void TestLocation::chosenFolder() {
    QFETCH(bool, installed);
    QFETCH(bool, fileBeside);
    QFETCH(bool, perUserFile);
    QFETCH(bool, programWritable);
    QFETCH(bool, inProgramFolder);

    Folders folders(installed);
    QVERIFY(folders.makeProgramFolder());
    if (!programWritable) {
        const QString whyNot = folders.prepareSeal();
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }
    const QString besideFile = QDir(folders.program).filePath(databaseName);
    const QString perUserDatabase = QDir(folders.perUser).filePath(databaseName);
    if (fileBeside)
        QVERIFY(writeFile(besideFile, "beside the program"));
    if (perUserFile) {
        QVERIFY(QDir().mkpath(folders.perUser));
        QVERIFY(writeFile(perUserDatabase, "per user"));
    }
    if (!programWritable) {
        const QString whyNotSealed = folders.seal();
        if (!whyNotSealed.isEmpty())
            QSKIP(qPrintable(whyNotSealed));
    }
    const QStringList programEntries = entries(folders.program);

    QCOMPARE(DatabaseLocation::folder(folders.program, folders.perUser),
             inProgramFolder ? folders.program : folders.perUser);

    // Choosing makes no database and leaves no probe behind; existing files are only looked at.
    QCOMPARE(entries(folders.program), programEntries);
    QCOMPARE(QFileInfo::exists(perUserDatabase), perUserFile);
    if (fileBeside)
        QCOMPARE(readFile(besideFile), QByteArray("beside the program"));
    if (perUserFile)
        QCOMPARE(readFile(perUserDatabase), QByteArray("per user"));
    // The per-user folder is made where the database is to be created in it, and nowhere else.
    QCOMPARE(QFileInfo(folders.perUser).isDir(), perUserFile || !inProgramFolder);
}

void TestLocation::perUserFolderThatCannotBeMade() {
    Folders folders(false);
    QVERIFY(folders.makeProgramFolder());
    QString whyNot = folders.prepareSeal();
    if (whyNot.isEmpty())
        whyNot = folders.seal();
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    // A file where a folder on the way should be stops the folder being made, for root too.
    const QString blocker = folders.root.filePath(QStringLiteral("home"));
    QVERIFY(writeFile(blocker, "a file, not a folder"));

    // Still the per-user folder, not the program folder where the database could not be made: the caller's check
    // of the folder then tells the user that it cannot be reached.
    QCOMPARE(DatabaseLocation::folder(folders.program, folders.perUser), folders.perUser);
    QVERIFY(!QFileInfo::exists(folders.perUser));
}

void TestLocation::installedLayout_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("dataFolder"); // made beside the program's folder; none when empty
    QTest::addColumn<bool>("installed");

    QTest::newRow("bin of a prefix with share/kestrelvane") << "usr/bin"
                                                            << "usr/share/kestrelvane" << true;
    QTest::newRow("named with a closing slash") << "usr/local/bin/"
                                                << "usr/local/share/kestrelvane" << true;
    QTest::newRow("bin of a prefix without share/kestrelvane") << "home/user/bin"
                                                               << "" << false;
    QTest::newRow("bin of a prefix with another program's data") << "opt/bin"
                                                                 << "opt/share/other" << false;
    QTest::newRow("another folder beside share/kestrelvane") << "usr/games"
                                                             << "usr/share/kestrelvane" << false;
    QTest::newRow("a build tree") << "build/src"
                                  << "" << false;
}

void TestLocation::installedLayout() {
    QFETCH(QString, program);
    QFETCH(QString, dataFolder);
    QFETCH(bool, installed);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programFolder = root.filePath(program);
    QVERIFY(QDir().mkpath(programFolder));
    if (!dataFolder.isEmpty())
        QVERIFY(QDir().mkpath(root.filePath(dataFolder)));
    const QString perUser = root.filePath(QStringLiteral("home/.local/share/Kestrelvane"));

    QCOMPARE(DatabaseLocation::isInstalled(programFolder), installed);
    // Every folder here can be written and holds no database yet, so only the layout decides.
    QCOMPARE(QDir::cleanPath(DatabaseLocation::folder(programFolder, perUser)),
             QDir::cleanPath(installed ? perUser : programFolder));
}

KESTRELVANE_TEST_MAIN(TestLocation)
#include "tst_location.moc"
