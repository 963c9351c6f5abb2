// libFuzzer target for everything a data file or a fetched page goes through on its way in:
// the per-line UTF-8 / CP932 decoding, the field reader with every kind of read, the settings
// record with its write-and-read-back, the dictionary, the study words and the notebook, and
// the word extraction from a page, and the schedule's two files. Built with libFuzzer by build.sh;
// the normal build runs it over the corpus (CorpusMain.cpp).

#include "chatbot/Dictionary.h"
#include "chatbot/StudyWords.h"
#include "core/Cp932.h"
#include "core/KoeData.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "core/UserData.h"
#include "schedule/WeekSchedule.h"

#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Reads the whole text with a mix of reads chosen by the text itself; every read must use up
// at least one character or report the end, so the loop is bounded by the length.
void readAllFields(const QString& text, QByteArrayView choices) {
    core::RecordReader reader(text);
    qsizetype reads = 0;
    while (!reader.atEnd()) {
        check(++reads <= text.size() + 1);
        const char choice = choices.isEmpty() ? 0 : choices[reads % choices.size()];
        switch (static_cast<unsigned char>(choice) % 5) {
        case 0:
            check(reader.text().has_value());
            break;
        case 1:
            reader.int16();
            break;
        case 2:
            reader.int32();
            break;
        case 3:
            check(reader.value().has_value());
            break;
        case 4:
            reader.skipRestOfLine();
            reader.value();
            break;
        }
    }
    check(!reader.text() && !reader.int16() && !reader.value());
}

// What the reader cannot give back after a write: a double quote, which the writer replaces.
QString writable(QString s) { return s.replace(u'"', u'\uFF02'); }
core::Value writable(const core::Value& v) { return v.isText() ? core::Value(writable(v.toString())) : v; }

// Whatever a complete settings record held, writing it and reading it back gives the same.
void roundTrip(const core::UserData& read) {
    core::UserData expected = read;
    for (core::Value* v :
         {&expected.UserName, &expected.MemoOpenAtStart, &expected.WeekPlanAnswer, &expected.MoodAnswer,
          &expected.RoomAnswer, &expected.SnackAnswer, &expected.Reserved19, &expected.Reserved20, &expected.Reserved21,
          &expected.Reserved22, &expected.Reserved23, &expected.Reserved24, &expected.ShoutAnswer})
        *v = writable(*v);
    for (QString* s : {&expected.UserAfterName, &expected.FColor, &expected.FStyleBold, &expected.FStyleItalic,
                       &expected.FName, &expected.HealthAnswer})
        *s = writable(*s);
    core::UserData again;
    check(core::parseUserData(core::formatUserData(read), again));
    check(again == expected);
}

// Every reader sees the same lines: the study words are the lines, the notebook is the lines
// joined, and the dictionary keeps no more records than 18 lines make.
void readLearningFiles(const QString& text) {
    const QList<QStringView> lines = core::splitLines(text);
    qsizetype chars = 0;
    for (QStringView l : lines) {
        check(!l.contains(u'\r') && !l.contains(u'\n'));
        chars += l.size();
    }
    const QStringList words = chatbot::parseStudyWords(text);
    check(words.size() == std::min<qsizetype>(lines.size(), 32767));
    check(chatbot::parseNotebook(text).size() == chars);

    chatbot::Dictionary dic;
    dic.parse(text);
    check(dic.count() <= lines.size() / 18);
    for (int i = 0; i <= dic.count(); ++i)
        dic.search(dic.entry(i).input);
    dic.search(text.left(64));
}

// The words of a page are distinct runs of two characters or more, each found in the page.
void extractWords(const QString& text) {
    const QStringList words = chatbot::ExtractWords(text);
    for (const QString& w : words) {
        check(w.size() >= 2);
        check(text.contains(w));
    }
    check(QSet<QString>(words.begin(), words.end()).size() == words.size());
}

// The schedule's files: whatever they held, the week read from them is written and read back
// the same, text file and time file alike.
void readSchedule(const QString& text) {
    schedule::WeekTables week;
    schedule::parseSchText(text, week);
    schedule::parseSchTimeText(text, week);
    const QString texts = schedule::formatSchText(week);
    const QString times = schedule::formatSchTimeText(week);
    schedule::WeekTables again;
    schedule::parseSchText(texts, again);
    schedule::parseSchTimeText(times, again);
    check(schedule::formatSchText(again) == texts);
    check(schedule::formatSchTimeText(again) == times);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = core::decodeFileText(bytes);
    readAllFields(text, bytes.left(16));

    core::UserData user;
    if (core::parseUserData(text, user)) roundTrip(user);
    core::KoeData koe;
    core::parseKoeData(text, koe);

    readLearningFiles(text);
    extractWords(text);
    readSchedule(text);
    // A single old text decodes into no more characters than it has bytes.
    check(core::decodeCp932(bytes).size() <= bytes.size());
    return 0;
}
