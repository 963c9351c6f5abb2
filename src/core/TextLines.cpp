/*
 * Line ends are found by lineBreakLength alone, so splitLines and any caller walking text by hand
 * agree on where CR LF, LF and a lone CR break it; splitLinesCopy turns the views into owned
 * strings.
 */
#include "core/TextLines.h"

namespace core {

qsizetype lineBreakLength(QStringView text, qsizetype at) {
    if (at >= text.size()) return 0;
    if (text[at] == u'\n') return 1;
    if (text[at] != u'\r') return 0;
    // A CR directly followed by LF is one break of length 2; a CR at the end of the text is a
    // break of 1.
    return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

QList<QStringView> splitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype from = 0;
    for (qsizetype p = 0; p < text.size();) {
        const qsizetype br = lineBreakLength(text, p);
        if (br == 0) {
            ++p;
            continue;
        }
        lines.append(text.sliced(from, p - from));
        p += br;
        from = p;
    }
    // Text after the last break is the final line: "a\n" gives one line, "a\n\nb" gives three with
    // an empty middle one, and an empty text gives none.
    if (from < text.size()) lines.append(text.sliced(from));
    return lines;
}

QStringList splitLinesCopy(QStringView text) {
    QStringList out;
    const QList<QStringView> lines = splitLines(text);
    out.reserve(lines.size());
    for (QStringView l : lines)
        out.append(l.toString());
    return out;
}

} // namespace core
