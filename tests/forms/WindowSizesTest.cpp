#include "TestApp.h"

#include "chatbot/GakusyuuForm.h"
#include "chatbot/HttpForm.h"
#include "chatbot/KaiwaFileForm.h"
#include "chatbot/KaiwaLogForm.h"
#include "forms/KoeForm.h"
#include "forms/WindowForm.h"
#include "launcher/ApprecationForm.h"
#include "launcher/LauncherForm.h"
#include "launcher/LaunchiconForm.h"
#include "media/KoeSentakuForm.h"
#include "media/PickerForms.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QWidget>

#include <functional>
#include <optional>

// Every window's size on the screen it was drawn for and on screens of other twips per pixel,
// as each has always computed it: what one window makes of a screen no other window's change
// may move.

namespace {

// What a window made of the screen: its inner size in pixels, its outer width in twips where it
// keeps one, and its place where it places itself whatever her window does.
struct Measure {
    QSize inner;
    std::optional<int> widthTwips;
    std::optional<QPoint> place;
    bool operator==(const Measure&) const = default;
};

void PrintTo(const Measure& m, std::ostream* os) {
    *os << m.inner.width() << 'x' << m.inner.height();
    if (m.widthTwips) *os << " width " << *m.widthTwips << " twips";
    if (m.place) *os << " at " << m.place->x() << ',' << m.place->y();
}

template <class T> Measure sized(platform::App& app) {
    T& w = app.form<T>();
    return {w.widget()->size(), w.Width(), std::nullopt};
}

template <class T> Measure inner(platform::App& app) { return {app.form<T>().widget()->size(), {}, {}}; }

template <class T> Measure placed(platform::App& app) {
    QWidget* w = app.form<T>().widget();
    return {w->size(), {}, w->pos()};
}

Measure callUp(platform::App& app) {
    auto& w = app.form<timekeeping::MiruneYobidasiForm>();
    return {w.widget()->size(), w.Width(), w.widget()->pos()};
}

Measure launcherBar(platform::App& app) {
    auto& bar = app.form<launcher::LauncherForm>();
    bar.sizeByScreen();
    return {bar.widget()->size(), {}, {}};
}

struct Screen {
    int x, y; // twips per pixel across and down
};

// The screen the windows were drawn for, one of larger fonts (12 twips per pixel), one of smaller
// (21, where the rule's two written orders round apart), and one whose pixels are not square.
const Screen Screens[] = {{15, 15}, {12, 12}, {21, 21}, {12, 16}};

struct Window {
    const char* name;
    std::function<Measure(platform::App&)> open;
    // On each of the screens, as the windows were before they shared the rescale.
    Measure on[std::size(Screens)];
};

const Window Windows[] = {
    // clang-format off
    {"frmKaiwaFile", sized<chatbot::KaiwaFileForm>,
     {{{325, 207}, 4965, {}},
      {{404, 260}, 4920, {}},
      {{404, 260}, 8610, {}},
      {{404, 260}, 4920, {}}}},
    {"Http", sized<chatbot::HttpForm>,
     {{{364, 198}, 5550, {}},
      {{454, 250}, 5520, {}},
      {{454, 250}, 9660, {}},
      {{454, 250}, 5520, {}}}},
    {"frmGakusyuu", sized<chatbot::GakusyuuForm>,
     {{{364, 293}, 5550, {}},
      {{454, 370}, 5520, {}},
      {{454, 370}, 9660, {}},
      {{454, 370}, 5520, {}}}},
    {"KaiwaLog", inner<chatbot::KaiwaLogForm>,
     {{{321, 234}, {}, {}},
      {{401, 292}, {}, {}},
      {{229, 167}, {}, {}},
      {{401, 219}, {}, {}}}},
    {"Skdl", sized<schedule::SkdlForm>,
     {{{403, 280}, 6135, {}},
      {{494, 377}, 6000, {}},
      {{494, 357}, 10500, {}},
      {{494, 364}, 6000, {}}}},
    {"MiruneMemo", sized<schedule::MiruneMemoForm>,
     {{{374, 354}, 5710, {}},
      {{374, 357}, 4568, {}},
      {{374, 355}, 7993, {}},
      {{374, 356}, 4568, {}}}},
    {"MemoCaption", placed<schedule::MemoCaptionForm>,
     {{{226, 23}, {}, QPoint(71, 154)},
      {{284, 32}, {}, QPoint(42, 151)},
      {{284, 32}, {}, QPoint(42, 150)},
      {{284, 32}, {}, QPoint(42, 151)}}},
    {"MiruneYobidasi1", callUp,
     {{{349, 351}, 5325, QPoint(462, 324)},
      {{349, 368}, 4260, QPoint(462, 316)},
      {{349, 357}, 7455, QPoint(462, 321)},
      {{349, 361}, 4260, QPoint(462, 319)}}},
    {"KoeSentaku", placed<media::KoeSentakuForm>,
     {{{492, 383}, {}, QPoint(391, 309)},
      {{615, 478}, {}, QPoint(330, 241)},
      {{351, 273}, {}, QPoint(347, 255)},
      {{615, 359}, {}, QPoint(330, 250)}}},
    {"Koe", inner<forms::KoeForm>,
     {{{328, 260}, {}, {}},
      {{410, 325}, {}, {}},
      {{234, 185}, {}, {}},
      {{410, 243}, {}, {}}}},
    {"Gazou", inner<media::GazouForm>,
     {{{536, 228}, {}, {}},
      {{670, 285}, {}, {}},
      {{382, 162}, {}, {}},
      {{670, 213}, {}, {}}}},
    {"Music", inner<media::MusicForm>,
     {{{328, 228}, {}, {}},
      {{410, 285}, {}, {}},
      {{234, 162}, {}, {}},
      {{410, 213}, {}, {}}}},
    {"Launcher", launcherBar,
     {{{285, 22}, {}, {}},
      {{284, 27}, {}, {}},
      {{160, 5}, {}, {}},
      {{284, 14}, {}, {}}}},
    {"Apprecation", inner<launcher::ApprecationForm>,
     {{{312, 204}, {}, {}},
      {{391, 255}, {}, {}},
      {{223, 145}, {}, {}},
      {{391, 191}, {}, {}}}},
    {"Launchicon", inner<launcher::LaunchiconForm>,
     {{{312, 344}, {}, {}},
      {{391, 430}, {}, {}},
      {{223, 245}, {}, {}},
      {{391, 322}, {}, {}}}},
    // clang-format on
};

class WindowSizes : public TestApp {
protected:
    void openOn(const Screen& s) {
        TearDown();
        TestApp::SetUp();
        platform::ScreenMetrics& m = app().screen();
        m.twipsPerPixelX = s.x;
        m.twipsPerPixelY = s.y;
        m.widthTwips = 1280 * s.x;
        m.heightTwips = 1024 * s.y;
        m.screens = {QRect(0, 0, 1280, 1024)};
    }
};

TEST_F(WindowSizes, EveryWindowKeepsItsSizeOnEveryScreen) {
    for (const Window& w : Windows) {
        for (size_t i = 0; i < std::size(Screens); ++i) {
            SCOPED_TRACE(testing::Message() << w.name << " at " << Screens[i].x << 'x' << Screens[i].y);
            openOn(Screens[i]);
            EXPECT_EQ(w.open(app()), w.on[i]);
        }
    }
}

// The rule itself: both orders agree wherever the length over 15 comes out whole in either, and
// part ways by one where double precision falls a hair short; a margin counts before the
// whole-number part is taken.
TEST(Rescale, EachOrderRoundsAsItWasWritten) {
    using forms::Scaling;
    const struct {
        int twips, twipsPerPixel;
        Scaling order;
        double added;
        int rescaled;
    } cases[] = {
        {6150, 15, Scaling::RatioFirst, 0, 6150},   {6150, 12, Scaling::RatioFirst, 0, 4920},
        {5550, 21, Scaling::RatioFirst, 0, 7769},   {5550, 21, Scaling::LengthFirst, 0, 7770},
        {5710, 21, Scaling::RatioFirst, 0, 7993},   {5710, 21, Scaling::LengthFirst, 0, 7994},
        {825, 12, Scaling::LengthFirst, 0, 660},    {5325, 11, Scaling::LengthFirst, 0, 3905},
        {5550, 11, Scaling::RatioFirst, 0, 4069},   {5550, 11, Scaling::RatioFirst, 392, 4462},
        {8100, 12, Scaling::RatioFirst, 950, 7430}, {5615, 12, Scaling::LengthFirst, 205, 4697},
        {12, 12, Scaling::RatioFirst, 0, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::rescaled(c.twips, c.twipsPerPixel, c.order, c.added), c.rescaled)
            << c.twips << " at " << c.twipsPerPixel << " plus " << c.added;
}

} // namespace
