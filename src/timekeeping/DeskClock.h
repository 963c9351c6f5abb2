#pragma once

#include <QPoint>
#include <QTime>
#include <QtGlobal>

namespace platform {
class App;
class Canvas;
} // namespace platform

namespace forms {
class VelmorineForm;
}

namespace timekeeping {

// The desk clock on the main window. Its box runs from -15 to 15 each way, y upwards; every
// hand starts at (-1, 0). The hour hand (7 units, 2 wide) and the minute hand (11 units) are
// drawn anew when the hour or the minute changes or after the window repainted
// (NowVelmorineWindowState 10); the red second hand (10 units) is inverted into the picture, so
// drawing the old one again erases it.

// Where each hand ends, in the box's units.
QPoint hourHandTip(int hour, int minute);
QPoint minuteHandTip(int minute);
QPoint secondHandTip(int second);

// One tick of TokeinoHari at the time `now`, drawn on `box`.
void drawDeskClock(forms::VelmorineForm& v, platform::Canvas& box, const QTime& now);
void TokeinoHari_Timer(platform::App& app);
// The tick would change nothing: the hands drawn are the hands of this second.
bool clockAtRest(platform::App& app);
// When the second hand next moves (monotonic ms).
qint64 nextSecondHand(platform::App& app);

} // namespace timekeeping
