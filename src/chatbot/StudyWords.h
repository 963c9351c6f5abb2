#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace chatbot {

// The texts of the learning files and of fetched pages, read apart from any window: what
// "DicTemp.vlm" and "temporary.vlm" hold, and the words a page yields.

// The study words of "DicTemp.vlm": every line one word, empty lines included, at most 32767;
// `cut`, when given, tells whether there were more.
QStringList parseStudyWords(const QString& fileText, bool* cut = nullptr);
// The notebook of "temporary.vlm": its lines joined with nothing between them.
QString parseNotebook(const QString& fileText);
// The distinct runs of katakana and kanji, two characters or more, in order of appearance.
QStringList ExtractWords(const QString& text);

// The same words of a text read a piece at a time, so that a long page can be read a little
// at a time: a run goes on from one piece into the next. With `Joined`, line breaks are read as
// if they were not there, as in the notebook read back, where a word split by a line break is
// whole again.
class WordReader {
public:
    enum class LineBreaks { Separate, Joined };
    explicit WordReader(LineBreaks lineBreaks = LineBreaks::Separate);
    void read(QStringView piece);
    // The words read, the last run ended; the reader starts afresh.
    QStringList finish();

private:
    void endRun();

    bool joinLines_;
    QStringList words_;
    QSet<QString> seen_; // the words so far, so that a long page costs no more than its length
    QString run_;
};

} // namespace chatbot
