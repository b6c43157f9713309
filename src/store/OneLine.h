#pragma once

#include <QString>

namespace store {
// A reminder text or category name is one line: each run of line breaks and tabs in typed or pasted text
// becomes a single space. Anything that splits lines (the export, the import) could not keep such a text
// whole.
QString oneLine(const QString& text);
} // namespace store
