#include "chatbot/Dictionary.h"

#include "core/FileLimits.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "platform/DataFile.h"

#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chatbot {
namespace {

constexpr int RecordLines = 18;
constexpr int Fields = RecordLines - 1;
// The length of each field's "name=" on its line, in the order of the lines after "[Dic]".
constexpr std::array<int, Fields> NameLength = {6, 8, 8, 8, 8, 8, 6, 6, 6, 6, 6, 6, 6, 9, 5, 7, 7};

} // namespace

Dictionary::Dictionary() { parse(QStringView()); }

std::future<std::unique_ptr<Dictionary>> Dictionary::readAhead(const QString& path) {
    return std::async(std::launch::async, [path] {
        auto d = std::make_unique<Dictionary>();
        d->read(path);
        return d;
    });
}

void Dictionary::takeAhead(std::future<std::unique_ptr<Dictionary>> ahead) {
    settle();
    ahead_ = std::move(ahead);
}

void Dictionary::settle() const {
    if (!ahead_.valid()) return;
    // The table is only ever const to its callers, never itself: a table read ahead is still
    // its own to take.
    const std::unique_ptr<Dictionary> read = ahead_.get();
    const_cast<Dictionary&>(*this) = std::move(*read);
}

int Dictionary::count() const {
    settle();
    return count_;
}

DicEntry Dictionary::entry(int index) const {
    settle();
    DicEntry e;
    if (index < 0 || index + 1 >= static_cast<int>(start_.size())) return e;
    std::array<QString*, Fields> fields = {&e.input,    &e.output[0], &e.output[1], &e.output[2], &e.output[3],
                                          &e.output[4], &e.list[0],   &e.list[1],   &e.list[2],   &e.list[3],
                                          &e.list[4],   &e.anime,     &e.voice,     &e.category,  &e.time,
                                          &e.option,    &e.memory};
    size_t at = start_[static_cast<size_t>(index)];
    for (QString* field : fields) {
        const size_t end = values_.find(u'\n', at);
        *field = QString::fromUtf16(values_.data() + at, static_cast<qsizetype>(end - at));
        at = end + 1;
    }
    return e;
}

// Reads records a line at a time from text that may come in pieces, straight into the table:
// a record's values go to the end of the shared text and count once its last line is read.
struct Dictionary::Reading {
    explicit Reading(Dictionary& d, qint64 expectedSize = 0) : d(d) {
        d.values_.clear();
        d.values_.shrink_to_fit();
        // Room for the values of a file of the size, so that growing never copies them; pages
        // that are never written take no memory.
        d.values_.reserve(static_cast<size_t>(expectedSize / 2));
        d.values_.assign(Fields, u'\n'); // the spare slot
        d.start_.assign({0, Fields});
        d.count_ = 0;
        d.emptyKeyLast_ = -1;
    }

    // Every piece holds whole lines: the file is handed on cut at line ends. The line ends are
    // core's, found with a plain scan: core::splitLines asks each character by a call of its
    // own and lists a piece's lines first, which takes a large load twice as long.
    void feed(QStringView piece) {
        const std::u16string_view text(piece.utf16(), static_cast<size_t>(piece.size()));
        size_t from = 0;
        for (size_t p = 0; p < text.size();) {
            if (!core::isLineBreak(text[p])) {
                ++p;
                continue;
            }
            line(text.substr(from, p - from));
            p += static_cast<size_t>(core::lineBreakLength(piece, static_cast<qsizetype>(p)));
            from = p;
        }
        if (from < text.size()) line(text.substr(from));
    }

    // A final line end opens no further line; a record the text ends inside is left out.
    void finish() {
        // Not shrunk: the room reserved and never written takes no memory, and a copy would.
        d.values_.resize(d.start_.back());
        // A large table's finder is built on a worker; a small one's at the first search.
        const auto policy = spans.size() >= 4096 ? std::launch::async : std::launch::deferred;
        d.keys_ = std::async(policy, [text = std::move(keyText), spans = std::move(spans)] {
            std::vector<KeyFinder::Key> keys;
            keys.reserve(spans.size());
            for (const KeySpan& k : spans)
                keys.push_back({QStringView(text.data() + k.from, static_cast<qsizetype>(k.size)), k.at});
            return KeyFinder(std::move(keys));
        });
    }

