#include "core/TextFile.h"

#include "core/Cp932.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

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

class LineDecoder {
public:
    std::optional<QString> utf8(QByteArrayView bytes) {
        utf8_.resetState();
        QString text = utf8_(bytes);
        if (utf8_.hasError()) return std::nullopt;
        return text;
    }
    QString utf8OrCp932(QByteArrayView line) {
        if (auto text = utf8(line)) return *text;
        return decodeCp932(line);
    }

private:
    // ConvertInitialBom: a line that starts with U+FEFF keeps it; only the file's own mark goes.
    QStringDecoder utf8_{QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

} // namespace

QString decodeLegacyText(const QByteArray& bytes) { return decodeCp932(bytes); }

QString decodeFileText(const QByteArray& bytes) {
    const QByteArrayView body = bytes.startsWith(utf8Bom) ? QByteArrayView(bytes).sliced(utf8Bom.size()) : bytes;
    LineDecoder decoder;
    // Most files are UTF-8 throughout and decode in one go.
    if (auto text = decoder.utf8(body)) return *text;
    // Neither UTF-8 nor CP932 has a CR or LF byte inside a character, so the lines can be cut
    // as bytes.
    QString text;
    for (qsizetype from = 0; from < body.size();) {
        const qsizetype to = lineEnd(body, from);
        text += decoder.utf8OrCp932(body.sliced(from, to - from));
        from = to;
    }
    return text;
}

std::optional<QString> readTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return decodeFileText(file.readAll());
}

bool writeTextFileAtomically(const QString& path, const QString& text) {
    return writeTextFileAtomically(path, [&](const auto& write) { write(text); });
}

bool writeTextFileAtomically(const QString& path, const TextPieces& produce) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Encoded a piece at a time: a text of megabytes never needs its whole UTF-8 copy at once.
    // The encoder keeps a surrogate pair cut between two pieces whole.
    constexpr qsizetype Piece = 1 << 16;
    QStringEncoder utf8(QStringEncoder::Utf8);
    bool written = true;
    produce([&](QStringView text) {
        for (qsizetype from = 0; written && from < text.size(); from += Piece) {
            const QByteArray bytes = utf8.encode(text.sliced(from, std::min(Piece, text.size() - from)));
            written = file.write(bytes) == bytes.size();
        }
    });
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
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
