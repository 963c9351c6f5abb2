#pragma once

#include <QString>

#include <array>

namespace platform {
class App;
}

namespace schedule {

// The memo pad's seven pages, each a free text and a one-line heading in a file of its own
// ("Memo07A.vlm" to "Memo07G.vlm"), one record of two quoted fields. The pages keep exactly what
// was typed: their records quote the way that keeps line breaks and doubles a double quote.
inline constexpr int MemoPageCount = 7;

bool memoPageInRange(int page);
// The page's file name in the program folder, for pages 0 to 6.
QString memoPageFile(int page);

// A page as the window shows it: line breaks as '\n'.
struct MemoPage {
    QString text;
    QString heading;      // the heading of the last record: the window's caption
    QString firstHeading; // the heading of the first record: the page's menu item
    int records = 0;      // 0: an empty page
    // False when the file held what the page's one record does not write back: several records
    // (every heading but the last), a heading on a line of its own, text after a closing quote,
    // fields past the heading.
    bool whole = true;
};

// A page file's text as a page. One record is the text as it was saved; the several records
// of an older file are shown one after the other, each followed by a line break.
MemoPage parseMemoPage(const QString& fileText);
// The one record a page file holds, its line breaks CR LF.
QString formatMemoPage(const QString& text, const QString& heading);

// A page read from its file, by the rule of the data files (core/DataFiles.h). A missing,
// empty or too large file is an empty page (one too large is moved aside first); one that is
// there but cannot be read is an empty page too, and is never written over.
MemoPage readMemoPage(platform::App& app, int page);
// Replaces the page's file whole; false when it could not be written.
bool writeMemoPage(platform::App& app, int page, const QString& text, const QString& heading);

} // namespace schedule
