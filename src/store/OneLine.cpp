#include "OneLine.h"

#include <QRegularExpression>

QString store::oneLine(const QString& text) {
    // \v and \f too, and the line and paragraph separators that some editors paste.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t\\v\\f\\x{0085}\\x{2028}\\x{2029}]+"));
    QString result = text;
    return result.replace(breaks, QStringLiteral(" "));
}
