/*
 * Maps today's weekday to one of seven Talk2 question timers and switches that timer on.
 */
#include "timekeeping/WeekdayTopic.h"

#include "core/ClockPattern.h"
#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "platform/App.h"

#include <QDateTime>

namespace timekeeping {

std::span<const WeekdayTopic> weekdayTopics() {
    static constexpr WeekdayTopic table[] = {
        {u"Donnasyuuka"},    {u"Norihadouka"},   {u"Heyahadouka"},      {u"Sakebihadouka"},
        {u"Yasyokuhadouka"}, {u"Byoukihadouka"}, {u"Donnasyuudattaka"},
    };
    return table;
}

void StartYoubiWadai(platform::App& app) {
    // A weekday of 1 picks the first row; the table holds seven, so the weekday must lie in 1..7.
    const WeekdayTopic& row = weekdayTopics()[static_cast<size_t>(core::clockWeekday(app.now().date()) - 1)];
    forms::Talk2(app).timerNamed(QString::fromUtf16(row.timer)).setEnabled(true);
}

} // namespace timekeeping
