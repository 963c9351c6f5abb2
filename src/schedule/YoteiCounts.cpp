/*
 * Counts, finds and lists the week's appointments for today and tomorrow. CountKyouAsuYotei and
 * FindNextYotei each reload the week from its files and record today's clock weekday in the
 * globals before reading the tables. yoteiSection reads the tables as they stand, without
 * reloading. ListKyouAsuYotei adds each section's lines to the log and scrolls the chat monitor to
 * its last line, and SetHenziTabStops sizes that monitor's tab stop so the time part of a line
 * fits before it.
 */
#include "schedule/YoteiCounts.h"

#include "core/Globals.h"
#include "forms/ChatMonitorForm.h"
#include "forms/TabStops.h"
#include "platform/App.h"
#include "schedule/ScheduleLines.h"
#include "schedule/SkdlTexts.h"
#include "schedule/WeekSchedule.h"
#include "stage/SpeechLog.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace schedule {
namespace {

// Clock weekdays wrap: 7 (Saturday) gives 7 % 7 + 1 = 1 (Sunday), and 3 gives 4.
int tomorrowOf(int youbi) { return youbi % 7 + 1; }

// A clock weekday to its table row: 1 (Sunday) gives (1 + 5) % 7 = 6, and 2 (Monday) gives 0.
size_t tableOf(int youbi) { return static_cast<size_t>(tableOfClockWeekday(youbi)); }

// Slots 1 to 10 are appointments, 11 the day's end. An unset hour hides the minute, and the
// last two such lines end in a space, as they always have.
QString yoteiLine(int slot, const core::Value& hour, const core::Value& minute, const QString& text) {
    // Slot numbers take two digits: 9 gives "09. " and 10 gives "10. ".
    const QString number = (slot <= 9 ? QStringLiteral("0") : QString()) + QString::number(slot) + QStringLiteral(". ");
    const QString tag = slot == EndSlot ? skdl::EndTag : skdl::PlanTag;
    if (hourUnset(hour))
        return number + skdl::NoTime + skdl::HourUnit + skdl::NoTime + skdl::MinuteUnit + u'\t' + tag + text +
               (slot >= 10 ? QStringLiteral(" ") : QString());
    const std::optional<qint64> m = timeNumber(minute);
    // A set hour still shows "__" for a minute that holds no number or is above 60, so a minute of
    // 60 itself shows as "60".
    const QString minuteText = !m || *m > 60 ? skdl::NoTime : QString::number(*m);
    return number + QString::number(hourNumber(hour)) + skdl::HourUnit + minuteText + skdl::MinuteUnit + u'\t' + tag +
           text;
}

int countDay(const WeekTables& week, int youbi) {
    int n = 0;
    for (size_t k = 1; k <= SlotCount; ++k) {
        // hourNumber gives 55 for a cell without a number, so that slot is not counted; an hour of
        // 24 counts, and the comparison adds 1 or 0.
        const qint64 h = hourNumber(week.SkdlHour[tableOf(youbi)][k]);
        n += h >= 0 && h <= 24;
    }
    return n;
}

} // namespace

YoteiCounts& yoteiCounts(platform::App& app) { return app.state<YoteiCounts>(); }

void CountKyouAsuYotei(platform::App& app) {
    // The reload comes first so the counts follow the files, unless a failed save left the tables
    // newer, in which case the tables are kept.
    ReadWeekSkdl(app);
    const int today = clockWeekday(app);
    core::globals(app).TodayYoubi = static_cast<qint16>(today);
    const WeekTables& week = weekTables(app);
    YoteiCounts& c = yoteiCounts(app);
    c.KyouYoteiCount = core::Value(qint64(countDay(week, today)));
    c.AsuYoteiCount = static_cast<qint16>(countDay(week, tomorrowOf(today)));
}