    // The value of a line is what follows its name and "=". The name itself is not compared,
    // as the file was always read; a line shorter than its name gives an empty value.
    void line(std::u16string_view l) {
        // A marker inside a record means the record before it came short: what was read of it
        // goes, and reading takes up again at the marker, so that one damaged record does not
        // shift every record after it.
        if (filled > 0 && l == u"[Dic]") {
            d.values_.resize(d.start_.back());
            filled = 0;
        }
        if (filled == 0) {
            marked = l == u"[Dic]";
        } else {
            const size_t name = static_cast<size_t>(NameLength[static_cast<size_t>(filled - 1)]);
            if (l.size() > name) d.values_.append(l.substr(name));
            d.values_.push_back(u'\n');
        }
        if (++filled < RecordLines) return;
        filled = 0;
        size_t from = d.start_.back();
        if (marked) {
            ++j;
            ++d.count_;
        } else {
            // A record without its marker overwrites the one before it, as it always did.
            const size_t old = d.start_[static_cast<size_t>(j)];
            d.values_.erase(old, from - old);
            d.start_.pop_back();
            from = old;
        }
        d.start_.push_back(static_cast<std::uint32_t>(d.values_.size()));
        const size_t keyEnd = d.values_.find(u'\n', from);
        if (keyEnd == from) {
            d.emptyKeyLast_ = j;
        } else {
            spans.push_back({static_cast<std::uint32_t>(keyText.size()), static_cast<std::uint32_t>(keyEnd - from), j});
            keyText.append(d.values_, from, keyEnd - from);
        }
    }

    Dictionary& d;
    int filled = 0; // lines of the record being read
    bool marked = false;
    int j = 0;      // the record that is read into
    std::u16string keyText;
    std::vector<KeySpan> spans;
};

void Dictionary::parse(QStringView text) {
    settle();
    Reading reading(*this);
    reading.feed(text);
    reading.finish();
}

bool Dictionary::load(const QString& path) {
    settle();
    return read(path);
}

platform::ReadStatus Dictionary::readStatus() const {
    settle();
    return status_;
}

namespace {

// The records' framing as the reader takes it, kept to its count: 18 lines a record; a "[Dic]"
// line inside a record starts the next one (what was read of the short one goes); a whole
// record whose first line is not "[Dic]" overwrites the one before it and so adds none.
class RecordCounter {
public:
    void line(bool marker) {
        if (filled_ > 0 && marker) filled_ = 0;
        if (filled_ == 0) marked_ = marker;
        if (++filled_ < RecordLines) return;
        filled_ = 0;
        if (marked_) ++records_;
    }
    int records() const { return records_; }

private:
    int filled_ = 0;
    bool marked_ = false;
    int records_ = 0;
};

// Calls `lineEnd` with the offset in `bytes` of each CR and LF, in order. Most lines of a
// dictionary are a dozen bytes: the breaks are found sixteen bytes at a time where the machine
// can, so a count of ten megabytes takes a few milliseconds.
template <class F> void eachBreak(const char* bytes, qsizetype size, F&& lineEnd) {
    qsizetype p = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; p + 16 <= size; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + p));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
        while (mask) {
            lineEnd(p + std::countr_zero(mask));
            mask &= mask - 1;
        }
    }
#endif
    for (; p < size; ++p)
        if (bytes[p] == '\n' || bytes[p] == '\r') lineEnd(p);
}

} // namespace

