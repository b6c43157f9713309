/*
 * Doubles each single quote; text without any comes back unchanged.
 */
#include "ScrubSQL.h"

QString code::ScrubSQL(const QString& text) {
    if (!text.contains(QLatin1Char('\'')))
        return text;
    QString scrubbed = text;
    return scrubbed.replace(QLatin1Char('\''), QLatin1String("''"));
}
