/*
 * Tests the Japanese date and time texts: era and year, the long date, the weekday name and the
 * time. The dates run through a parameterized table and the time through a plain test. The rows
 * sit on the last day of one era and the first day of the next, so both sides of each change are
 * covered. An invalid QDate must give empty texts.
 */
#include "platform/JapaneseDate.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// This is one table row. The texts are UTF-8 literals that the test turns into QString.
struct DateCase {
    QDate date;
    const char* eraYear;
    const char* longDate;
    const char* weekday;
};

// gtest prints a failing parameter through PrintTo, and the ISO date is enough to find the row.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.date.toString(Qt::ISODate).toStdString(); }

class JapaneseDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(JapaneseDates, WritesEraYearDateAndWeekday) {
    const DateCase& c = GetParam();
    EXPECT_EQ(platform::eraYear(c.date), QString::fromUtf8(c.eraYear));
    EXPECT_EQ(platform::longDate(c.date), QString::fromUtf8(c.longDate));
    EXPECT_EQ(platform::weekdayName(c.date), QString::fromUtf8(c.weekday));
}

// Era changes on both sides of their first day; first years are written with a digit.
INSTANTIATE_TEST_SUITE_P(Table, JapaneseDates,
                         ::testing::Values(DateCase{QDate(2002, 5, 1), "平成14年", "2002年5月1日", "水曜日"},
                                           DateCase{QDate(2026, 12, 12), "令和8年", "2026年12月12日", "土曜日"},
                                           DateCase{QDate(1989, 1, 7), "昭和64年", "1989年1月7日", "土曜日"},
                                           DateCase{QDate(1989, 1, 8), "平成1年", "1989年1月8日", "日曜日"},
                                           DateCase{QDate(2019, 4, 30), "平成31年", "2019年4月30日", "火曜日"},
                                           DateCase{QDate(2019, 5, 1), "令和1年", "2019年5月1日", "水曜日"},
                                           DateCase{QDate(2000, 2, 29), "平成12年", "2000年2月29日", "火曜日"},
                                           DateCase{QDate(2031, 1, 6), "令和13年", "2031年1月6日", "月曜日"},
                                           DateCase{QDate(1926, 12, 24), "大正15年", "1926年12月24日", "金曜日"},
                                           DateCase{QDate(1926, 12, 25), "昭和1年", "1926年12月25日", "土曜日"},
                                           DateCase{QDate(1912, 7, 29), "明治45年", "1912年7月29日", "月曜日"},
                                           DateCase{QDate(1912, 7, 30), "大正1年", "1912年7月30日", "火曜日"},
                                           DateCase{QDate(1868, 9, 8), "明治1年", "1868年9月8日", "火曜日"},
                                           DateCase{QDate(1868, 9, 7), "慶応4年", "1868年9月7日", "月曜日"}),
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             // The quoted d is literal text, so 2002-05-01 gives d20020501. Test
                             // names must be unique, so each date may appear only once.
                             return info.param.date.toString(QStringLiteral("'d'yyyyMMdd")).toStdString();
                         });

// Hours are not padded but minutes and seconds are: nine o'clock gives 9:05:03 and midnight gives
// 0:00:00.
TEST(JapaneseTime, HoursWithoutLeadingZero) {
    EXPECT_EQ(platform::longTime(QTime(9, 5, 3)), QStringLiteral("9:05:03"));
    EXPECT_EQ(platform::longTime(QTime(0, 0, 0)), QStringLiteral("0:00:00"));
    EXPECT_EQ(platform::longTime(QTime(23, 59, 59)), QStringLiteral("23:59:59"));
}

TEST(JapaneseDate, InvalidDateGivesEmptyTexts) {
    EXPECT_TRUE(platform::eraYear(QDate()).isEmpty());
    EXPECT_TRUE(platform::longDate(QDate()).isEmpty());
    EXPECT_TRUE(platform::weekdayName(QDate()).isEmpty());
}

} // namespace
