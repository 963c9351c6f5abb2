#include "core/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace core {
namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

// The end of the line that starts at `from`, past its CR LF, CR or LF.
qsizetype lineEnd(QByteArrayView bytes, qsizetype from) {
    qsizetype p = from;
    while (p < bytes.size() && bytes[p] != '\r' && bytes[p] != '\n')
        ++p;
    if (p < bytes.size() && bytes[p] == '\r') ++p;
    if (p < bytes.size() && bytes[p] == '\n') ++p;
    return p;
}

// Eight bytes at a time: whether a word of the bytes is plain ASCII with none of the given few
// bytes (the ASCII bytes CP932 maps elsewhere: it swaps some control codes).
constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
bool plainWord(std::uint64_t word, const std::vector<uchar>& apart) {
    if (word & Highs) return false;
    return std::none_of(apart.begin(), apart.end(), [word](uchar b) {
        const std::uint64_t x = word ^ (Ones * b);
        return ((x - Ones) & ~x & Highs) != 0;
    });
}

// The bytes that read alike in both encodings: the part of ASCII that CP932 maps to itself. A
// line of them alone may join a run of either kind.
class Neutral {
public:
    Neutral() {
        QByteArray ascii(0x80, Qt::Uninitialized);
        for (int b = 0; b < 0x80; ++b)
            ascii[b] = static_cast<char>(b);
        const QString decoded = QStringDecoder("windows-31j")(ascii);
        for (int b = 0; b < 0x80; ++b) {
            same_[static_cast<size_t>(b)] = decoded.size() == 0x80 && decoded[b].unicode() == b;
            if (!same_[static_cast<size_t>(b)]) apart_.push_back(static_cast<uchar>(b));
        }
    }
    // The first byte from `from` on that is not neutral; the end when there is none.
    qsizetype next(QByteArrayView bytes, qsizetype from) const {
        const auto* const d = reinterpret_cast<const uchar*>(bytes.data());
        const qsizetype n = bytes.size();
        if (apart_.size() <= 4)
            for (std::uint64_t word; from + 8 <= n; from += 8) {
                std::memcpy(&word, d + from, 8);
                if (!plainWord(word, apart_)) break;
            }
        while (from < n && same_[d[from]])
            ++from;
        return from;
    }

private:
    std::array<bool, 0x100> same_{};
    std::vector<uchar> apart_;
};

enum class Encoding { Either, Utf8, Cp932 };

// CP932 by table: the code page's converter is slow on a large file, so every single byte and
// every lead and trail pair is decoded by the converter once, and bytes that hold only what it
// decoded cleanly are looked up. Anything else (a byte with no character, a pair with no
// mapping, a lead byte at the end) is left to the converter itself, which has the last word.
class Cp932Table {
public:
    Cp932Table() {
        QStringDecoder cp932("windows-31j");
        // The bytes that stand alone: ASCII and the half-width katakana.
        QByteArray singles;
        for (int b = 0; b < 0x100; ++b)
            if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) singles += static_cast<char>(b);
        const QString one = cp932(singles);
        if (one.size() != singles.size()) return;
        for (qsizetype i = 0; i < singles.size(); ++i)
            single_[static_cast<uchar>(singles[i])] = one[i].unicode();
        for (int b = 0; b < 0x80; ++b)
            if (single_[static_cast<size_t>(b)] != b) apart_.push_back(static_cast<uchar>(b));
        plainWords_ = apart_.size() <= 4;
        // Every pair, a line feed after each, so that a pair the converter does not take can
        // not run into the next.
        QByteArray pairs;
        for (int lead = 0x80; lead < 0x100; ++lead)
            if (isLead(lead))
                for (int trail = 0x40; trail <= 0xFC; ++trail)
                    if (trail != 0x7F) {
                        pairs += static_cast<char>(lead);
                        pairs += static_cast<char>(trail);
                        pairs += '\n';
                    }
        cp932.resetState();
        const QString two = cp932(pairs);
        const QList<QStringView> each = QStringView(two).split(u'\n');
        if (each.size() != pairs.size() / 3 + 1) return;
        qsizetype k = 0;
        for (int lead = 0x80; lead < 0x100; ++lead)
            if (isLead(lead))
                for (int trail = 0x40; trail <= 0xFC; ++trail)
                    if (trail != 0x7F) {
                        const QStringView c = each[k++];
                        if (c.size() == 1 && c[0] != QChar::ReplacementCharacter && c[0] != u'\x1A')
                            pair_[static_cast<size_t>(leadIndex(lead) * 0x100 + trail)] = c[0].unicode();
                    }
        ready_ = true;
    }

    // Appends the bytes decoded; false, with the text as it was, for bytes the table does not
    // know.
    bool append(QString& text, QByteArrayView bytes) const {
        if (!ready_) return false;
        const qsizetype had = text.size();
        text.resize(had + bytes.size());
        char16_t* const begin = reinterpret_cast<char16_t*>(text.data()) + had;
        char16_t* out = begin;
        const auto* p = reinterpret_cast<const uchar*>(bytes.data());
        const auto* const end = p + bytes.size();
        while (p < end) {
            // Most of a file is plain ASCII: eight bytes at a time while it lasts.
            if (plainWords_ && end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                if (plainWord(word, apart_)) {
                    for (int k = 0; k < 8; ++k)
                        out[k] = p[k];
                    out += 8;
                    p += 8;
                    continue;
                }
            }
            const char16_t c = single_[*p];
            if (c != None) {
                *out++ = c;
                ++p;
                continue;
            }
            if (!isLead(*p) || p + 1 == end) break;
            const char16_t d = pair_[static_cast<size_t>(leadIndex(*p) * 0x100 + p[1])];
            if (d == None) break;
            *out++ = d;
            p += 2;
        }
        if (p < end) {
            text.truncate(had);
            return false;
        }
        text.truncate(had + (out - begin));
        return true;
    }

