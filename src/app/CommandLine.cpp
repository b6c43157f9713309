#include "CommandLine.h"

namespace {
const QString kUsage = QStringLiteral("Usage: kestrelvane [--help | --version]\n");

QString help() {
    return kUsage + QStringLiteral(
                        "\n"
                        "Keeps your trading rules in categories and speaks the switched-on ones aloud at an interval.\n"
                        "Without a switch it opens its window. Started again while a copy runs on the same database,\n"
                        "it brings that copy's window forward instead of starting a second one.\n"
                        "\n"
                        "  --help     print this help and exit\n"
                        "  --version  print the program's name and version and exit\n");
}
} // namespace

CommandLine::Reply CommandLine::reply(const QStringList& arguments) {
    Reply reply;
    // An unknown argument is refused even beside a known switch: a typing slip must not pass unnoticed.
    for (const QString& argument : arguments) {
        if (argument != QLatin1String("--help") && argument != QLatin1String("--version")) {
            reply.err = QStringLiteral("kestrelvane: unknown argument '%1'\n").arg(argument) + kUsage;
            reply.exitCode = 2;
            return reply;
        }
    }
    if (arguments.isEmpty())
        reply.run = true;
    else if (arguments.first() == QLatin1String("--help"))
        reply.out = help();
    else
        reply.out = QStringLiteral("Kestrelvane %1\n").arg(QStringLiteral(KESTRELVANE_VERSION));
    return reply;
}
