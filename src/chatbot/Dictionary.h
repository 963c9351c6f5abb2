#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace chatbot {

// One thing she has been taught: a key, up to five replies, up to five topics to go on
// with, and the action and voice codes of the reply.
struct DicEntry {
    QString input;
    std::array<QString, 5> output;
    std::array<QString, 5> list;
    QString anime, voice, category, time, option, memory;

    bool operator==(const DicEntry&) const = default;
};

// The dictionary file's records in memory: entry 0 is a spare slot, the records are 1 to
// count() in file order. The file is "Dic.vlm" and its kin, 18 lines a record:
// "[Dic]", "input=", "output1=" ... "output5=", "list1=" ... "list5=", "anime=", "voice=",
// "category=", "time=", "option=", "memory=".
class Dictionary {
public:
    Dictionary();

    // Reads the file when it changed since the last read (a missing file is an empty
    // dictionary); false when it could not be read.
    bool load(const QString& path);
    // Reads records from text; a record the text ends inside is left out.
    void parse(const QString& text);

    // The last entry, in file order, whose key occurs in the text; 0 for none (and for an
    // empty text). A longer key has no precedence over a shorter one.
    int search(const QString& text) const;

    int count() const { return count_; }
    const std::vector<DicEntry>& entries() const { return entries_; }
    // The entry, or the empty spare slot for an index outside the table.
    const DicEntry& entry(int index) const;
    // A taught entry, appended after the loaded ones.
    void add(const DicEntry& e);

    // One record as the file holds it, CR LF after every line.
    static QString format(const DicEntry& e);

private:
    void index(const QString& key, int at);

    std::vector<DicEntry> entries_;
    int count_ = 0;
    // Every key with the last index it stands at; an empty key matches any text.
    QHash<QString, int> lastByKey_;
    int emptyKeyLast_ = -1;
    int longestKey_ = 0;
    // What the table was read from, so an unchanged file is not read again.
    QString path_;
    qint64 size_ = -1;
    QDateTime modified_;
};

} // namespace chatbot
