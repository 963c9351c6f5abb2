/*
 * Exercises RecordReader, which splits text into comma-separated fields across line-ended records.
 * The table-driven test runs each case's string of op letters through step, which calls one reader
 * method per letter and renders the result. It compares the renderings joined by " | ", then
 * checks atEnd and passedOver. Separate tests cover fieldEndedLine, reading into a variable, very
 * long or unclosed quoted fields, and the Doubled mode, where a quote inside a field is doubled
 * and line breaks are kept.
 */
#include "core/RecordReader.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One step of a case: t text, s int16, l int32, v value, k skipRestOfLine.
QString step(core::RecordReader& r, char op) {
    // A read that gives nothing, such as one past the last field, renders as none; otherwise its
    // value goes through render.
    const auto show = [](const auto& read, auto&& render) { return read ? render(*read) : QStringLiteral("none"); };
    switch (op) {
    case 't':
        return show(r.text(), [](const QString& s) { return u'\'' + s + u'\''; });
    case 's':
        return show(r.int16(), [](qint16 n) { return QString::number(n); });
    case 'l':
        return show(r.int32(), [](qint32 n) { return QString::number(n); });
    case 'v':
        return show(r.value(), [](const core::Value& v) {
            // Kinds are told apart: E for the empty value, N and the digits for a number, and T
            // with the text in quotes for text. So a bare 12 renders as N12 and a quoted "12" as
            // T'12'.
            if (v.isEmpty()) return QStringLiteral("E");
            return (v.isNumber() ? QStringLiteral("N") : QStringLiteral("T'")) + v.toString() +
                   (v.isText() ? QStringLiteral("'") : QString());
        });
    case 'k':
        r.skipRestOfLine();
        return QStringLiteral("skip");
    }
    // An unknown op letter renders as ?, so a mistyped case shows up in the mismatch.
    return QStringLiteral("?");
}

struct ReaderCase {
    const char* name;
    const char16_t* input;
    const char* ops;
    const char16_t* expected; // the results of the steps, joined by " | "
    bool atEndAfter;
    // Whether text of the file was passed over: a save of what was read would lose it.
    bool passedOver = false;
};
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class RecordReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RecordReaderCases, ReadsFieldsInOrder) {
    const ReaderCase& c = GetParam();
    core::RecordReader reader(QString::fromUtf16(c.input));
    QStringList results;
    for (const char* op = c.ops; *op; ++op)
        results << step(reader, *op);
    EXPECT_EQ(results.join(QStringLiteral(" | ")), QString::fromUtf16(c.expected));
    EXPECT_EQ(reader.atEnd(), c.atEndAfter);
    EXPECT_EQ(reader.passedOver(), c.passedOver);
}

// Worked example, JunkAfterClosingQuoteDropped: in "ab"cd"e,f the field ends at its closing quote
// and gives 'ab'. The cd"e up to the comma is dropped, so passedOver is true. The integer cases
// set it too when a field cannot be given back, such as 32768 read as int16, because that field is
// consumed without a result.
const ReaderCase readerCases[] = {
    {"QuotedWithComma", u"\"a,b\",c", "ttt", u"'a,b' | 'c' | none", true},
    {"BareTrimmed", u"  abc \t,  12  ", "tv", u"'abc' | N12", true},
    {"QuotedKeepsInnerSpaces", u"  \" a b \" ,x", "tt", u"' a b ' | 'x'", true},
    {"NegativeNumbers", u"-5,-32768,-2147483648,+7", "slls", u"-5 | -32768 | -2147483648 | 7", true},
    {"EmptyValueBetween", u"1,,3", "vvv", u"N1 | E | N3", true},
    {"FirstFieldEmpty", u",\"x\"", "vv", u"E | T'x'", true},
    {"EmptyQuotedIsEmptyText", u"\"\",", "vv", u"T'' | E", true},
    {"QuotedNumberIsText", u"\"12\",12", "vv", u"T'12' | N12", true},
    {"BareWordIsText", u"abc,1.5", "vv", u"T'abc' | T'1.5'", true},
    {"BareQuoteInside", u"ab\"c,d", "tt", u"'ab\"c' | 'd'", true},
    {"UnclosedQuoteEndsAtLineEnd", u"\"abc,def\r\nnext", "tt", u"'abc,def' | 'next'", true},
    {"JunkAfterClosingQuoteDropped", u"\"ab\"cd\"e,f\r\ng", "ttt", u"'ab' | 'f' | 'g'", true, true},
    {"JunkUpToLineEnd", u"\"ab\" x\r\n1", "ts", u"'ab' | 1", true, true},
    {"LineEndsCrLfLfCr", u"a\r\nb\nc\rd", "ttttt", u"'a' | 'b' | 'c' | 'd' | none", true},
    {"LineEndEndsField", u"a,b\r\nc", "vvv", u"T'a' | T'b' | T'c'", true},
    {"TrailingCrLfNoPhantomRecord", u"a,b\r\n", "tt", u"'a' | 'b'", true},
    {"TrailingCommaGivesEmptyField", u"a,", "tt", u"'a' | ''", true},
    {"BlankLinesSkipped", u"a\r\n\r\n  \r\n\nb\r\n\r\n", "tt", u"'a' | 'b'", true},
    {"EmptyData", u"", "tsv", u"none | none | none", true},
    {"OnlyLineEnds", u"\r\n\r\n", "v", u"none", true},
    {"MultiRecordStream", u"\"k1\",1\r\n\"k2\",-2\r\n", "tstsv", u"'k1' | 1 | 'k2' | -2 | none", true},
    {"SkipRestOfLine", u"a,b,c\r\nd,e", "tkt", u"'a' | skip | 'd'", false, true},
    {"SkipEmptyFieldsLosesNothing", u"a,, ,\r\nb", "tkt", u"'a' | skip | 'b'", true},
    {"SkipAfterWholeLineKeepsNextLine", u"a\r\nb", "tkt", u"'a' | skip | 'b'", true},
    {"Int16Range", u"32767,32768,-32768,-32769", "ssss", u"32767 | none | -32768 | none", true, true},
    {"Int32Range", u"2147483647,2147483648,-2147483649", "lll", u"2147483647 | none | none", true, true},
    {"EmptyFieldIntoIntegerIsZero", u",\"\",  ,x", "sslt", u"0 | 0 | 0 | 'x'", true},
    {"QuotedDigitsIntoInteger", u"\" 42 \",\"-3\"", "sl", u"42 | -3", true},
    {"NonNumericIntoInteger", u"abc,1.5,1 2,\uFF11,--1,+", "ssssss", u"none | none | none | none | none | none", true,
     true},
    {"ValueBeyondInt64IsText", u"9223372036854775808,-9223372036854775808", "vv",
     u"T'9223372036854775808' | N-9223372036854775808", true},
};

