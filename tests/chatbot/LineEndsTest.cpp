/*
 * Checks that the dictionary parser, the study-word and notebook parsers and RecordReader each
 * read the same data whether lines end in CRLF, LF or a lone CR. EveryReader is parameterised by
 * LineEnd. file() puts the ending after every line, the last included, and passes the bytes
 * through decodeFileText, as a file read from disk would be.
 */
#include "chatbot/Dictionary.h"
#include "chatbot/StudyWords.h"
#include "core/RecordReader.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

namespace {

struct LineEnd {
    const char* name;
    const char* bytes;
};
// Makes gtest name the parameter by its label rather than printing the raw control bytes.
void PrintTo(const LineEnd& e, std::ostream* os) { *os << e.name; }

class EveryReader : public ::testing::TestWithParam<LineEnd> {
protected:
    // The lines joined by this test's line end, one after the last, through the file decoder.
    QString file(const QStringList& lines) const {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += l.toUtf8() + GetParam().bytes;
        return core::decodeFileText(bytes);
    }
};

// One complete dictionary record. Parsed twice it gives count() 2, and output[4] is the output5
// value.
const QStringList DicLines{
    QStringLiteral("[Dic]"),        QStringLiteral("input=天気"),   QStringLiteral("output1=晴れです"),
    QStringLiteral("output2="),     QStringLiteral("output3="),     QStringLiteral("output4="),
    QStringLiteral("output5=雨かも"), QStringLiteral("list1=傘"),     QStringLiteral("list2="),
    QStringLiteral("list3="),       QStringLiteral("list4="),       QStringLiteral("list5="),
    QStringLiteral("anime=3"),      QStringLiteral("voice=7"),      QStringLiteral("category=季節"),
    QStringLiteral("time="),        QStringLiteral("option="),      QStringLiteral("memory="),
};

TEST_P(EveryReader, ReadsTheSameLines) {
    chatbot::Dictionary dic;
    dic.parse(file(DicLines + DicLines));
    ASSERT_EQ(dic.count(), 2);
    EXPECT_EQ(dic.entry(2).input, QStringLiteral("天気"));
    EXPECT_EQ(dic.entry(2).output[4], QStringLiteral("雨かも"));
    EXPECT_EQ(dic.entry(2).memory, QString());

    // The empty middle word checks that a blank line is kept as an empty entry, not dropped or
    // merged.
    const QStringList words{QStringLiteral("パソコン"), QString(), QStringLiteral("東京タワー")};
    EXPECT_EQ(chatbot::parseStudyWords(file(words)), words);
    // The notebook's lines are joined with nothing between them, whatever ending separated them.
    EXPECT_EQ(chatbot::parseNotebook(file({QStringLiteral("天気予"), QStringLiteral("報です")})),
              QStringLiteral("天気予報です"));

    core::RecordReader records(file({QStringLiteral("\"a\",1"), QStringLiteral("\"b\",2")}));
    EXPECT_EQ(records.text(), QStringLiteral("a"));
    EXPECT_EQ(records.int16(), 1);
    EXPECT_EQ(records.text(), QStringLiteral("b"));
    EXPECT_EQ(records.int16(), 2);
    EXPECT_TRUE(records.atEnd());
}

// The name generator turns each parameter into a readable test name such as CrLf.
INSTANTIATE_TEST_SUITE_P(Styles, EveryReader,
                         ::testing::Values(LineEnd{"CrLf", "\r\n"}, LineEnd{"Lf", "\n"}, LineEnd{"CrAlone", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