Dictionary::RecordCount Dictionary::countRecords(const QString& path) {
    RecordCount c;
    const QFileInfo info(path);
    c.size = info.exists() ? info.size() : -1;
    c.modified = info.exists() ? info.lastModified() : QDateTime();
    platform::FileReader file(path, core::DictionaryLimit);
    c.status = file.status();
    if (!file.isOpen()) return c;
    // Lines are cut as bytes: neither UTF-8 nor CP932 has a CR or LF byte inside a character,
    // and "[Dic]" is the same bytes in both. A CR LF is one line end, even across two reads.
    // Offsets count from the file's start; only a line of five bytes is looked at, and its
    // bytes may start in the read before (the last five bytes read are kept for it).
    constexpr qsizetype Marker = 5;
    RecordCounter counter;
    std::vector<char> buffer(1 << 20);
    char tail[Marker] = {}; // the last bytes of the reads before, the last one last
    qint64 chunk = 0, lineStart = 0, lfAfterCr = -1;
    bool first = true;
    const auto byteAt = [&](qint64 at) {
        return at >= chunk ? buffer[static_cast<size_t>(at - chunk)] : tail[Marker - (chunk - at)];
    };
    const auto endLine = [&](qint64 end) {
        bool marker = end - lineStart == Marker;
        for (qint64 k = 0; marker && k < Marker; ++k)
            marker = byteAt(lineStart + k) == "[Dic]"[k];
        counter.line(marker);
    };
    for (;;) {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0) {
            c.status = file.status();
            return c;
        }
        if (got == 0) break;
        // The file's own byte order mark is not part of its first line.
        if (first && got >= 3 && std::memcmp(buffer.data(), "\xEF\xBB\xBF", 3) == 0) lineStart = 3;
        first = false;
        eachBreak(buffer.data(), static_cast<qsizetype>(got), [&](qsizetype p) {
            const qint64 at = chunk + p;
            if (at == lfAfterCr) {
                lineStart = at + 1;
                return;
            }
            endLine(at);
            lineStart = at + 1;
            if (buffer[static_cast<size_t>(p)] == '\r') lfAfterCr = at + 1;
        });
        for (qint64 k = std::max<qint64>(0, got - Marker); k < got; ++k) {
            std::memmove(tail, tail + 1, Marker - 1);
            tail[Marker - 1] = buffer[static_cast<size_t>(k)];
        }
        chunk += got;
    }
    if (lineStart < chunk) endLine(chunk);
    c.read = true;
    c.records = counter.records();
    return c;
}

std::future<Dictionary::RecordCount> Dictionary::countAhead(const QString& path) {
    return std::async(std::launch::async, [path] { return countRecords(path); });
}

bool Dictionary::read(const QString& path) {
    const QFileInfo info(path);
    if (path == path_ && info.exists() && info.size() == size_ && info.lastModified() == modified_) return true;
    // Read a piece at a time: a large file is never held whole, neither its bytes nor its text.
    // Only a regular file has a size to go by, and no more than the limit is ever read.
    Reading reading(*this, info.isFile() ? std::min(info.size(), core::DictionaryLimit) : 0);
    const bool read = core::readTextFileInPieces(
        path, [&reading](QStringView piece) { reading.feed(piece); }, 1 << 18, core::DictionaryLimit, &status_);
    reading.finish();
    // A file past its limit is unreadable, not the part of it read so far.
    if (!read) Reading(*this).finish();
    path_ = path;
    size_ = read ? info.size() : -1;
    modified_ = read ? info.lastModified() : QDateTime();
    return read;
}

int Dictionary::search(const QString& text) const {
    settle();
    if (text.isEmpty()) return 0;
    return std::max({emptyKeyLast_, keys_.get().find(text), 0});
}

QString Dictionary::format(const DicEntry& e) {
    QString out = QStringLiteral("[Dic]\r\ninput=") + e.input + QStringLiteral("\r\n");
    for (int k = 0; k < 5; ++k) out += QStringLiteral("output%1=").arg(k + 1) + e.output[static_cast<size_t>(k)] + QStringLiteral("\r\n");
    for (int k = 0; k < 5; ++k) out += QStringLiteral("list%1=").arg(k + 1) + e.list[static_cast<size_t>(k)] + QStringLiteral("\r\n");
    out += QStringLiteral("anime=") + e.anime + QStringLiteral("\r\nvoice=") + e.voice + QStringLiteral("\r\ncategory=") +
           e.category + QStringLiteral("\r\ntime=") + e.time + QStringLiteral("\r\noption=") + e.option +
           QStringLiteral("\r\nmemory=") + e.memory + QStringLiteral("\r\n");
    return out;
}

} // namespace chatbot
