#pragma once

#include <QString>

namespace launcher {

// The launcher's record files have no escape of their own: a double quote would end a quoted
// field early, and the record writer would have to put another character in its place, so a
// path or name holding one would not read back as it was. The few characters that would break a
// record go in as percent codes, and the percent sign too, so that every code read back is one we
// wrote: '"' "%22", '%' "%25", CR "%0D", LF "%0A".
QString escapeField(const QString& text);
QString unescapeField(const QString& text);

} // namespace launcher
