/*
 * Moves memo pages between the window and their files. Reading loads a page's file under the data
 * files' rule, parses its records and reports the file damaged when what was parsed could not be
 * written back as it stood. Writing formats one CR LF record and saves it atomically through the
 * data files. fromFile and toFile keep the window on bare '\n' and the file on CR LF.
 */
#include "schedule/MemoPages.h"

#include "core/DataFiles.h"
#include "core/FileLimits.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"
#include "platform/App.h"
#include "platform/DataFile.h"


namespace schedule {
namespace {

// The window holds '\n' alone; a file of another hand may hold CR or LF alone.
QString fromFile(QString text) {
    // CR LF is folded first so it becomes one break, not two: "a\r\nb\rc" gives "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString toFile(const QString& text) {
    // Normalising first keeps a CR already in the text from ending up as CR CR LF.
    QString out = fromFile(text);
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

} // namespace

bool memoPageInRange(int page) { return page >= 0 && page < MemoPageCount; }

// Page 2 gives 'A' + 2, so "Memo07C.vlm".
QString memoPageFile(int page) { return QStringLiteral("Memo07") + QChar(u'A' + page) + QStringLiteral(".vlm"); }

MemoPage parseMemoPage(const QString& fileText) {
    MemoPage page;
    core::RecordReader r(fileText, core::Quoting::Doubled);
    QStringList texts;
    while (!r.atEnd()) {
        QString text;
        QString heading;
        if (!r.read(text)) break;
        // A record's text ends at the comma before its heading: ended by its line, the text
        // takes the next line for its heading.
        if (r.fieldEndedLine() && !r.atEnd()) page.whole = false;
        r.read(heading);
        r.skipRestOfLine();
        texts << fromFile(text);
        if (page.records == 0) page.firstHeading = heading;
        page.heading = heading;
        ++page.records;
    }
    // More than one record, or anything the reader passed over, makes the page not whole.
    page.whole = page.whole && page.records <= 1 && !r.passedOver();
    if (page.records == 1) {
        page.text = texts.front();
    } else {
        // With zero records nothing is added, so an empty file gives an empty page.
        for (const QString& t : texts)
            page.text += t + u'\n';
    }
    return page;
}

QString formatMemoPage(const QString& text, const QString& heading) {
    core::RecordWriter w({}, core::Quoting::Doubled);
    // Line breaks in the heading become spaces so it stays one field on one line: "a\r\nb" gives
    // "a b".
    w.text(toFile(text)).text(fromFile(heading).replace(u'\n', u' ')).endRecord();
    return w.data();
}

MemoPage readMemoPage(platform::App& app, int page) {
    MemoPage out;
    if (!memoPageInRange(page)) return out;
    const QString path = app.programFolder() + memoPageFile(page);
    core::DataFiles& files = core::dataFiles(app);
    const std::optional<QString> text = core::readDataFile(files, path, core::DataFileLimit);
    if (text) out = parseMemoPage(*text);
    // A missing file leaves the default page, which is whole, so only a file that was read and
    // then parsed badly is reported.
    if (!out.whole) core::dataFileDamaged(files, path);
    return out;
}

bool writeMemoPage(platform::App& app, int page, const QString& text, const QString& heading) {
    if (!memoPageInRange(page)) return false;
    const QString path = app.programFolder() + memoPageFile(page);
    return core::saveDataFiles(core::dataFiles(app), {path},
                               [&] { return core::writeTextFileAtomically(path, formatMemoPage(text, heading)); });
}

} // namespace schedule
