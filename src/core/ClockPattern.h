#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace core {

// Her lines that tell the time or the date are patterns: "h" the hour (0 to 23), "n" the
// minute, "m" the month, "d" the day, each without a leading zero, and "aaaa" the weekday's
// full name ("火曜日"); every other character stays as it is. "・・・h時n分です" at 9:05
// reads "・・・9時5分です", "m月d日aaaa" on 5 March 2024 "3月5日火曜日".
QString formatClockPattern(QStringView pattern, const QDateTime& at);

// The weekday as the program counts it: 1 = Sunday ... 7 = Saturday.
int clockWeekday(const QDate& date);

} // namespace core
