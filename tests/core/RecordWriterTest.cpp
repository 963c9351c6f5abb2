#include "core/RecordWriter.h"
#include "core/RecordReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::RecordWriter;
using core::Value;

struct WriterCase {
    const char* name;
    std::function<void(RecordWriter&)> build;
    const char16_t* expected;
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class RecordWriterCases : public ::testing::TestWithParam<WriterCase> {};

TEST_P(RecordWriterCases, WritesTheLine) {
    RecordWriter writer;
    GetParam().build(writer);
    EXPECT_EQ(writer.data(), QString::fromUtf16(GetParam().expected));
}

const WriterCase writerCases[] = {
    {"TextQuoted", [](RecordWriter& w) { w.text(QStringLiteral("a,b")).text({}).endRecord(); }, u"\"a,b\",\"\"\r\n"},
    {"QuoteBecomesFullWidth", [](RecordWriter& w) { w.text(QStringLiteral("say \"hi\"")).endRecord(); },
     u"\"say \uFF02hi\uFF02\"\r\n"},
    {"LineBreaksBecomeBlanks", [](RecordWriter& w) { w.text(QStringLiteral("a\r\nb\nc\rd")).integer(1).endRecord(); },
     u"\"a b c d\",1\r\n"},
    {"IntegersBare", [](RecordWriter& w) { w.integer(-5).integer(0).integer(-2147483648LL).endRecord(); },
     u"-5,0,-2147483648\r\n"},
    {"ValuesByKind",
     [](RecordWriter& w) {
         w.value(Value(QStringLiteral("x"))).value(Value(-3)).value(Value()).integer(1).endRecord();
     },
     u"\"x\",-3,,1\r\n"},
    {"FirstEmptyValueStartsWithComma", [](RecordWriter& w) { w.value(Value()).value(Value()).text({}).endRecord(); },
     u",,\"\"\r\n"},
    {"RecordsOnTheirOwnLines",
     [](RecordWriter& w) { w.text(QStringLiteral("k")).integer(1).endRecord().value(Value()).integer(2).endRecord(); },
     u"\"k\",1\r\n,2\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Format, RecordWriterCases, ::testing::ValuesIn(writerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the writer writes, the reader gives back, a double quote as its full-width stand-in.
TEST(RecordWriter, ReaderGivesBackWhatWasWritten) {
    const Value values[] = {Value(),
                            Value(QString()),
                            Value(QStringLiteral(" lead, and trail ")),
                            Value(QStringLiteral("\"")),
                            Value(QStringLiteral("みるね～ｱ")),
                            Value(Q_INT64_C(-9223372036854775807) - 1),
                            Value(Q_INT64_C(9223372036854775807)),
                            Value(QStringLiteral("-12"))};
    RecordWriter writer;
    for (const Value& v : values)
        writer.value(v);
    writer.endRecord();

    core::RecordReader reader(writer.data());
    for (const Value& v : values) {
        const Value expected = v.isText() ? Value(v.toString().replace(u'"', u'\uFF02')) : v;
        EXPECT_EQ(reader.value(), expected) << v.toString().toStdString();
    }
    EXPECT_TRUE(reader.atEnd());
}

TEST(Value, ShowsAsTheProgramShowsIt) {
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_EQ(Value(-42).toString(), QStringLiteral("-42"));
    EXPECT_EQ(Value(QStringLiteral("abc")).toString(), QStringLiteral("abc"));
    // The empty value, the empty text and a number are three different things.
    EXPECT_NE(Value(), Value(QString()));
    EXPECT_NE(Value(0), Value(QStringLiteral("0")));
    EXPECT_EQ(Value(QStringLiteral("0")).number(), 0);
}

} // namespace

namespace {

// A writer that hands its record on in pieces writes exactly what one that builds it whole does,
// and a reader given its text to keep reads exactly what one reading a shared text does.
TEST(RecordWriterPieces, SameRecordEitherWay) {
    const QString big(70'000, u'名');
    const QString quoted = big + QStringLiteral("\"q\"");
    const auto build = [&](core::RecordWriter& w) {
        w.text(QStringLiteral("a")).text(big).integer(5).value(core::Value(big)).text(quoted).endRecord();
        w.text(QString()).endRecord();
    };
    core::RecordWriter whole;
    build(whole);
    QString pieces;
    core::RecordWriter handing([&](QStringView piece) { pieces += piece; });
    build(handing);
    handing.flush();
    EXPECT_EQ(pieces, whole.data());

    const QString text = whole.data();
    core::RecordReader shared(text), kept(QString(text.constData(), text.size())); // its own copy
    while (!shared.atEnd()) {
        const auto a = shared.text();
        EXPECT_EQ(a, kept.text());
        ASSERT_TRUE(a);
    }
    EXPECT_TRUE(kept.atEnd());
    EXPECT_EQ(text, whole.data()); // the shared text is never taken apart
}

} // namespace

namespace {

// Quotes doubled: every text comes back from the reader as it was written, the plain way's
// replacements never applied.
TEST(RecordWriterDoubledQuotes, ReaderGivesBackEveryText) {
    const QString texts[] = {QString(), QStringLiteral("\""), QStringLiteral("a,\"b\"\r\n\r\n"),
                             QStringLiteral("\"\"\n,"), QString(70000, u'"')};
    core::RecordWriter w({}, core::Quoting::Doubled);
    for (const QString& t : texts)
        w.text(t).text(QStringLiteral("h")).endRecord();
    EXPECT_TRUE(w.data().startsWith(QStringLiteral("\"\",\"h\"\r\n\"\"\"\",\"h\"\r\n")));
    core::RecordReader r(w.data(), core::Quoting::Doubled);
    for (const QString& t : texts) {
        EXPECT_EQ(r.text(), t);
        EXPECT_EQ(r.text(), QStringLiteral("h"));
    }
    EXPECT_TRUE(r.atEnd());
}

} // namespace
