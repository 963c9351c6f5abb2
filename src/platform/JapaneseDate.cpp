#include "platform/JapaneseDate.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/ucal.h>
#include <unicode/udat.h>

#include <memory>

namespace platform {
namespace {

constexpr char kJapaneseCalendar[] = "ja_JP@calendar=japanese";

// Both the calendar and the formatter work in UTC, so a date never slips into its neighbour
// whatever the machine's time zone.
constexpr UChar kUtc[] = u"UTC";

struct CloseCalendar {
    void operator()(UCalendar* c) const { ucal_close(c); }
};
struct CloseFormat {
    void operator()(UDateFormat* f) const { udat_close(f); }
};

UDate noonUtc(const QDate& date) {
    return static_cast<UDate>(QDateTime(date, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

// The era's name, "平成". ICU's own year pattern would write the first year as "元年".
QString eraName(UDate when) {
    UErrorCode status = U_ZERO_ERROR;
    constexpr UChar pattern[] = u"G";
    std::unique_ptr<UDateFormat, CloseFormat> format(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, kJapaneseCalendar, kUtc, -1, pattern, -1, &status));
    if (U_FAILURE(status)) return {};
    UChar out[32];
    const int32_t n = udat_format(format.get(), when, out, 32, nullptr, &status);
    if (U_FAILURE(status)) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(out), n);
}

int yearOfEra(UDate when) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCalendar, CloseCalendar> calendar(ucal_open(kUtc, -1, kJapaneseCalendar, UCAL_DEFAULT, &status));
    if (U_FAILURE(status)) return 0;
    ucal_setMillis(calendar.get(), when, &status);
    const int year = ucal_get(calendar.get(), UCAL_YEAR, &status);
    return U_FAILURE(status) ? 0 : year;
}

} // namespace

QString eraYear(const QDate& date) {
    if (!date.isValid()) return {};
    const UDate when = noonUtc(date);
    const QString era = eraName(when);
    const int year = yearOfEra(when);
    if (era.isEmpty() || year <= 0) return {};
    return era + QString::number(year) + u'年';
}

QString longTime(const QTime& time) { return time.toString(QStringLiteral("H:mm:ss")); }

QString weekdayName(const QDate& date) {
    if (!date.isValid()) return {};
    return QLocale(QLocale::Japanese, QLocale::Japan).dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString longDate(const QDate& date) { return date.toString(QStringLiteral("yyyy年M月d日")); }

} // namespace platform
