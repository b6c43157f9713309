#pragma once

#include <QString>

namespace code {
// The text made safe to stand between single quotes in SQL: every single quote doubled. The program binds
// its values instead; this stays for anything that must build such a literal.
QString ScrubSQL(const QString& text);
} // namespace code