int FindNextYotei(platform::App& app) {
    const QTime time = app.now().time();
    const int today = clockWeekday(app);
    // Minutes since midnight: 14:05 gives 845.
    const qint64 now = time.hour() * 60 + time.minute();
    core::globals(app).TodayYoubi = static_cast<qint16>(today);
    ReadWeekSkdl(app);
    const WeekTables& week = weekTables(app);
    // best starts at a whole day, 1440 minutes. An unset slot gives 55 * 60 + 99 = 3399, and a set
    // hour with an unset minute, such as 23, gives 1479, so neither is ever chosen. A slot at the
    // current minute is skipped because the comparison is strict, and of two slots at the same
    // time the lower slot number stays. With no later slot the result is NoNextSlot.
    qint64 best = 1440;
    int next = NoNextSlot;
    for (size_t k = 1; k <= SlotCount; ++k) {
        const qint64 m =
            hourNumber(week.SkdlHour[tableOf(today)][k]) * 60 + minuteNumber(week.SkdlMin[tableOf(today)][k]);
        if (m > now && m < best) {
            best = m;
            next = static_cast<int>(k);
        }
    }
    return next;
}

QStringList yoteiSection(platform::App& app, int youbi, bool today) {
    const WeekTables& week = weekTables(app);
    const size_t t = tableOf(youbi);
    QStringList out;
    out << QString::fromUtf16(today ? lines::TodayHeading : lines::TomorrowHeading).arg(dayName(static_cast<int>(t)));
    out << lines::ListRule;
    for (size_t k = 1; k <= SlotCount; ++k)
        out << yoteiLine(static_cast<int>(k), week.SkdlHour[t][k], week.SkdlMin[t][k],
                         week.SkdlText[t][k + 1].toString());
    out << lines::ListRule << QString();
    return out;
}

void ListKyouAsuYotei(platform::App& app, int youbi, Days days) {
    auto& chat = app.form<forms::ChatMonitorForm>();
    const auto section = [&](int day, bool today) {
        for (const QString& line : yoteiSection(app, day, today))
            stage::AddLogLine(app, line);
        // Scrolling after each section keeps the newest line in view.
        chat.setTopIndex(chat.ListCount() - 1);
    };
    // Tomorrow's section follows today's blank line directly.
    if (days != Days::Tomorrow) {
        stage::AddBlankLines(app, 1);
        section(youbi, true);
    }
    if (days != Days::Today) {
        // Only a listing of tomorrow alone needs a blank line of its own; after today's section,
        // the empty line that ends yoteiSection's output separates the two.
        if (days == Days::Tomorrow) stage::AddBlankLines(app, 1);
        section(tomorrowOf(youbi), false);
    }
}

// 23 times the dialog base unit quartered and rounded (a half to the even side), widened as
// the book's own list is until the widest time fits before it: our fonts run wider than those
// the stop was chosen for, and a cut time would push its label one stop further.
void SetHenziTabStops(platform::App& app) {
    QListWidget* list = app.form<forms::ChatMonitorForm>().Henzi;
    const QFont& font = list->font();
    // Rounded to even: a base unit of 10 gives 2.5, which rounds to 2, and 14 gives 3.5, which
    // rounds to 4.
    const int n = static_cast<int>(std::nearbyint(forms::dialogBaseUnitX(font) / 4.0));
    const QFontMetrics metrics(font);
    const core::Value none;
    int widest = 0;
    // An end-slot line with an unset time and one with the time 20:58 are measured up to their
    // tab, with a space's width added.
    for (const QString& line : {yoteiLine(EndSlot, none, none, QString()),
                                yoteiLine(EndSlot, core::Value(qint64(20)), core::Value(qint64(58)), QString())})
        widest = std::max(widest, metrics.horizontalAdvance(line.section(u'\t', 0, 0) + u' '));
    // The stop is the larger of the scaled dialog units and the measured width, both in pixels.
    forms::setTabStops(list, std::max(forms::dialogUnitsToPixels(font, 23 * n), widest));
    list->update();
}

} // namespace schedule
