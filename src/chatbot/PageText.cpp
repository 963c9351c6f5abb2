#include "chatbot/PageText.h"

#include "core/Cp932.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace chatbot {
namespace {

// Where a page declares its charset, it does so in its head; past that, a "charset=" is text.
constexpr qsizetype MetaScanBytes = 4096;

QString charsetName(QByteArray name) {
    name = name.trimmed().toLower();
    if (name == "utf-8" || name == "utf8") return QStringLiteral("UTF-8");
    if (name == "shift_jis" || name == "shift-jis" || name == "sjis" || name == "x-sjis" || name == "windows-31j" ||
        name == "cp932" || name == "ms932" || name == "ms_kanji" || name == "csshiftjis")
        return QStringLiteral("CP932");
    if (name == "euc-jp" || name == "eucjp" || name == "x-euc-jp" || name == "cseucpkdfmtjapanese")
        return QStringLiteral("EUC-JP");
    return {};
}

QString metaCharset(const QByteArray& body) {
    static const QRegularExpression meta(QStringLiteral(R"(<meta\b[^>]*?charset\s*=\s*["']?\s*([A-Za-z0-9_\-]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(body.left(MetaScanBytes));
    const QRegularExpressionMatch m = meta.match(head);
    return m.hasMatch() ? charsetName(m.captured(1).toLatin1()) : QString();
}

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

// EUC-JP's two-byte codes are JIS X 0208 rows and cells, as are Shift_JIS's: each is moved to
// its Shift_JIS code and read by the one CP932 table. Half-width katakana (0x8E) are single
// bytes there; the supplementary kanji of JIS X 0212 (0x8F) have no place and read as U+FFFD.
QString decodeEucJp(QByteArrayView bytes) {
    QByteArray sjis;
    sjis.reserve(bytes.size());
    QString text;
    const auto flush = [&] {
        core::appendCp932(text, sjis);
        sjis.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<quint8>(bytes[i]);
        const auto next = [&](qsizetype k) { return i + k < bytes.size() ? static_cast<quint8>(bytes[i + k]) : 0; };
        if (b < 0x80) {
            sjis += static_cast<char>(b);
        } else if (b == 0x8E && next(1) >= 0xA1 && next(1) <= 0xDF) {
            sjis += static_cast<char>(next(1));
            ++i;
        } else if (b == 0x8F && next(1) >= 0xA1 && next(2) >= 0xA1) {
            flush();
            text += QChar(0xFFFD);
            i += 2;
        } else if (b >= 0xA1 && b <= 0xFE && next(1) >= 0xA1 && next(1) <= 0xFE) {
            const int j1 = b - 0x80;
            const int j2 = next(1) - 0x80;
            const int s1 = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0);
            const int s2 = j2 + ((j1 & 1) ? (j2 >= 0x60 ? 0x20 : 0x1F) : 0x7E);
            sjis += static_cast<char>(s1);
            sjis += static_cast<char>(s2);
            ++i;
        } else {
            flush();
            text += QChar(0xFFFD);
        }
    }
    flush();
    return text;
}

// Whether every byte past plain ASCII belongs to an EUC-JP code: a lead byte and its trail from
// 0xA1 to 0xFE, a half-width katakana after 0x8E, a supplementary kanji after 0x8F. Japanese
// text in Shift_JIS cannot pass: its kana and punctuation begin with 0x81 to 0x83.
bool validEucJp(QByteArrayView bytes) {
    const auto at = [&](qsizetype i) { return i < bytes.size() ? static_cast<quint8>(bytes[i]) : 0; };
    const auto high = [](quint8 b) { return b >= 0xA1 && b <= 0xFE; };
    for (qsizetype i = core::plainAsciiEnd(bytes, 0); i < bytes.size(); i = core::plainAsciiEnd(bytes, i)) {
        const quint8 b = at(i);
        if (b == 0x8E && at(i + 1) >= 0xA1 && at(i + 1) <= 0xDF)
            i += 2;
        else if (b == 0x8F && high(at(i + 1)) && high(at(i + 2)))
            i += 3;
        else if (high(b) && high(at(i + 1)))
            i += 2;
        else
            return false;
    }
    return true;
}

QString decodeAs(const QString& charset, QByteArrayView bytes) {
    if (charset == QStringLiteral("UTF-8")) return QString::fromUtf8(bytes);
    if (charset == QStringLiteral("EUC-JP")) return decodeEucJp(bytes);
    return core::decodeCp932(bytes);
}

} // namespace

QString pageCharset(QByteArrayView declaration) {
    static const QRegularExpression param(QStringLiteral(R"(charset\s*=\s*["']?\s*([A-Za-z0-9_\-]+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = param.match(QString::fromLatin1(declaration));
    return m.hasMatch() ? charsetName(m.captured(1).toLatin1()) : QString();
}

QString decodePage(const QByteArray& body, QStringView contentType) {
    static const QByteArray bom("\xEF\xBB\xBF");
    if (body.startsWith(bom)) return QString::fromUtf8(QByteArrayView(body).sliced(bom.size()));
    QString charset = pageCharset(contentType.toLatin1());
    if (charset.isEmpty()) charset = metaCharset(body);
    if (!charset.isEmpty()) return decodeAs(charset, body);
    if (std::optional<QString> text = strictUtf8(body)) return *std::move(text);
    if (validEucJp(body)) return decodeEucJp(body);
    return core::decodeCp932(body);
}

} // namespace chatbot
