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

QString decode(Encoding encoding, QByteArrayView bytes) {
    if (encoding == Encoding::Cp932) return QStringDecoder("windows-31j")(bytes);
    // ConvertInitialBom: a line that starts with U+FEFF keeps it; only the file's own mark goes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

} // namespace

QString decodeLegacyText(const QByteArray& bytes) { return decode(Encoding::Cp932, bytes); }

QString decodeFileText(const QByteArray& bytes) {
    const QByteArrayView body = bytes.startsWith(utf8Bom) ? QByteArrayView(bytes).sliced(utf8Bom.size()) : bytes;
    // Most files are UTF-8 throughout and decode in one go.
    if (body.isValidUtf8()) return decode(Encoding::Utf8, body);
    // Each line is decoded as UTF-8 when it is valid UTF-8 and as CP932 otherwise; a run of lines
    // of one kind, with the plain ASCII lines between them that read alike in both, is decoded
    // in one go, so an older file in CP932 throughout is decoded at once, not line by line.
    // Neither UTF-8 nor CP932 has a CR or LF byte inside a character, so the lines can be cut
    // as bytes.
    static const Neutral neutral;
    QString text;
    text.reserve(body.size());
    qsizetype runFrom = 0;
    Encoding run = Encoding::Either;
    for (qsizetype from = 0; from < body.size();) {
        const qsizetype to = lineEnd(body, from);
        const QByteArrayView line = body.sliced(from, to - from);
        const Encoding kind = neutral(line) ? Encoding::Either : line.isValidUtf8() ? Encoding::Utf8 : Encoding::Cp932;
        if (kind != Encoding::Either && kind != run) {
            if (run != Encoding::Either) {
                text += decode(run, body.sliced(runFrom, from - runFrom));
                runFrom = from;
            }
            run = kind;
        }
        from = to;
    }
    text += decode(run, body.sliced(runFrom));
    return text;
}

std::optional<QString> readTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return decodeFileText(file.readAll());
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
