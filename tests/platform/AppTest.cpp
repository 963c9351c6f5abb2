#include "TestApp.h"

#include "platform/Menu.h"

#include <QWidget>

namespace {

struct Counters {
    int loads = 0;
    int unloads = 0;
};

// A hidden form with one running timer, as the program's dialogue forms are.
class Hidden : public platform::Form {
public:
    explicit Hidden(platform::App& app) : Form(app) {}
    void onLoad() override { ++app().state<Counters>().loads; }
    void onUnload() override { ++app().state<Counters>().unloads; }
    int value = 7; // design-time state
    int ticks = 0;
    platform::Timer& Tick = timer(QStringLiteral("Tick"), 1000, true, [this] { ++ticks; });
};

// A form that unloads itself from its own timer tick.
class SelfUnloading : public platform::Form {
public:
    explicit SelfUnloading(platform::App& app) : Form(app) {}
    platform::Timer& Bye = timer(QStringLiteral("Bye"), 100, true, [this] {
        app().unload<SelfUnloading>();
        marker = 2; // still safe: the object lives until the handler has returned
    });
    int marker = 1;
};

// A form whose load handler touches another form that touches it back.
class Second;
class First : public platform::Form {
public:
    explicit First(platform::App& app) : Form(app) {}
    void onLoad() override;
    int touchedBack = 0;
};
class Second : public platform::Form {
public:
    explicit Second(platform::App& app) : Form(app) {}
    void onLoad() override { ++app().form<First>().touchedBack; }
};
void First::onLoad() { app().form<Second>(); }

class Ender : public platform::Form {
public:
    explicit Ender(platform::App& app) : Form(app) {}
    void quit() {
        app().end();
    }
};

using AppForms = TestApp;

TEST_F(AppForms, FirstTouchCreatesAndLoadsOnce) {
    platform::FormRef<Hidden> ref(app());
    EXPECT_FALSE(ref.loaded());
    ref->value = 9;
    EXPECT_EQ(ref->value, 9);
    EXPECT_TRUE(ref.loaded());
    EXPECT_EQ(app().state<Counters>().loads, 1);
}

TEST_F(AppForms, UnloadRunsHandlerKillsTimersAndNextTouchIsDesignState) {
    platform::FormRef<Hidden> ref(app());
    ref->value = 9;
    advance(2000);
    EXPECT_EQ(ref->ticks, 2);
    ref.unload();
    EXPECT_EQ(app().state<Counters>().unloads, 1);
    EXPECT_FALSE(ref.loaded());
    advance(5000);
    EXPECT_EQ(ref->value, 7);
    EXPECT_EQ(ref->ticks, 0);
    EXPECT_EQ(app().state<Counters>().loads, 2);
    advance(1000);
    EXPECT_EQ(ref->ticks, 1);
}

TEST_F(AppForms, AFormMayUnloadItselfFromItsOwnHandler) {
    app().form<SelfUnloading>();
    advance(100);
    EXPECT_FALSE(app().loaded<SelfUnloading>());
    advance(1000);
    EXPECT_FALSE(app().loaded<SelfUnloading>());
}

TEST_F(AppForms, TouchDuringLoadGetsTheInstanceBeingLoaded) {
    First& f = app().form<First>();
    EXPECT_EQ(f.touchedBack, 1);
    EXPECT_TRUE(app().loaded<Second>());
}

TEST_F(AppForms, EndingFromAHandlerStopsItThere) {
    bool after = false;
    EXPECT_TRUE(ends([&] {
        app().form<Ender>().quit();
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(ending->ends, 1);
}

TEST_F(AppForms, ProgramStateIsPerApp) {
    app().state<Counters>().loads = 5;
    EXPECT_EQ(app().state<Counters>().loads, 5);
}

TEST_F(AppForms, ScriptedPopupRunsThePickedHandlerBeforeReturning) {
    platform::Menu menu(QStringLiteral("mOhanasi"), QStringLiteral("お話"));
    int picked = 0;
    menu.add(QStringLiteral("mYaa"), QStringLiteral("やあ！"), [&] { picked = 1; });
    menu.add(QStringLiteral("mAnosaa"), QStringLiteral("あのさあ・・・"), [&] { picked = 2; });
    popups->expect(QStringLiteral("mOhanasi"), QStringLiteral("mAnosaa"));
    app().popups().popup(menu, nullptr, QPoint(10, 20), platform::PopupAlign::Center);
    EXPECT_EQ(picked, 2);
    ASSERT_EQ(popups->records().size(), 1u);
    EXPECT_EQ(popups->records()[0].pos, QPoint(10, 20));
    EXPECT_EQ(popups->records()[0].align, platform::PopupAlign::Center);
    EXPECT_EQ(popups->records()[0].picked, QStringLiteral("mAnosaa"));
}

TEST_F(AppForms, ScriptedPopupRefusesAHiddenItemAndDismissesCleanly) {
    platform::Menu menu(QStringLiteral("mSettei"), QStringLiteral("設定"));
    int picked = 0;
    menu.add(QStringLiteral("mNarasu"), QStringLiteral("時報あり"), [&] { ++picked; }).visible = false;
    platform::ScriptedPopups local;
    local.expect(QStringLiteral("mSettei"), QStringLiteral("mNarasu"));
    local.expectDismiss(QStringLiteral("mSettei"));
    local.popup(menu, nullptr, std::nullopt, platform::PopupAlign::Left);
    local.popup(menu, nullptr, std::nullopt, platform::PopupAlign::Left);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(local.problems().size(), 1u);
    EXPECT_EQ(local.records()[1].picked, QString());
}

TEST_F(AppForms, ScriptedRandomDrawsComeFirstThenTheSeededSequence) {
    app().random().script({3, 7});
    EXPECT_EQ(app().random().index(5), 3);
    EXPECT_EQ(app().random().index(5), 2); // a scripted value wraps into 0..n-1
    for (int i = 0; i < 1000; ++i) {
        const int v = app().random().index(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
    }
}

} // namespace

namespace {

struct Made {
    int hooks = 0;
};

// A window that touches another one while it is being built.
class Building : public platform::Form {
public:
    explicit Building(platform::App& app) : Form(app) { app.form<Hidden>(); }
    platform::Timer& Tick = timer(QStringLiteral("Tick"), 1000, true, [this] { ++ticks; });
    platform::Timer& Idle = timer(QStringLiteral("Idle"), 1000, false, [this] { ++ticks; });
    int ticks = 0;
};

} // namespace

// A window made ahead behaves, from its first touch on, as if it had been made then: its
// timers run from the touch, not from the making, and its hooks and load handler run at the touch.
TEST_F(AppForms, MadeAheadStartsAtItsFirstTouch) {
    app().onMade<Hidden>([](Hidden& h) { ++h.app().state<Made>().hooks; });
    app().makeAhead<Hidden>();
    platform::FormRef<Hidden> ref(app());
    EXPECT_FALSE(ref.loaded());
    EXPECT_EQ(app().state<Made>().hooks, 0);
    EXPECT_EQ(app().state<Counters>().loads, 0);
    advance(2500);
    ref->value = 9; // the touch
    EXPECT_EQ(app().state<Made>().hooks, 1);
    EXPECT_EQ(app().state<Counters>().loads, 1);
    EXPECT_EQ(ref->ticks, 0);
    advance(999);
    EXPECT_EQ(ref->ticks, 0);
    advance(1);
    EXPECT_EQ(ref->ticks, 1);
    app().makeAhead<Hidden>(); // already made: nothing changes
    EXPECT_EQ(ref->value, 9);
}

TEST_F(AppForms, WindowTouchedWhileOneIsMadeAheadIsMadeAsUsual) {
    app().makeAhead<Building>();
    EXPECT_TRUE(platform::FormRef<Hidden>(app()).loaded());
    advance(1000);
    EXPECT_EQ(platform::FormRef<Hidden>(app())->ticks, 1);
    advance(1500);
    platform::FormRef<Building> building(app());
    EXPECT_EQ(building->Tick.enabled(), true);
    EXPECT_EQ(building->Idle.enabled(), false);
    advance(1000);
    EXPECT_EQ(building->ticks, 1);
}

namespace {

class Windowed : public platform::Form {
public:
    explicit Windowed(platform::App& app) : Form(app) {}
    QWidget* widget() const override { return window.get(); }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

} // namespace

// Made ahead, a window gets no native window yet: one made before the load handler places it
// would take that place for its inside rather than its frame, and its title bar would go off screen.
TEST_F(AppForms, MadeAheadHasNoNativeWindowUntilShown) {
    app().makeAhead<Windowed>();
    platform::FormRef<Windowed> ref(app());
    EXPECT_FALSE(ref->widget()->testAttribute(Qt::WA_WState_Created));
}
