#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
QString usage() {
    //: Keep the command and its switches as they are.
    return QCoreApplication::translate("CommandLine", "Usage: kestrelvane [--help | --version]") + QLatin1Char('\n');
}

QString help() {
    //: Printed in a terminal: keep lines under 100 characters, the switches as they are and their descriptions in
    //: one column.
    return usage() + QLatin1Char('\n') +
           QCoreApplication::translate(
               "CommandLine",
               "Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.\n"
               "Without a switch it opens its window. Started again while a copy runs on the same database,\n"
               "it brings that copy's window forward instead of starting a second one.\n"
               "\n"
               "  --help     print this help and exit\n"
               "  --version  print the program's name and version and exit") +
           QLatin1Char('\n');
}

// The argument the parser could not take, as the user typed it: an unknown switch, a value given to a switch,
// or a word that is no switch at all.
QString firstRefused(const QStringList& arguments, const QStringList& known) {
    for (const QString& argument : arguments) {
        if (!known.contains(argument))
            return argument;
    }
    return arguments.isEmpty() ? QString() : arguments.first();
}
} // namespace

CommandLine::Reply CommandLine::reply(const QStringList& arguments) {
    const QCommandLineOption helpSwitch(QStringLiteral("help"));
    const QCommandLineOption versionSwitch(QStringLiteral("version"));
    QCommandLineParser parser;
    parser.addOption(helpSwitch);
    parser.addOption(versionSwitch);

    Reply reply;
    // QCommandLineParser takes the program's name first. An unknown argument is refused even beside a known
    // switch: a typing slip must not pass unnoticed.
    const QStringList known{QStringLiteral("--help"), QStringLiteral("--version")};
    const bool parsed = parser.parse(QStringList{QStringLiteral("kestrelvane")} + arguments);
    // "--" would end the switches and let the words after it through.
    if (!parsed || !parser.positionalArguments().isEmpty() || arguments.contains(QStringLiteral("--"))) {
        //: %1 is the argument as typed; keep the command's name before the colon.
        reply.err = QCoreApplication::translate("CommandLine", "kestrelvane: unknown argument '%1'")
                        .arg(firstRefused(arguments, known)) +
                    QLatin1Char('\n') + usage();
        reply.exitCode = 2;
        return reply;
    }
    if (parser.isSet(helpSwitch) && (!parser.isSet(versionSwitch) || arguments.first() == known.first()))
        reply.out = help();
    else if (parser.isSet(versionSwitch))
        reply.out = QStringLiteral("Kestrelvane %1\n").arg(QStringLiteral(KESTRELVANE_VERSION));
    else
        reply.run = true;
    return reply;
}
