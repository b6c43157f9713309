#pragma once

#include <QString>
#include <QStringList>

// The program's command line: two switches that answer on the terminal, and nothing else. It is read before
// the toolkit starts, so that the switches work where no display can be reached.
namespace CommandLine {

struct Reply {
    // True when the program is to start as usual; the texts and the status are then empty and 0.
    bool run = false;
    QString out;
    QString err;
    int exitCode = 0;
};

// What the arguments after the program's own name ask for.
Reply reply(const QStringList& arguments);

} // namespace CommandLine
