#include "chatbot/StudyWords.h"

#include "core/Cp932.h"
#include "core/TextLines.h"

#include <utility>

namespace chatbot {
namespace {

// The list's counter was once 16 bits wide; collection keeps the file far below this anyway.
constexpr qsizetype MaxStudyWords = 32767;

// The kanji of the old Japanese code page, by the code each character has there: from 亜
// (0x889F) to 黑 (0xFC4B). A character the code page cannot hold is none.
bool isCp932Kanji(char16_t c) {
    const quint16 code = core::cp932Code(c);
    return code >= 0x889F && code <= 0xFC4B;
}

bool isWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x30A1 && u <= 0x30F3) return true; // katakana ァ to ン
    if (u == 0x30FC || u == 0x30FB) return true; // ー and ・
    return isCp932Kanji(u);
}

} // namespace

QStringList parseStudyWords(const QString& fileText, bool* cut) {
    QStringList words = core::splitLinesCopy(fileText);
    if (cut) *cut = words.size() > MaxStudyWords;
    if (words.size() > MaxStudyWords) words.resize(MaxStudyWords);
    return words;
}

QString parseNotebook(const QString& fileText) {
    QString text;
    text.reserve(fileText.size());
    for (QStringView l : core::splitLines(fileText))
        text += l;
    return text;
}

WordReader::WordReader(LineBreaks lineBreaks) : joinLines_(lineBreaks == LineBreaks::Joined) {}

void WordReader::endRun() {
    // A run that begins with a long-vowel mark or a middle dot is no word at all.
    if (run_.size() >= 2 && run_[0] != u'ー' && run_[0] != u'・' && !seen_.contains(run_)) {
        seen_.insert(run_);
        words_ << run_;
    }
    // Its room is kept for the next run: a long page has a run every few characters.
    run_.resize(0);
}

void WordReader::read(QStringView piece) {
    // The run's characters are taken a stretch at a time rather than one by one.
    qsizetype from = -1;
    const auto takeStretch = [&](qsizetype to) {
        if (from >= 0) run_ += piece.sliced(from, to - from);
        from = -1;
    };
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece[i];
        if (isWordCharacter(c)) {
            if (from < 0) from = i;
        } else if (joinLines_ && core::isLineBreak(c)) {
            takeStretch(i);
        } else {
            takeStretch(i);
            if (!run_.isEmpty()) endRun();
        }
    }
    takeStretch(piece.size());
}

QStringList WordReader::finish() {
    endRun();
    seen_.clear();
    return std::exchange(words_, {});
}

QStringList ExtractWords(const QString& text) {
    WordReader reader;
    reader.read(text);
    return reader.finish();
}

} // namespace chatbot
