#include "core/TextFile.h"

#include "core/Cp932.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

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

enum class Encoding { Either, Utf8, Cp932 };

// Appends the bytes, decoded, to the text, in place: a large file is never held twice as text.
// CP932 has no code for U+FFFD, so one in its decoding stands for bytes it leaves undefined.
void appendDecoded(QString& text, Encoding encoding, QByteArrayView bytes, TextFlaws* flaws) {
    if (encoding == Encoding::Cp932) {
        const qsizetype had = text.size();
        appendCp932(text, bytes);
        if (flaws && QStringView(text).sliced(had).contains(QChar(0xFFFD))) flaws->undecodable = true;
        return;
    }
    // ConvertInitialBom: a line that starts with U+FEFF keeps it; only the file's own mark goes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const qsizetype had = text.size();
    text.resize(had + decoder.requiredSpace(bytes.size()));
    const QChar* end = decoder.appendToBuffer(text.data() + had, bytes);
    text.truncate(end - text.constData());
}

void appendLines(QString& text, QByteArrayView body, TextFlaws* flaws);

// The text of bytes that hold whole lines, appended: each line is decoded as UTF-8 when it is
// valid UTF-8 and as CP932 otherwise. A NUL byte is no text and is left out: what is written
// back from the text then reads whole, and the bytes as they were are the caller's to keep.
void appendFileText(QString& text, QByteArrayView body, TextFlaws* flaws) {
    if (!std::memchr(body.data(), 0, static_cast<size_t>(body.size()))) return appendLines(text, body, flaws);
    if (flaws) flaws->nulBytes = true;
    const qsizetype had = text.size();
    appendLines(text, body, flaws);
    text.erase(std::remove(text.begin() + had, text.end(), QChar(0)), text.end());
}

void appendLines(QString& text, QByteArrayView body, TextFlaws* flaws) {
    // Most files are UTF-8 throughout and decode in one go.
    if (body.isValidUtf8()) return appendDecoded(text, Encoding::Utf8, body, flaws);
    // A run of lines of one kind, with the plain ASCII lines between them that read alike in
    // both, is decoded in one go, so an older file in CP932 throughout is decoded at once, not
    // line by line. Neither UTF-8 nor CP932 has a CR or LF byte inside a character, so the lines
    // can be cut as bytes.
    text.reserve(text.size() + body.size());
    qsizetype runFrom = 0;
    Encoding run = Encoding::Either;
    // Only the lines with a byte that is not plain ASCII need a look of their own.
    for (qsizetype at = plainAsciiEnd(body, 0); at < body.size(); at = plainAsciiEnd(body, at)) {
        qsizetype from = at;
        while (from > 0 && body[from - 1] != '\r' && body[from - 1] != '\n')
            --from;
        const qsizetype to = lineEnd(body, at);
        const Encoding kind = body.sliced(from, to - from).isValidUtf8() ? Encoding::Utf8 : Encoding::Cp932;
        if (kind != run) {
            if (run != Encoding::Either) {
                appendDecoded(text, run, body.sliced(runFrom, from - runFrom), flaws);
                runFrom = from;
            }
            run = kind;
        }
        at = to;
    }
    appendDecoded(text, run, body.sliced(runFrom), flaws);
}

} // namespace

QString decodeFileText(const QByteArray& bytes, TextFlaws* flaws) {
    QString text;
    appendFileText(text, bytes.startsWith(utf8Bom) ? QByteArrayView(bytes).sliced(utf8Bom.size()) : bytes, flaws);
    return text;
}

QString badCopyPath(const QString& path) { return path + QStringLiteral(".bad"); }

QString freeBadCopyPath(const QString& path, const std::function<bool(const QString&)>& serves) {
    const auto taken = [](const QString& p) { return QFileInfo::exists(p) || QFileInfo(p).isSymLink(); };
    QString copy = badCopyPath(path);
    for (int n = 2; taken(copy) && !(serves && serves(copy)); ++n)
        copy = badCopyPath(path) + u'.' + QString::number(n);
    return copy;
}

QString keepInCopy(const QString& path, const std::function<bool(const QString&)>& holds,
                   const std::function<bool(const QString&)>& make) {
    const QString copy = freeBadCopyPath(path, holds);
    if (QFileInfo::exists(copy)) return copy;
    return make(copy) ? copy : QString();
}

QString keepBytesInCopy(const QString& path, QByteArrayView bytes) {
    return keepInCopy(
        path,
        [&](const QString& copy) {
            QByteArray held;
            return platform::readFile(copy, bytes.size(), held) == platform::ReadStatus::Read && held == bytes;
        },
        [&](const QString& copy) { return platform::writeFile(copy, bytes); });
}

std::optional<QString> readTextFile(const QString& path, qint64 limit, platform::ReadStatus* status,
                                    TextFlaws* flaws) {
    QByteArray bytes;
    const platform::ReadStatus read = platform::readFile(path, limit, bytes);
    if (status) *status = read;
    if (read != platform::ReadStatus::Read) return std::nullopt;
    return decodeFileText(bytes, flaws);
}

namespace {

// A file read and decoded a piece at a time, each piece whole lines.
class PieceDecoder {
public:
    enum class Next { Piece, End, Failed };
    PieceDecoder(platform::FileReader& file, qsizetype pieceBytes, TextFlaws* flaws)
        : file_(file), pieceBytes_(pieceBytes), flaws_(flaws) {}

