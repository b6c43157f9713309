#include "ReminderText.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {
QString notText() {
    //: A reason that follows "Error: <file>:"; a small first letter, no full stop.
    return QCoreApplication::translate("ReminderText", "the file is not UTF-8 text");
}
} // namespace

Result<QStringList> remindersFromText(const QByteArray& bytes) {
    auto refuse = [](const QString& why) { return Error{Error::Kind::File, why}; };
    if (bytes.contains('\0'))
        return refuse(notText());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return refuse(notText());
    QStringList reminders;
    const QStringView all(text);
    qsizetype lineNumber = 0;
    for (qsizetype begin = 0; begin < all.size();) {
        qsizetype end = begin;
        while (end < all.size() && all[end] != QLatin1Char('\n') && all[end] != QLatin1Char('\r'))
            ++end;
        ++lineNumber;
        const QStringView line = all.sliced(begin, end - begin).trimmed();
        if (line.size() > kReminderLineLimit)
            //: A reason that follows "Error: <file>:"; a small first letter, no full stop. %1 is the line's number,
            //: %2 the most characters a reminder may have (10000); %L1 and %L2 write them in the desktop's digits.
            return refuse(QCoreApplication::translate(
                              "ReminderText", "line %1 is longer than %2 characters, the most a reminder may have")
                              .arg(lineNumber)
                              .arg(kReminderLineLimit));
        if (!line.isEmpty())
            reminders.append(line.toString());
        // CRLF is one line ending.
        begin =
            end + (end + 1 < all.size() && all[end] == QLatin1Char('\r') && all[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    return reminders;
}
