#include "platform/VirtualTimers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Timer;
using platform::TimerService;

namespace {

class Timers : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    platform::VirtualTimers service{clock};
    std::vector<std::pair<QString, qint64>> log;

    std::unique_ptr<Timer> make(const QString& name, int interval, bool on) {
        auto t = std::make_unique<Timer>(service, interval, false, name);
        Timer* raw = t.get();
        t->onTick([this, raw] { log.emplace_back(raw->name(), clock.monotonicMs()); });
        t->setEnabled(on);
        return t;
    }
    std::vector<qint64> ticksOf(const QString& name) const {
        std::vector<qint64> out;
        for (auto& [n, at] : log)
            if (n == name) out.push_back(at);
        return out;
    }
};

TEST_F(Timers, FirstTickComesOneIntervalAfterSwitchOn) {
    auto t = make("a", 100, false);
    service.advance(50);
    t->setEnabled(true);
    service.advance(300);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{150, 250, 350}));
}

TEST_F(Timers, SwitchingOnARunningTimerKeepsItsRun) {
    auto t = make("a", 100, true);
    service.advance(60);
    t->setEnabled(true);
    service.advance(60);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{100}));
}

TEST_F(Timers, SwitchingOffCancelsThePendingTickAndOnRestartsTheRun) {
    auto t = make("a", 100, true);
    service.advance(90);
    t->setEnabled(false);
    service.advance(50);
    EXPECT_TRUE(ticksOf("a").empty());
    t->setEnabled(true); // at 140
    service.advance(100);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{240}));
}

TEST_F(Timers, IntervalSetDuringOwnTickAppliesFromThatTick) {
    auto t = std::make_unique<Timer>(service, 100, false, QStringLiteral("a"));
    int n = 0;
    std::vector<qint64> at;
    t->onTick([&] {
        at.push_back(clock.monotonicMs());
        if (++n == 1) t->setInterval(300);
    });
    t->setEnabled(true);
    service.advance(800);
    EXPECT_EQ(at, (std::vector<qint64>{100, 400, 700}));
}

TEST_F(Timers, NewIntervalOnARunningTimerFromOutsideStartsAFreshRun) {
    auto t = make("a", 100, true);
    service.advance(70);
    t->setInterval(50);
    service.advance(100);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{120, 170}));
}

TEST_F(Timers, SettingTheSameIntervalStartsAFreshRunButSwitchingOnAgainDoesNot) {
    struct Case {
        const char* what;
        void (*touch)(Timer&);
        std::vector<qint64> ticks;
    };
    const Case cases[] = {
        {"switched on again", [](Timer& t) { t.setEnabled(true); }, {100, 200}},
        {"same interval", [](Timer& t) { t.setInterval(100); }, {170}},
        {"new interval", [](Timer& t) { t.setInterval(60); }, {130, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        const qint64 start = clock.monotonicMs();
        auto t = make("a", 100, true);
        service.advance(70);
        c.touch(*t);
        service.advance(130);
        std::vector<qint64> rel;
        for (qint64 at : ticksOf("a"))
            rel.push_back(at - start);
        EXPECT_EQ(rel, c.ticks);
    }
}

TEST_F(Timers, ZeroIntervalNeverTicks) {
    auto t = make("a", 0, true);
    service.advance(10000);
    EXPECT_TRUE(log.empty());
}

TEST_F(Timers, SimultaneousTicksFireInCreationOrder) {
    auto b = make("b", 100, false);
    auto a = make("a", 50, false);
    b->setEnabled(true);
    a->setEnabled(true);
    service.advance(100);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].first, "a");
    EXPECT_EQ(log[1].first, "b"); // due at 100 together with a's second tick; b was made first
    EXPECT_EQ(log[2].first, "a");
}

TEST_F(Timers, NothingTicksWhileHeldAndALateTimerTicksOnceAfterwards) {
    auto t = make("a", 100, true);
    {
        TimerService::Hold hold(service);
        service.advance(1000);
        EXPECT_TRUE(log.empty());
    }
    service.fireDue();
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{1000}));
    service.advance(100);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{1000, 1100}));
}

// A menu or dialog open leaves time running; only a timer whose tick may open another waits, and
// ticks once when the last has closed.
TEST_F(Timers, WhileAMenuIsOpenTimersTickButOneThatMayOpenAnotherWaits) {
    auto countdown = make("countdown", 100, true);
    auto opener = make("opener", 100, true);
    opener->opensModal();
    {
        TimerService::ModalOpen menu(service);
        service.advance(500);
        {
            TimerService::ModalOpen dialog(service);
            service.advance(500);
        }
        EXPECT_EQ(ticksOf("countdown").size(), 10u);
        EXPECT_TRUE(ticksOf("opener").empty());
    }
    service.advance(0);
    EXPECT_EQ(ticksOf("opener"), (std::vector<qint64>{1000}));
    service.advance(100);
    EXPECT_EQ(ticksOf("opener"), (std::vector<qint64>{1000, 1100}));
}

TEST_F(Timers, HandlerMayDestroyAndStartOtherTimers) {
    std::unique_ptr<Timer> victim = make("victim", 100, true);
    auto starter = make("late", 100, false);
    auto killer = std::make_unique<Timer>(service, 100, true, QStringLiteral("killer"));
    killer->onTick([&] {
        victim.reset();
        starter->setEnabled(true);
        killer->setEnabled(false);
    });
    service.advance(100); // victim ticks first (older), then killer removes it
    service.advance(300);
    EXPECT_EQ(ticksOf("victim"), (std::vector<qint64>{100}));
    EXPECT_EQ(ticksOf("late"), (std::vector<qint64>{200, 300, 400}));
}

