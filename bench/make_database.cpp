// Makes a program folder's database for the start-up figures: category 1 with as many reminders as asked, the
// window's geometry at the designed size (as the bare window opens) and the interval.
//   make_database FILE REMINDERS [SECONDS]
#include "BenchSupport.h"
#include "store/Connection.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_database FILE REMINDERS [SECONDS]\n");
        return 2;
    }
    Result<void> made = makeBenchDatabase(args.at(1), args.at(2).toInt());
    if (made) {
        Connection c(args.at(1));
        const int seconds = args.size() > 3 ? args.at(3).toInt() : 60;
        made = c.exec(QStringLiteral("Update Settings Set MainTop=100, MainLeft=100, MainHeight=400, MainWidth=907, "
                                     "Seconds=?, LastCategory=1"),
                      {seconds});
    }
    if (!made) {
        std::fprintf(stderr, "make_database: %s\n", qPrintable(made.error().reason));
        return 1;
    }
    return 0;
}
