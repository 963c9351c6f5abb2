#include "core/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>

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

// Whether a line of the given bytes reads the same in both encodings: ASCII throughout, in the
// part of ASCII that CP932 maps to itself.
class Neutral {
public:
    Neutral() {
        QByteArray ascii(0x80, Qt::Uninitialized);
        for (int b = 0; b < 0x80; ++b)
            ascii[b] = static_cast<char>(b);
        const QString decoded = QStringDecoder("windows-31j")(ascii);
        for (int b = 0; b < 0x80; ++b)
            same_[static_cast<size_t>(b)] = decoded.size() == 0x80 && decoded[b].unicode() == b;
    }
    bool operator()(QByteArrayView line) const {
        for (const char c : line)
            if (static_cast<unsigned char>(c) >= 0x80 || !same_[static_cast<unsigned char>(c)]) return false;
        return true;
    }

private:
    std::array<bool, 0x80> same_{};
};

enum class Encoding { Either, Utf8, Cp932 };

// Appends the bytes, decoded, to the text, in place: a large file is never held twice as text.
void appendDecoded(QString& text, Encoding encoding, QByteArrayView bytes) {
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
    for (qsizetype from = 0; from < body.size();) {
        const qsizetype to = lineEnd(body, from);
        const QByteArrayView line = body.sliced(from, to - from);
        const Encoding kind = neutral(line) ? Encoding::Either : line.isValidUtf8() ? Encoding::Utf8 : Encoding::Cp932;
        if (kind != Encoding::Either && kind != run) {
            if (run != Encoding::Either) {
                appendDecoded(text, run, body.sliced(runFrom, from - runFrom));
                runFrom = from;
            }
            run = kind;
        }
        from = to;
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
