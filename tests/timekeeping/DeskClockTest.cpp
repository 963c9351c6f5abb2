#include "Timekeeping.h"

#include "platform/Canvas.h"
#include "timekeeping/DeskClock.h"

#include <QApplication>

#include <vector>

namespace {

using Mode = platform::Canvas::DrawMode;

// What the clock draws, stroke by stroke.
class RecordingCanvas final : public platform::Canvas {
public:
    struct Stroke {
        QPoint from, to;
        QColor colour;
        Mode mode;
        int width;
        bool operator==(const Stroke&) const = default;
    };
    void setScale(double l, double t, double r, double b) override { scale = {l, t, r, b}; }
    void cls() override {
        ++clears;
        strokes.clear();
    }
    void setDrawMode(Mode m) override { mode = m; }
    void setDrawWidth(int w) override { width = w; }
    QColor foreColor() const override { return Qt::black; }
    void line(QPointF from, QPointF to, QColor colour) override {
        strokes.push_back({from.toPoint(), to.toPoint(), colour, mode, width});
    }

    std::vector<double> scale;
    int clears = 0;
    std::vector<Stroke> strokes;
    Mode mode = Mode::Copy;
    int width = 1;
};

constexpr QPoint Pivot{-1, 0};
const QColor Red(255, 0, 0);
const QColor Ink(Qt::black);

class DeskClock : public TimekeepingTest {
protected:
    void SetUp() override {
        TimekeepingTest::SetUp();
        V().ShownHour = V().ShownMinute = 0;
        V().SecondHandX = 999;
        V().NowVelmorineWindowState = 10;
    }
    void draw(const QTime& t) { timekeeping::drawDeskClock(V(), box, t); }
    RecordingCanvas box;
};

TEST_F(DeskClock, TheHandsEndWhereTheirAnglesPointInTheBoxsUnits) {
    struct Case {
        QTime at;
        QPoint hour, minute, second;
    };
    // clang-format off
    const Case cases[] = {
        {QTime(3, 0, 0), {6, 0}, {-1, 11}, {-1, 10}},
        {QTime(6, 30, 15), {-3, -7}, {-1, -11}, {9, 0}},
        {QTime(12, 0, 45), {-1, 7}, {-1, 11}, {-11, -1}}, // noon points up, as midnight does
        {QTime(21, 45, 30), {-7, 3}, {-12, 0}, {-1, -10}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        V().NowVelmorineWindowState = 10;
        draw(c.at);
        EXPECT_EQ(box.scale, (std::vector<double>{-15, 15, 15, -15}));
        EXPECT_EQ(box.strokes, (std::vector<RecordingCanvas::Stroke>{
                                   {Pivot, Pivot, Ink, Mode::Copy, 1},
                                   {Pivot, c.hour, Ink, Mode::Copy, 2},
                                   {Pivot, c.minute, Ink, Mode::Copy, 1},
                                   {Pivot, c.second, Red, Mode::NotXorPen, 1},
                               }));
        EXPECT_EQ(V().NowVelmorineWindowState, 0);
    }
}

TEST_F(DeskClock, TheSecondHandIsErasedByDrawingItAgainAndTheDialIsRedrawnOnlyWhenNeeded) {
    draw(QTime(3, 0, 15));
    ASSERT_EQ(box.clears, 1);
    box.strokes.clear();

    draw(QTime(3, 0, 15, 200)); // the same second: erased and drawn again, the picture as before
    EXPECT_EQ(box.clears, 1);
    EXPECT_EQ(box.strokes, (std::vector<RecordingCanvas::Stroke>{{Pivot, {9, 0}, Red, Mode::NotXorPen, 1},
                                                                 {Pivot, {9, 0}, Red, Mode::NotXorPen, 1}}));
    box.strokes.clear();

    draw(QTime(3, 0, 45));
    EXPECT_EQ(box.clears, 1);
    EXPECT_EQ(box.strokes, (std::vector<RecordingCanvas::Stroke>{{Pivot, {9, 0}, Red, Mode::NotXorPen, 1},
                                                                 {Pivot, {-11, -1}, Red, Mode::NotXorPen, 1}}));

    draw(QTime(3, 1, 0)); // a new minute: everything anew
    EXPECT_EQ(box.clears, 2);
    draw(QTime(3, 1, 0, 400));
    V().NowVelmorineWindowState = 10; // the window was repainted
    draw(QTime(3, 1, 0, 600));
    EXPECT_EQ(box.clears, 3);
}

// Between the moves of its hands the clock's tick would change nothing: it sleeps until the
// next second.
TEST_F(DeskClock, TheTickSleepsUntilTheNextSecond) {
    setTime(QTime(10, 20, 30, 100));
    timekeeping::TokeinoHari_Timer(app());
    setTime(QTime(10, 20, 30, 300));
    EXPECT_TRUE(timekeeping::clockAtRest(app()));
    EXPECT_EQ(timekeeping::nextSecondHand(app()), clock->monotonicMs() + 700);
    V().NowVelmorineWindowState = 10;
    EXPECT_FALSE(timekeeping::clockAtRest(app()));
    timekeeping::TokeinoHari_Timer(app());
    setTime(QTime(10, 20, 31));
    EXPECT_FALSE(timekeeping::clockAtRest(app()));
}

// The box paints all of itself: its strokes never make the window beneath repaint, which would
// ask the clock for a full redraw after every stroke.
TEST_F(DeskClock, DrawingOnTheBoxNeverRepaintsTheWindow) {
    V().widget()->show();
    QApplication::processEvents();
    for (int second = 0; second < 3; ++second) {
        V().NowVelmorineWindowState = 0;
        timekeeping::drawDeskClock(V(), *V().TokeiGazou, QTime(8, 0, second));
        QApplication::processEvents();
        EXPECT_EQ(V().NowVelmorineWindowState, 0);
    }
    // Whereas a change beneath the clock does ask for it.
    V().widget()->update();
    QApplication::processEvents();
    EXPECT_EQ(V().NowVelmorineWindowState, 10);
}

} // namespace
