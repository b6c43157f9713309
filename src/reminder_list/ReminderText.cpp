#include "ReminderText.h"

#include <QStringDecoder>

Result<QStringList> remindersFromText(const QByteArray& bytes) {
    auto refuse = [](const QString& why) { return Error{Error::Kind::File, why}; };
    if (bytes.contains('\0'))
        return refuse(QStringLiteral("the file is not UTF-8 text"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return refuse(QStringLiteral("the file is not UTF-8 text"));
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
            return refuse(QStringLiteral("line %1 is longer than %2 characters, the most a reminder may have")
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
