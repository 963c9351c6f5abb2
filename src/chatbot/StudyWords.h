#pragma once

#include <QString>
#include <QStringList>

namespace chatbot {

// The texts of the learning files and of fetched pages, read apart from any window: what
// "DicTemp.vlm" and "temporary.vlm" hold, and the words a page yields.

// The study words of "DicTemp.vlm": every line one word, empty lines included, at most 32767.
QStringList parseStudyWords(const QString& fileText);
// The notebook of "temporary.vlm": its lines joined with nothing between them.
QString parseNotebook(const QString& fileText);
// The distinct runs of katakana and kanji, two characters or more, in order of appearance.
QStringList ExtractWords(const QString& text);

} // namespace chatbot