// Case names become test names, so each must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Format, RecordReaderCases, ::testing::ValuesIn(readerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A record of two fields on a line of one takes its second from the next line: the reader tells
// its caller that the first ended its line.
TEST(RecordReader, TellsWhetherAFieldEndedItsLine) {
    core::RecordReader reader(QStringLiteral("\"a\",\"b\"\r\nc\r\n"));
    reader.text();
    // A comma follows the first field, so that field did not end its line.
    EXPECT_FALSE(reader.fieldEndedLine());
    reader.text();
    // The second field stops at CRLF, so it ends its line, and the caller learns that the record's
    // remaining fields are not on this line.
    EXPECT_TRUE(reader.fieldEndedLine());
    reader.text();
    EXPECT_TRUE(reader.fieldEndedLine());
    EXPECT_FALSE(reader.passedOver());
}

TEST(RecordReader, ReadIntoLeavesVariableWhenTheFieldDoesNotFit) {
    core::RecordReader reader(QStringLiteral("7,x"));
    qint16 n = -1;
    EXPECT_TRUE(reader.read(n));
    EXPECT_EQ(n, 7);
    // The failed read still consumes the field x. The text read that follows finds nothing left,
    // returns false and leaves s as it was.
    EXPECT_FALSE(reader.read(n));
    EXPECT_EQ(n, 7);
    QString s = QStringLiteral("kept");
    EXPECT_FALSE(reader.read(s));
    EXPECT_EQ(s, QStringLiteral("kept"));
}

} // namespace

namespace {

// A quoted field runs to its closing quote or its line end, whichever comes first, however long
// it is and however many lines hold an unclosed quote.
TEST(RecordReaderLongFields, QuotedTextEndsAtItsQuoteOrItsLine) {
    const QString big(300'000, u'x');
    // In "a\rb",c\r the unclosed quote stops at the CR and gives a. The next line, b",c, is read
    // bare, so its quote stays in b". In the last case, each of the 20,000 lines opens a quote and
    // gives open, and then closed follows.
    const std::pair<QString, QStringList> cases[] = {
        {u'"' + big + QStringLiteral("\",\"b\"\r\n"), {big, QStringLiteral("b")}},
        {u'"' + big + QStringLiteral("\n\"b\"\n"), {big, QStringLiteral("b")}},
        {QStringLiteral("\"a\rb\",c\r"), {QStringLiteral("a"), QStringLiteral("b\""), QStringLiteral("c")}},
        {QStringLiteral("\"open\n").repeated(20'000) + QStringLiteral("\"closed\""), {}},
    };
    for (const auto& [text, fields] : cases) {
        core::RecordReader r(text);
        QStringList got;
        while (auto f = r.text())
            got << *f;
        // An empty expected list marks the case that is checked by count and last field instead of
        // by contents.
        if (fields.isEmpty()) {
            EXPECT_EQ(got.size(), 20'001);
            EXPECT_EQ(got.last(), QStringLiteral("closed"));
        } else {
            EXPECT_EQ(got, fields);
        }
    }
}

} // namespace

namespace {

// Quotes doubled: a quoted field keeps its line breaks and gives a doubled quote back as one;
// a file of the plain way without quotes inside its texts reads the same.
TEST(RecordReaderDoubledQuotes, KeepsLineBreaksAndUndoublesQuotes) {
    const struct {
        const char* name;
        QString data;
        QStringList fields;
    } cases[] = {
        {"line breaks inside",
         QStringLiteral("\"a\r\nb\n\r\n\",\"h\"\r\n"),
         {QStringLiteral("a\r\nb\n\r\n"), QStringLiteral("h")}},
        {"doubled quotes",
         QStringLiteral("\"\"\"x\"\",\"\"\",\"\"\"\"\r\n"),
         {QStringLiteral("\"x\",\""), QStringLiteral("\"")}},
        {"empty fields", QStringLiteral("\"\",\"\"\r\n"), {QString(), QString()}},
        {"two records",
         QStringLiteral("\"1\",\"a\"\r\n\"2\",\"b\"\r\n"),
         {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("b")}},
        {"left open: to the end", QStringLiteral("\"open\r\nrest"), {QStringLiteral("open\r\nrest")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In Doubled mode a quoted field keeps its line breaks and turns a doubled quote into one.
        // An unclosed quote runs to the end of the data, not to its line.
        core::RecordReader r(c.data, core::Quoting::Doubled);
        QStringList got;
        // The loop is driven by atEnd, so a read that fails before the end adds none and shows up
        // in the comparison.
        while (!r.atEnd())
            got << r.text().value_or(QStringLiteral("none"));
        EXPECT_EQ(got, c.fields);
    }
}

} // namespace
