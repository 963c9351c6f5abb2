#include "chatbot/StudyWords.h"

#include "core/Cp932.h"
#include "core/TextLines.h"

#include <QSet>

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

QStringList parseStudyWords(const QString& fileText) {
    QStringList words = core::splitLinesCopy(fileText);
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

QStringList ExtractWords(const QString& text) {
    QStringList words;
    // The words seen so far, so that a long page costs no more than its length.
    QSet<QString> seen;
    QString run;
    const auto endRun = [&] {
        // A run that begins with a long-vowel mark or a middle dot is no word at all.
        if (run.size() >= 2 && run[0] != u'ー' && run[0] != u'・' && !seen.contains(run)) {
            seen.insert(run);
            words << run;
        }
        run.clear();
    };
    for (QChar c : text) {
        if (isWordCharacter(c))
            run += c;
        else
            endRun();
    }
    endRun();
    return words;
}

} // namespace chatbot
