#include "chatbot/Dictionary.h"

#include "core/TextFile.h"
#include "core/TextLines.h"

#include <QFileInfo>
#include <QStringView>

#include <algorithm>

namespace chatbot {
namespace {

constexpr int RecordLines = 18;

// The value of a line: what follows its key and "=". The key itself is not compared, as the
// file was always read; a line shorter than its key gives an empty value.
QString valueOf(QStringView line, int keyLength) { return line.size() > keyLength ? line.mid(keyLength).toString() : QString(); }

} // namespace

Dictionary::Dictionary() : entries_(1) {}

const DicEntry& Dictionary::entry(int index) const {
    static const DicEntry none;
    if (index < 0 || index >= static_cast<int>(entries_.size())) return none;
    return entries_[static_cast<size_t>(index)];
}

void Dictionary::index(const QString& key, int at) {
    if (key.isEmpty()) {
        emptyKeyLast_ = at;
        return;
    }
    lastByKey_.insert(key, at);
    longestKey_ = std::max(longestKey_, static_cast<int>(key.size()));
}

void Dictionary::parse(const QString& text) {
    entries_.assign(1, DicEntry{});
    lastByKey_.clear();
    emptyKeyLast_ = -1;
    longestKey_ = 0;
    int count = 0;
    int j = 0;
    const QList<QStringView> lines = core::splitLines(text);
    for (qsizetype at = 0; at + RecordLines <= lines.size(); at += RecordLines) {
        const QStringView* l = lines.constData() + at;
        if (l[0] == u"[Dic]") {
            ++j;
            ++count;
            entries_.emplace_back();
        }
        // A record without its marker overwrites the one before it, as it always did.
        DicEntry& e = entries_[static_cast<size_t>(j)];
        e.input = valueOf(l[1], 6);
        for (int k = 0; k < 5; ++k) e.output[static_cast<size_t>(k)] = valueOf(l[2 + k], 8);
        for (int k = 0; k < 5; ++k) e.list[static_cast<size_t>(k)] = valueOf(l[7 + k], 6);
        e.anime = valueOf(l[12], 6);
        e.voice = valueOf(l[13], 6);
        e.category = valueOf(l[14], 9);
        e.time = valueOf(l[15], 5);
        e.option = valueOf(l[16], 7);
        e.memory = valueOf(l[17], 7);
        index(e.input, j);
    }
    count_ = count;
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
    int best = emptyKeyLast_;
    const qsizetype n = text.size();
    const qsizetype longest = std::min<qsizetype>(longestKey_, n);
    // Every piece of the text that is as long as a key at most, looked up: the cost follows the
    // sentence, not the size of the dictionary.
    if (n * longest < static_cast<qsizetype>(lastByKey_.size())) {
        for (qsizetype from = 0; from < n; ++from)
            for (qsizetype len = 1; len <= longest && from + len <= n; ++len) {
                auto it = lastByKey_.constFind(text.mid(from, len));
                if (it != lastByKey_.constEnd()) best = std::max(best, it.value());
            }
    } else {
        for (auto it = lastByKey_.constBegin(); it != lastByKey_.constEnd(); ++it)
            if (it.value() > best && text.contains(it.key())) best = it.value();
    }
    return std::max(best, 0);
}

void Dictionary::add(const DicEntry& e) {
    entries_.push_back(e);
    ++count_;
    index(e.input, static_cast<int>(entries_.size()) - 1);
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
