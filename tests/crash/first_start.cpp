// Makes new databases one after another, as a first start does, until it is killed: tst_first_start kills it
// and looks at what each kill left. For each database it writes "doing <n>" before it begins and "made <n>" once
// createDatabase has returned; database n is <folder>/<n>/Kestrelvane.sqlite. Its own failures go to stderr on
// lines that begin "first_start: ", since Qt may write notices there too (on a locale that is not UTF-8).
#include "store/DatabaseFile.h"

#include <csignal>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <sys/prctl.h>

int main(int argc, char** argv) {
    // Dies with the test that started it, should the test itself be killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "first_start: usage: first_start FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    for (int n = 0;; ++n) {
        const QString sub = QString::number(n);
        if (!folder.mkpath(sub)) {
            std::fprintf(stderr, "first_start: failed %d: cannot make the folder\n", n);
            return 1;
        }
        std::printf("doing %d\n", n);
        std::fflush(stdout);
        if (const Result<void> made = store::createDatabase(
                QDir(folder.filePath(sub)).filePath(QString::fromLatin1(store::kDatabaseFileName)));
            !made) {
            std::fprintf(stderr, "first_start: failed %d: %s\n", n, qPrintable(made.error().reason));
            return 1;
        }
        std::printf("made %d\n", n);
        std::fflush(stdout);
    }
}