    Next next(QString& text) {
        for (;;) {
            const qsizetype had = bytes_.size();
            bytes_.resize(had + pieceBytes_);
            const qint64 got = file_.read(bytes_.data() + had, pieceBytes_);
            if (got < 0) return Next::Failed;
            bytes_.truncate(had + got);
            const bool atEnd = got == 0;
            if (!markSeen_) {
                if (bytes_.size() < utf8Bom.size() && !atEnd) continue;
                if (bytes_.startsWith(utf8Bom)) bytes_.remove(0, utf8Bom.size());
                markSeen_ = true;
            }
            // Up to the last line end that is known to end its line: an LF, or a CR with a byte
            // after it that is not an LF.
            qsizetype cut = bytes_.size();
            if (!atEnd) {
                cut = bytes_.lastIndexOf('\n') + 1;
                if (cut == 0) {
                    const qsizetype cr = bytes_.lastIndexOf('\r');
                    cut = cr >= 0 && cr + 1 < bytes_.size() ? cr + 1 : 0;
                }
            }
            if (cut > 0) {
                text.resize(0); // keeps its room for the next piece
                appendFileText(text, QByteArrayView(bytes_).first(cut), flaws_);
                bytes_.remove(0, cut);
                ended_ = atEnd;
                return Next::Piece;
            }
            if (atEnd) return Next::End;
        }
    }
    // The piece last given was the file's last.
    bool ended() const { return ended_; }

private:
    platform::FileReader& file_;
    const qsizetype pieceBytes_;
    TextFlaws* flaws_; // written by whichever thread decodes, read once the reading is over
    QByteArray bytes_; // what is read and not yet passed on: at most a piece and a part line
    bool markSeen_ = false; // whether the file's start was checked for a byte order mark
    bool ended_ = false;
};

// Decoding takes as long as the caller's use of the text: for a file of several pieces a worker
// reads and decodes the next piece while the caller takes in the last one. One piece at most
// waits, so the memory stays three pieces whatever the file's size.
bool readInPiecesAhead(PieceDecoder& decoder, const std::function<void(QStringView)>& piece) {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QString> ready;
    bool done = false, failed = false, stop = false;
    std::thread worker([&] {
        for (;;) {
            QString text;
            const PieceDecoder::Next next = decoder.next(text);
            std::unique_lock lock(mutex);
            if (next == PieceDecoder::Next::Piece) {
                changed.wait(lock, [&] { return ready.empty() || stop; });
                if (stop) return;
                ready.push_back(std::move(text));
                if (decoder.ended()) done = true;
            } else {
                done = true;
                failed = next == PieceDecoder::Next::Failed;
            }
            changed.notify_all();
            if (done) return;
        }
    });
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !ready.empty() || done; });
        if (ready.empty()) break;
        QString text = std::move(ready.front());
        ready.pop_front();
        changed.notify_all();
        lock.unlock();
        try {
            piece(text);
        } catch (...) {
            {
                std::lock_guard stopping(mutex);
                stop = true;
            }
            changed.notify_all();
            worker.join();
            throw;
        }
    }
    worker.join();
    return !failed;
}

} // namespace

bool readTextFileInPieces(const QString& path, const std::function<void(QStringView)>& piece, qsizetype pieceBytes,
                          qint64 limit, platform::ReadStatus* status, TextFlaws* flaws) {
    platform::FileReader file(path, limit);
    if (status) *status = file.status();
    if (!file.isOpen()) return false;
    PieceDecoder decoder(file, pieceBytes, flaws);
    bool read = true;
    if (file.size() > 2 * pieceBytes) {
        read = readInPiecesAhead(decoder, piece);
    } else {
        QString text;
        PieceDecoder::Next next;
        while ((next = decoder.next(text)) == PieceDecoder::Next::Piece) {
            piece(text);
            if (decoder.ended()) break;
        }
        read = next != PieceDecoder::Next::Failed;
    }
    if (!read && status) *status = file.status();
    return read;
}

bool writeTextFileAtomically(const QString& path, const QString& text) {
    return writeTextFileAtomically(path, [&](const auto& write) { write(text); });
}

bool writeTextFileAtomically(const QString& path, const TextPieces& produce) {
    platform::FileWriter file(path);
    // Encoded a piece at a time: a text of megabytes never needs its whole UTF-8 copy at once.
    // The encoder keeps a surrogate pair cut between two pieces whole.
    constexpr qsizetype Piece = 1 << 16;
    QStringEncoder utf8(QStringEncoder::Utf8);
    produce([&](QStringView text) {
        for (qsizetype from = 0; file.ok() && from < text.size(); from += Piece)
            file.write(QByteArray(utf8.encode(text.sliced(from, std::min(Piece, text.size() - from)))));
    });
    return file.commit();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) { return platform::writeFile(path, bytes); }

bool appendText(const QString& path, const QString& text) { return platform::appendFile(path, text.toUtf8()); }

QString cutTornTail(const QString& path, qint64 limit, platform::ReadStatus* status) {
    QByteArray bytes;
    const platform::ReadStatus read = platform::readFile(path, limit, bytes);
    if (status) *status = read;
    if (read != platform::ReadStatus::Read || bytes.isEmpty()) return {};
    if (bytes.endsWith('\n') || bytes.endsWith('\r')) return {};
    const qsizetype whole = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1;
    // A kill tears only the last line of a text of ours. A file that is no text before it was
    // damaged otherwise, and is left whole for its reader to keep.
    TextFlaws flaws;
    decodeFileText(bytes.first(whole), &flaws);
    if (flaws.any()) return {};
    // The tail first: should its copy fail, nothing is cut.
    const QString copy = keepBytesInCopy(path, QByteArrayView(bytes).sliced(whole));
    if (copy.isEmpty() || !platform::writeFile(path, QByteArrayView(bytes).first(whole))) return {};
    return copy;
}

} // namespace core
