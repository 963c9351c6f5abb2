#include "timekeeping/WeekdayTopic.h"

#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "platform/App.h"

#include <QDateTime>

namespace timekeeping {

std::span<const WeekdayTopic> weekdayTopics() {
    static constexpr WeekdayTopic table[] = {
        {1, u"Donnasyuuka"},    {2, u"Norihadouka"},   {3, u"Heyahadouka"},      {4, u"Sakebihadouka"},
        {5, u"Yasyokuhadouka"}, {6, u"Byoukihadouka"}, {7, u"Donnasyuudattaka"},
    };
    return table;
}

void StartYoubiWadai(platform::App& app) {
    // Qt counts Monday as 1 and Sunday as 7; the week here begins on Sunday.
    const int weekday = app.now().date().dayOfWeek() % 7 + 1;
    for (const WeekdayTopic& row : weekdayTopics())
        if (row.weekday == weekday) forms::Talk2(app).timerNamed(QString::fromUtf16(row.timer)).setEnabled(true);
}

} // namespace timekeeping
