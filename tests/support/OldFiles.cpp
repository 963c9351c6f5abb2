/*
 * Encodes text as CP932: codes above 0xFF become two bytes, high byte first; others become one
 * byte.
 */
#include "OldFiles.h"

#include "core/Cp932.h"

QByteArray toCp932(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const quint16 code = core::cp932Code(c.unicode());
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}
