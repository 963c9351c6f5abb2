#pragma once

#include "platform/DataFile.h"

#include "chatbot/KeyFinder.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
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

    // The program's dictionary in the folder (with its trailing '/'), and the user's own
    // taught records beside it.
    static QString path(const QString& folder) { return folder + QStringLiteral("Dic.vlm"); }
    static QString userPath(const QString& folder) { return folder + QStringLiteral("DicUser.vld"); }

    // Reads the file when it changed since the last read (a missing file is an empty
    // dictionary); false when it could not be read.
    bool load(const QString& path);
    // What the last read of the file found.
    platform::ReadStatus readStatus() const;
    // A table read on a worker thread, so that whoever started it goes on meanwhile.
    static std::future<std::unique_ptr<Dictionary>> readAhead(const QString& path);

    // How many records a read of the file would hold, counted from its bytes without decoding
    // or keeping them: what a start reports before the table itself is read.
    struct RecordCount {
        bool read = false; // false: the file cannot be read (a missing one counts as empty)
        platform::ReadStatus status = platform::ReadStatus::Missing; // why, when it was not read
        int records = 0;
        qint64 size = -1; // the file as it was counted
        QDateTime modified;
    };
    static RecordCount countRecords(const QString& path);
    static std::future<RecordCount> countAhead(const QString& path);
    // Takes the table a worker reads as this one's; every other call waits for that reading
    // to end first.
    void takeAhead(std::future<std::unique_ptr<Dictionary>> ahead);
    // Reads records from text; a record the text ends inside is left out.
    void parse(QStringView text);

    // The last entry, in file order, whose key occurs in the text; 0 for none (and for an
    // empty text). A longer key has no precedence over a shorter one.
    int search(const QString& text) const;

    int count() const;
    // The entry, or an empty one for an index outside the table.
    DicEntry entry(int index) const;

    // One record as the file holds it, CR LF after every line.
    static QString format(const DicEntry& e);

private:
    struct Reading;
    // Waits for a reading ahead to end and takes its table.
    void settle() const;
    bool read(const QString& path);

    // A dictionary runs to tens of thousands of records, most of their fields empty: the
    // values of every record stand in one text, each value ended by a line feed (which no
    // value read from a file can hold), record n from start_[n] to start_[n + 1].
    std::u16string values_;
    std::vector<std::uint32_t> start_;
    int count_ = 0;
    // The key finder, built on a worker from every key as it was read once the table is read
    // (a record that is overwritten keeps its key in the search, as the file was always read):
    // a start that only counts the records does not wait for it, the first search does.
    struct KeySpan {
        std::uint32_t from, size;
        int at;
    };
    std::shared_future<KeyFinder> keys_;
    int emptyKeyLast_ = -1; // an empty key matches any text
    // What the table was read from, so an unchanged file is not read again.
    QString path_;
    platform::ReadStatus status_ = platform::ReadStatus::Missing;
    qint64 size_ = -1;
    QDateTime modified_;
    mutable std::future<std::unique_ptr<Dictionary>> ahead_;
};

} // namespace chatbot
