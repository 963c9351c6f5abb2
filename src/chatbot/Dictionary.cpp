#include "chatbot/Dictionary.h"

#include "core/TextFile.h"

#include <QFileInfo>
#include <QStringView>

#include <algorithm>

namespace chatbot {
namespace {

constexpr int RecordLines = 18;
constexpr int Fields = RecordLines - 1;
// The length of each field's "name=" on its line, in the order of the lines after "[Dic]".
constexpr std::array<int, Fields> NameLength = {6, 8, 8, 8, 8, 8, 6, 6, 6, 6, 6, 6, 6, 9, 5, 7, 7};

// The value of a line: what follows its name and "=". The name itself is not compared, as the
// file was always read; a line shorter than its name gives an empty value.
QStringView valueOf(QStringView line, int nameLength) { return line.size() > nameLength ? line.sliced(nameLength) : QStringView(); }

} // namespace

Dictionary::Dictionary() { parse(QStringView()); }

DicEntry Dictionary::entry(int index) const {
    DicEntry e;
    if (index < 0 || index + 1 >= static_cast<int>(start_.size())) return e;
    std::array<QString*, Fields> fields = {&e.input,    &e.output[0], &e.output[1], &e.output[2], &e.output[3],
                                          &e.output[4], &e.list[0],   &e.list[1],   &e.list[2],   &e.list[3],
                                          &e.list[4],   &e.anime,     &e.voice,     &e.category,  &e.time,
                                          &e.option,    &e.memory};
    qsizetype at = start_[static_cast<size_t>(index)];
    for (QString* field : fields) {
        const qsizetype end = values_.indexOf(u'\n', at);
        *field = values_.sliced(at, end - at);
        at = end + 1;
    }
    return e;
}

void Dictionary::parse(QStringView text) {
    values_.clear();
    start_.assign(1, 0);
    values_.fill(u'\n', Fields); // the spare slot
    start_.push_back(Fields);
    count_ = 0;
    emptyKeyLast_ = -1;
    // Every key as it was read, with the index it stood at; a record that is overwritten
    // keeps its key in the search, as the file was always read.
    QString keyText;
    struct KeySpan {
        qsizetype from, size;
        int at;
    };
    std::vector<KeySpan> spans;
    int j = 0;
    std::array<QStringView, RecordLines> record;
    int filled = 0;
    // Lines end with LF or CR LF; a final line end opens no further line.
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0) end = text.size();
        QStringView line = text.sliced(from, end - from);
        if (line.endsWith(u'\r')) line.chop(1);
        from = end + 1;
        record[static_cast<size_t>(filled++)] = line;
        if (filled < RecordLines) continue;
        filled = 0;
        if (record[0] == u"[Dic]") {
            ++j;
            ++count_;
        } else {
            // A record without its marker overwrites the one before it, as it always did.
            values_.truncate(start_[static_cast<size_t>(j)]);
            start_.pop_back();
        }
        for (int k = 0; k < Fields; ++k) {
            values_ += valueOf(record[static_cast<size_t>(k + 1)], NameLength[static_cast<size_t>(k)]);
            values_ += u'\n';
        }
        start_.push_back(static_cast<std::uint32_t>(values_.size()));
        const QStringView key = valueOf(record[1], NameLength[0]);
        if (key.isEmpty()) {
            emptyKeyLast_ = j;
        } else {
            spans.push_back({keyText.size(), key.size(), j});
            keyText += key;
        }
    }
    values_.squeeze();
    start_.shrink_to_fit();
    std::vector<KeyFinder::Key> keys;
    keys.reserve(spans.size());
    for (const KeySpan& s : spans)
        keys.push_back({QStringView(keyText).sliced(s.from, s.size), s.at});
    keys_ = KeyFinder(std::move(keys));
}

bool Dictionary::load(const QString& path) {
    const QFileInfo info(path);
    if (path == path_ && info.exists() && info.size() == size_ && info.lastModified() == modified_) return true;
    const std::optional<QString> text = core::readTextFile(path);
    parse(text.value_or(QString()));
    path_ = path;
    size_ = text ? info.size() : -1;
    modified_ = text ? info.lastModified() : QDateTime();
    return text.has_value();
}

int Dictionary::search(const QString& text) const {
    if (text.isEmpty()) return 0;
    return std::max({emptyKeyLast_, keys_.find(text), 0});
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
