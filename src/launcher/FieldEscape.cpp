/*
 * Percent-codes the four characters that would break a quoted record field and decodes them again.
 * Because the percent sign is coded too, unescapeField(escapeField(s)) gives back s.
 */
#include "launcher/FieldEscape.h"

namespace launcher {

QString escapeField(const QString& text) {
    QString out;
    // The reserve is only a start; each coded character adds two more.
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'%':
            out += QStringLiteral("%25");
            break;
        case u'"':
            out += QStringLiteral("%22");
            break;
        case u'\r':
            out += QStringLiteral("%0D");
            break;
        case u'\n':
            out += QStringLiteral("%0A");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescapeField(const QString& text) {
    // Text with no percent sign cannot hold a code, so it is returned as it is.
    if (!text.contains(u'%')) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Near the end the view is shorter than three characters and matches no code. Only these
        // four exact uppercase codes decode, so "a%2522" reads back as "a%22".
        const QStringView code = QStringView(text).mid(i, 3);
        const char16_t c = code == u"%25"   ? u'%'
                           : code == u"%22" ? u'"'
                           : code == u"%0D" ? u'\r'
                           : code == u"%0A" ? u'\n'
                                            : 0;
        if (c) {
            out += QChar(c);
            // Skips the two characters of the code just taken.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace launcher
