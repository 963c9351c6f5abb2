#pragma once

#include <QString>
#include <QStringView>

namespace core {

// A text read from a file is kept whole, however long, but what is shown of it is cut: a
// caption, a menu item or a line of the balloon or of the chat window holds 200 characters of
// it at the most, and a file name 64. A name of megabytes would otherwise freeze the window
// while it is laid out and take hundreds of megabytes.
inline constexpr qsizetype MaxShownText = 200;
inline constexpr qsizetype MaxTextInFileName = 64;

// The first `max` characters, never half a surrogate pair.
QString cutText(QStringView text, qsizetype max);
// The part of a text from a file that may stand in a caption, a menu item or a line.
inline QString shownText(QStringView text) { return cutText(text, MaxShownText); }

} // namespace core
