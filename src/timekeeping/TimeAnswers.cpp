#include "timekeeping/TimeAnswers.h"

#include "core/ClockPattern.h"
#include "mascot/Actions.h"

#include <QDateTime>

namespace timekeeping {
namespace {

// The moment the user asked, read once as the turn begins.
struct AskedAt {
    QDateTime moment;
};

const QDateTime& moment(platform::App& app) { return app.state<AskedAt>().moment; }

} // namespace

qint16 bandOfHour(int hour) {
    // The first hour of each band: night, early morning, morning, noon, afternoon, evening,
    // late evening.
    static constexpr int Starts[] = {0, 4, 8, 11, 14, 18, 21};
    qint16 band = 0;
    for (const int start : Starts)
        if (hour >= start) ++band;
    return band;
}

void noteTheMoment(dialogue::Turn& t) { t.app.state<AskedAt>().moment = t.app.now(); }

qint16 HourBand(platform::App& app) { return bandOfHour(moment(app).time().hour()); }

void timeLine(dialogue::Turn& t) { t.shown.line = core::formatClockPattern(t.shown.line, moment(t.app)); }

void talkOrSmile(dialogue::Turn& t) {
    if (t.app.random().index(2) == 1)
        mascot::StartSyaberi1(t.app);
    else
        mascot::StartNikottosuru(t.app);
}

} // namespace timekeeping