TEST_F(Timers, KilledTimerNeverTicksAgain) {
    auto t = make("a", 100, true);
    t->kill();
    t->setEnabled(true);
    service.advance(500);
    EXPECT_TRUE(log.empty());
}

TEST_F(Timers, AHundredTimersKeepTheirCadence) {
    std::vector<std::unique_ptr<Timer>> many;
    for (int i = 0; i < 120; ++i)
        many.push_back(make(QString::number(i), 80 + 10 * (i % 20), true));
    service.advance(10000);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(static_cast<int>(ticksOf(QString::number(i)).size()), 10000 / (80 + 10 * (i % 20))) << i;
}

} // namespace

namespace {

// A tick that would change nothing neither runs nor wakes the program, and the timer keeps
// its beat: once it has work again its tick comes where it would have come.
TEST_F(Timers, ATimerWithNothingToDoSleepsAndKeepsItsBeat) {
    bool idle = true;
    auto t = make("a", 1000, true);
    t->idleWhen([&idle] { return idle; });
    EXPECT_EQ(service.nextDue(), -1); // nothing to wake for
    service.advance(3500);
    EXPECT_TRUE(ticksOf("a").empty());
    idle = false;
    service.advance(1000);
    EXPECT_EQ(ticksOf("a"), (std::vector<qint64>{4000}));

    Timer silent(service, 10, true, QStringLiteral("no handler"));
    EXPECT_EQ(service.nextDue(), 5000); // a timer without a handler never wakes anything
}

// A sleeper given work by an event is next due on its beat, not at the due time it slept
// through: that would wake the program at once to fire nothing.
TEST_F(Timers, ASleeperGivenWorkIsNextDueOnItsBeat) {
    bool idle = true;
    auto t = make("a", 1000, true);
    t->idleWhen([&idle] { return idle; });
    service.advance(3500);
    idle = false;
    EXPECT_EQ(service.nextDue(), 4000);
}

// A tick due at the same moment as another's runs after it, in creation order, and sees what
// the other just did.
TEST_F(Timers, ATimerWokenByAnEarlierTickOfTheSameMomentTicksThen) {
    bool idle = true;
    auto waker = make("waker", 1000, true);
    auto sleeper = make("sleeper", 1000, true);
    sleeper->idleWhen([&idle] { return idle; });
    waker->onTick([&idle, this] {
        idle = false;
        log.emplace_back(QStringLiteral("waker"), clock.monotonicMs());
    });
    service.advance(1000);
    EXPECT_EQ(ticksOf("sleeper"), (std::vector<qint64>{1000}));
}

} // namespace

namespace {

// A sleeping timer that knows when it will have work again wakes on its beat from then, with no
// event in between (a clock hand that moves at the next second).
TEST_F(Timers, ASleeperThatKnowsWhenItHasWorkWakesOnItsBeatFromThen) {
    qint64 workAt = 2250;
    auto t = make("hand", 200, true);
    t->idleWhen([&] { return clock.monotonicMs() < workAt; }, [&] { return workAt; });
    EXPECT_EQ(service.nextDue(), 2400);
    service.advance(3000);
    EXPECT_EQ(ticksOf("hand"), (std::vector<qint64>{2400, 2600, 2800, 3000}));
}

// The loop's wake-up comes a little after the beat it was armed for: the sleeper ticks then,
// instead of taking that beat for one it slept through and waking again a beat later.
TEST_F(Timers, ASleeperWokenLateForItsBeatTicksThen) {
    const qint64 workAt = 2250;
    auto t = make("hand", 200, true);
    t->idleWhen([&] { return clock.monotonicMs() < workAt; }, [&] { return workAt; });
    ASSERT_EQ(service.nextDue(), 2400);
    clock.advanceMs(2401);
    service.fireDue();
    EXPECT_EQ(ticksOf("hand"), (std::vector<qint64>{2401}));
    service.advance(400);
    EXPECT_EQ(ticksOf("hand"), (std::vector<qint64>{2401, 2601, 2801}));
}

} // namespace

namespace {

// The clock that tells how often the local time was asked of it.
class CountingClock final : public platform::Clock {
public:
    platform::VirtualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0, 58, 500))};
    mutable int reads = 0;
    QDateTime now() const override {
        ++reads;
        return clock.now();
    }
    qint64 monotonicMs() const override { return clock.monotonicMs(); }
    qint64 wallMs() const override { return clock.wallMs(); }
};

// The local time is read once a minute, and followed on the monotonic clock in between; a wall
// clock set meanwhile is read again at once.
TEST(LocalTimeReading, ReadsTheWallClockOnceAMinuteAndWhenItIsSet) {
    CountingClock c;
    platform::LocalTimeReading reading;
    const auto expect = [&](const QDateTime& t, int reads) {
        const platform::LocalTimeReading::Local local = reading.now(c);
        EXPECT_EQ(QDateTime(local.date, local.time), t);
        EXPECT_EQ(c.reads, reads) << qPrintable(t.toString());
    };
    expect(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 58, 500)), 1);
    c.clock.advanceMs(1'499);
    expect(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 59, 999)), 1);
    c.clock.advanceMs(1);
    expect(QDateTime(QDate(2026, 12, 13), QTime(9, 1)), 2);
    c.clock.advanceMs(59'999);
    expect(QDateTime(QDate(2026, 12, 13), QTime(9, 1, 59, 999)), 2);
    for (const int setBy : {-60'000, -3, 3, 3'600'000}) {
        const QDateTime set = c.clock.now().addMSecs(setBy);
        c.clock.setNow(set);
        expect(set, c.reads + 1);
    }
    c.clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 900)));
    expect(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 900)), c.reads + 1);
    c.clock.advanceMs(100);
    expect(QDateTime(QDate(2026, 12, 14), QTime(0, 0)), c.reads + 1);
}

} // namespace
