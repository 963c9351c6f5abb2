#include "timekeeping/HourLines.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QString Beeps = u"ピ・・・ピ・・・ピ・・・ポーン"_s;

QString phraseOf(int hour) {
    static const QString Digits = u"０１２３４５６７８９"_s;
    QString figure;
    for (const QChar c : QString::number(hour % 12))
        figure += Digits[c.digitValue()];
    return (hour < 12 ? u"午前"_s : u"午後"_s) + figure + u"時"_s;
}

// The make-up of the hourly lines: eleven different lines an hour, each of 10 to 62
// characters, 157 of them longer than 40; line 1 opens with the beeps and the hour (at five, line 4 holds the beeps);
// all but fourteen lines name their hour as "午前３時", "午後０時"; those fourteen play with it and never name it so.
TEST(HourLines, EveryHourHasElevenLinesOfTheirMakeUp) {
    const auto& table = timekeeping::hourLines();
    int named = 0, longer = 0;
    for (int hour = 0; hour < 24; ++hour) {
        const QString phrase = phraseOf(hour);
        EXPECT_EQ(QString::fromUtf16(timekeeping::hourPhrase(hour)), phrase);
        QSet<QString> distinct;
        for (int draw = 0; draw < timekeeping::LinesPerHour; ++draw) {
            const char16_t* text = table[static_cast<size_t>(hour)][static_cast<size_t>(draw)];
            ASSERT_NE(text, nullptr) << hour << " " << draw;
            const QString line = QString::fromUtf16(text);
            SCOPED_TRACE(testing::Message() << hour << " " << draw << " " << line.toStdString());
            distinct.insert(line);
            EXPECT_GE(line.size(), 10);
            EXPECT_LE(line.size(), 62);
            if (line.contains(phrase)) ++named;
            if (line.size() > 40) ++longer;
            // No line names another's name splice or a template field: they are said as written.
            EXPECT_FALSE(line.contains(u'{'));
            if (draw == 1 && hour != 5) {
                EXPECT_TRUE(line.startsWith(Beeps + u"！"_s + phrase));
            }
            if (hour == 5) {
                EXPECT_EQ(line.contains(Beeps), draw == 4);
            }
        }
        EXPECT_EQ(distinct.size(), timekeeping::LinesPerHour) << hour;
    }
    EXPECT_EQ(named, 250);
    EXPECT_EQ(longer, 157);
}

TEST(HourLines, MidnightAndNoonAreHourZeroOfTheirHalf) {
    EXPECT_EQ(phraseOf(0), u"午前０時"_s);
    EXPECT_EQ(phraseOf(12), u"午後０時"_s);
    EXPECT_EQ(phraseOf(23), u"午後１１時"_s);
    EXPECT_EQ(QString::fromUtf16(timekeeping::hourLines()[12][3]),
              u"待ってました！午後０時になりました　今日のお昼はやっぱりカツカレーです　おいしいですよ"_s);
}

} // namespace
