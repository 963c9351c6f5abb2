/*
 * Draws the main window's clock each tick, and tells whether a tick would change it and when the
 * next second starts. The main form holds the state: the hour and minute last drawn, the second
 * hand's unshifted point and a window state that forces a full redraw. drawDeskClock writes that
 * state and clockAtRest compares it against secondHandPoint.
 */
#include "timekeeping/DeskClock.h"

#include "forms/Windows.h"
#include "platform/Canvas.h"

#include <cmath>

namespace timekeeping {
namespace {

// The clock's own figure for pi; the second hand at 15 and 45 s lands where it does by it.
constexpr double Pi = 3.141592653;
// Beyond secondHandPoint's range of -10..10, so it means no second hand is on the picture to
// erase.
constexpr qint16 NoSecondHand = 999;
constexpr qint16 RedrawAll = 10;

// Halves to the even integer.
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }
int down(double v) { return static_cast<int>(std::floor(v)); }

// The hands start one unit left of the middle, and so are their tips drawn.
QPointF onBox(int x, int y) { return {x - 1.0, static_cast<double>(y)}; }
constexpr QPointF Pivot{-1, 0};

// Floored, not rounded, and unshifted: at 45 s the cosine falls just below zero, so y is -1.
QPoint secondHandPoint(int second) {
    const double angle = second * Pi / 30;
    return {down(10 * std::sin(angle)), down(10 * std::cos(angle))};
}

} // namespace

// x takes the sine and y the cosine, so angles run clockwise from twelve: 3:00 gives (6, 0).
QPoint hourHandTip(int hour, int minute) {
    const double angle = (hour + minute / 60.0) * Pi / 6;
    return {nearest(7 * std::sin(angle)) - 1, nearest(7 * std::cos(angle))};
}

QPoint minuteHandTip(int minute) {
    const double angle = minute * Pi / 30;
    return {nearest(11 * std::sin(angle)) - 1, nearest(11 * std::cos(angle))};
}

QPoint secondHandTip(int second) {
    const QPoint p = secondHandPoint(second);
    return {p.x() - 1, p.y()};
}

void drawDeskClock(forms::VelmorineForm& v, platform::Canvas& box, const QTime& now) {
    using Mode = platform::Canvas::DrawMode;
    const int h = now.hour(), m = now.minute(), s = now.second();
    box.setScale(-15, 15, 15, -15);
    if (m != v.ShownMinute || h != v.ShownHour || v.NowVelmorineWindowState == RedrawAll) {
        v.ShownMinute = static_cast<qint16>(m);
        v.ShownHour = static_cast<qint16>(h);
        box.cls();
        // cls wiped the old second hand; without this, the next XOR pass would draw it back.
        v.SecondHandX = NoSecondHand;
        box.setDrawMode(Mode::Copy);
        box.line(Pivot, Pivot, box.foreColor());
        box.setDrawWidth(2);
        box.line(Pivot, hourHandTip(h, m), box.foreColor());
        box.setDrawWidth(1);
        box.line(Pivot, minuteHandTip(m), box.foreColor());
        v.NowVelmorineWindowState = 0;
    }
    // An unchanged second erases and redraws the same line, leaving the picture as it was.
    box.setDrawMode(Mode::NotXorPen);
    const QColor red(255, 0, 0);
    const QPoint tip = secondHandPoint(s);
    if (v.SecondHandX != NoSecondHand) box.line(Pivot, onBox(v.SecondHandX, v.SecondHandY), red);
    box.line(Pivot, onBox(tip.x(), tip.y()), red);
    v.SecondHandX = static_cast<qint16>(tip.x());
    v.SecondHandY = static_cast<qint16>(tip.y());
}

void TokeinoHari_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    drawDeskClock(v, *v.TokeiGazou, v.ClockReading.now(app.clock()).time);
}

bool clockAtRest(platform::App& app) {
    // Asked between any two events: it must never be what makes a window.
    if (!app.loaded<forms::VelmorineForm>()) return false;
    auto& v = forms::Velmorine(app);
    if (v.NowVelmorineWindowState == RedrawAll) return false;
    const QTime now = v.ClockReading.now(app.clock()).time;
    const QPoint tip = secondHandPoint(now.second());
    return v.ShownMinute == now.minute() && v.ShownHour == now.hour() && v.SecondHandX == tip.x() &&
           v.SecondHandY == tip.y();
}

// Monotonic 5000 with msec 250 gives 5750, the next whole second.
qint64 nextSecondHand(platform::App& app) {
    return app.clock().monotonicMs() + 1000 - forms::Velmorine(app).ClockReading.now(app.clock()).time.msec();
}

} // namespace timekeeping
