/*
 * Checks that core::formatClockPattern turns single ASCII h, n, m and d into hour, minute, month
 * and day without leading zeros and aaaa into the Japanese weekday, keeping all other text.
 */
#include "core/ClockPattern.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(ClockPattern, FieldsAreFilledWithoutLeadingZerosAndEverythingElseStays) {
    struct Case {
        QDateTime at;
        QString pattern, said;
    };
    // At 9:05:07, "n" gives 5, not 05, and "hh" gives 99 because each h is filled on its own.
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(9, 5, 7));
    // clang-format off
    const Case cases[] = {
        {tuesday, u"・・・h時n分です　おはようございます"_s, u"・・・9時5分です　おはようございます"_s},
        {tuesday, u"今日ですか？m月d日aaaaです"_s, u"今日ですか？3月5日火曜日です"_s},
        {QDateTime(QDate(2026, 12, 12), QTime(0, 0)), u"h時n分 m月d日aaaa"_s, u"0時0分 12月12日土曜日"_s},
        {QDateTime(QDate(2026, 12, 13), QTime(13, 45)), u"h:n aaaa"_s, u"13:45 日曜日"_s},
        {tuesday, u"aaa aa hh"_s, u"aaa aa 99"_s}, // only four a's name the weekday
        {tuesday, u"ｈ時ｎ分　＜時刻＞"_s, u"ｈ時ｎ分　＜時刻＞"_s},  // full-width letters are text
        {tuesday, QString(), QString()},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(core::formatClockPattern(c.pattern, c.at), c.said) << c.pattern.toStdString();
}

} // namespace