private:
    static constexpr char16_t None = 0xFFFF; // the code page maps nothing there
    static bool isLead(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
    static int leadIndex(int b) { return b <= 0x9F ? b - 0x81 : b - 0xE0 + 0x1F; }

    bool ready_ = false;
    std::vector<uchar> apart_; // the ASCII bytes the code page maps elsewhere
    bool plainWords_ = false;
    std::array<char16_t, 0x100> single_ = filled<0x100>();
    std::array<char16_t, 60 * 0x100> pair_ = filled<60 * 0x100>();

    template <size_t N>
    static std::array<char16_t, N> filled() {
        std::array<char16_t, N> a;
        a.fill(None);
        return a;
    }
};

// Appends the bytes, decoded, to the text, in place: a large file is never held twice as text.
void appendDecoded(QString& text, Encoding encoding, QByteArrayView bytes) {
    if (encoding == Encoding::Cp932) {
        static const Cp932Table table;
        if (table.append(text, bytes)) return;
    }
    // ConvertInitialBom: a line that starts with U+FEFF keeps it; only the file's own mark goes.
    QStringDecoder decoder = encoding == Encoding::Cp932
                                 ? QStringDecoder("windows-31j")
                                 : QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                           QStringDecoder::Flag::ConvertInitialBom);
    const qsizetype had = text.size();
    text.resize(had + decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(text.data() + had, bytes);
    text.truncate(end - text.constData());
}

// The text of bytes that hold whole lines, appended: each line is decoded as UTF-8 when it is
// valid UTF-8 and as CP932 otherwise.
void appendFileText(QString& text, QByteArrayView body) {
    // Most files are UTF-8 throughout and decode in one go.
    if (body.isValidUtf8()) return appendDecoded(text, Encoding::Utf8, body);
    // A run of lines of one kind, with the plain ASCII lines between them that read alike in
    // both, is decoded in one go, so an older file in CP932 throughout is decoded at once, not
    // line by line. Neither UTF-8 nor CP932 has a CR or LF byte inside a character, so the lines
    // can be cut as bytes.
    static const Neutral neutral;
    text.reserve(text.size() + body.size());
    qsizetype runFrom = 0;
    Encoding run = Encoding::Either;
    // Only the lines with a byte that is not neutral need a look of their own.
    for (qsizetype at = neutral.next(body, 0); at < body.size(); at = neutral.next(body, at)) {
        qsizetype from = at;
        while (from > 0 && body[from - 1] != '\r' && body[from - 1] != '\n')
            --from;
        const qsizetype to = lineEnd(body, at);
        const Encoding kind = body.sliced(from, to - from).isValidUtf8() ? Encoding::Utf8 : Encoding::Cp932;
        if (kind != run) {
            if (run != Encoding::Either) {
                appendDecoded(text, run, body.sliced(runFrom, from - runFrom));
                runFrom = from;
            }
            run = kind;
        }
        at = to;
    }
    appendDecoded(text, run, body.sliced(runFrom));
}

} // namespace

QString decodeLegacyText(const QByteArray& bytes) {
    QString text;
    appendDecoded(text, Encoding::Cp932, bytes);
    return text;
}

QString decodeFileText(const QByteArray& bytes) {
    QString text;
    appendFileText(text, bytes.startsWith(utf8Bom) ? QByteArrayView(bytes).sliced(utf8Bom.size()) : bytes);
    return text;
}

std::optional<QString> readTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return decodeFileText(file.readAll());
}

bool readTextFileInPieces(const QString& path, const std::function<void(QStringView)>& piece, qsizetype pieceBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes; // what is read and not yet passed on: at most a piece and a part line
    QString text;
    bool markSeen = false; // whether the file's start was checked for a byte order mark
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + pieceBytes);
        const qint64 got = file.read(bytes.data() + had, pieceBytes);
        if (got < 0) return false;
        bytes.truncate(had + got);
        const bool atEnd = got == 0;
        if (!markSeen) {
            if (bytes.size() < utf8Bom.size() && !atEnd) continue;
            if (bytes.startsWith(utf8Bom)) bytes.remove(0, utf8Bom.size());
            markSeen = true;
        }
        // Up to the last line end that is known to end its line: an LF, or a CR with a byte after
        // it that is not an LF.
        qsizetype cut = bytes.size();
        if (!atEnd) {
            cut = bytes.lastIndexOf('\n') + 1;
            if (cut == 0) {
                const qsizetype cr = bytes.lastIndexOf('\r');
                cut = cr >= 0 && cr + 1 < bytes.size() ? cr + 1 : 0;
            }
        }
        if (cut > 0) {
            text.resize(0); // keeps its room for the next piece
            appendFileText(text, QByteArrayView(bytes).first(cut));
            piece(text);
            bytes.remove(0, cut);
        }
        if (atEnd) return true;
    }
}

bool writeTextFileAtomically(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

} // namespace core
