#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace platform {

// Dates and times as the program writes them for a Japanese reader.

// The era year: "平成14年" for 2002-05-01, "令和8年" for 2026-12-12. The first year of an
// era is written with its digit, "平成1年", as the program always wrote it, not "平成元年".
// Empty for an invalid date.
QString eraYear(const QDate& date);

// "9:05:03": hours without a leading zero.
QString longTime(const QTime& time);

// "土曜日".
QString weekdayName(const QDate& date);

// "2026年12月12日".
QString longDate(const QDate& date);

} // namespace platform
