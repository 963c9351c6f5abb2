#pragma once

#include <QByteArrayView>
#include <QString>

namespace core {

// The one CP932 (Japanese Windows code page) decoding of the program, for whole files and
// single texts alike. It follows glibc's CP932 table, with every plain ASCII byte (below 0x80)
// kept as itself, the control bytes 0x1A, 0x1C and 0x7F included (ICU's windows-31j swaps them
// around), and one U+FFFD for each byte or pair the code page leaves undefined (0x80, 0xA0, 0xFD to 0xFF, and the holes among the
// pairs).
QString decodeCp932(QByteArrayView bytes);
// The same, appended to the text in place: a large file is never held twice as text.
void appendCp932(QString& text, QByteArrayView bytes);

// The first byte from `from` on that is not plain ASCII; the end when there is none. Most of
// any file is plain ASCII, so it is skipped eight bytes at a time.
qsizetype plainAsciiEnd(QByteArrayView bytes, qsizetype from);

// The CP932 code of one UTF-16 character as a 16-bit number (one byte codes below 0x100);
// 0 when the code page has no code for it.
quint16 cp932Code(char16_t c);

} // namespace core
