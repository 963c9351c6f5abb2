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

// The modern eras by their first day. They are few and proclaimed ahead of time, and a table
// spares the start-up the calendar's data (several megabytes that ICU touches for one date);
// a new era needs a new row here, as it would need a newer ICU. Older dates ask ICU.
struct Era {
    QDate first;
    const char16_t* name;
};
constexpr int EraCount = 5;
const Era* modernEras() {
    static const Era eras[EraCount] = {{QDate(2019, 5, 1), u"令和"},
                                        {QDate(1989, 1, 8), u"平成"},
                                        {QDate(1926, 12, 25), u"昭和"},
                                        {QDate(1912, 7, 30), u"大正"},
                                        {QDate(1868, 9, 8), u"明治"}};
    return eras;
}

// The era's name, "平成". ICU's own year pattern would write the first year as "元年".
QString formattedEraName(UDate when) {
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
    for (int i = 0; i < EraCount; ++i) {
        const Era& e = modernEras()[i];
        if (date >= e.first)
            return QString::fromUtf16(e.name) + QString::number(date.year() - e.first.year() + 1) + u'年';
    }
    const UDate when = noonUtc(date);
    const QString era = formattedEraName(when);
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
