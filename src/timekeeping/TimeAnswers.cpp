#include "timekeeping/TimeAnswers.h"

#include "core/ClockPattern.h"
#include "stage/Actions.h"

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

void noteTheMoment(stage::Turn& t) { t.app.state<AskedAt>().moment = t.app.now(); }

qint16 hourBand(platform::App& app) { return bandOfHour(moment(app).time().hour()); }

void timeLine(stage::Turn& t) { t.shown.line = core::formatClockPattern(t.shown.line, moment(t.app)); }

void talkOrSmile(stage::Turn& t) {
    if (t.app.random().index(2) == 1)
        stage::StartSyaberi1(t.app);
    else
        stage::StartNikottosuru(t.app);
}

} // namespace timekeeping
