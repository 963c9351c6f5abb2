/*
 * Cuts shown text to a length without splitting a surrogate pair.
 */
#include "core/ShownText.h"

namespace core {

QString cutText(QStringView text, qsizetype max) {
    if (text.size() <= max) return text.toString();
    QStringView cut = text.left(max);
    // A high surrogate at the end would lose its partner, so with max 200 only 199 characters are
    // kept.
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    return cut.toString();
}

} // namespace core
