#include "Mascot.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/ChatMonitorForm.h"
#include "schedule/SkdlAlarm.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QFile>

namespace {

using core::Value;
using namespace Qt::StringLiterals;

// Wednesday 9 December 2026: the book's table day 2.
constexpr int Wednesday = 2;

class SkdlAlarm : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        core::globals(app()).SizukaFrag = 1;
        mood() = 500;
        V().Osirase.setEnabled(false);
        calm();
    }
    void at(const QTime& t, const QDate& d = QDate(2026, 12, 9)) { clock->setNow(QDateTime(d, t)); }
    void setSlot(size_t slot, int hour, int minute, int table = Wednesday) {
        schedule::WeekTables& w = schedule::weekTables(app());
        w.SkdlHour[table][slot] = Value(QString::number(hour));
        w.SkdlMin[table][slot] = Value(QString::number(minute));
    }
    schedule::SkdlCallState& call() { return schedule::skdlCall(app()); }
    bool calling() { return V().SkdlZikandesuyo.enabled(); }
    // Time runs on with her free at every step; the moments (ms from now) at which a line that
    // starts with `line` came into the chat log.
    std::vector<qint64> runFree(qint64 ms, const QString& line) {
        const auto said = [&] {
            qsizetype n = 0;
            for (const QString& entry : chatLines())
                n += entry.section(u'＞', 1, -1).startsWith(line);
            return n;
        };
        std::vector<qint64> out;
        qsizetype before = said();
        for (qint64 t = 100; t <= ms; t += 100) {
            calm();
            advance(100);
            for (const qsizetype now = said(); before < now; ++before)
                out.push_back(t);
        }
        return out;
    }
};

// However late the first tick of second 1 or after comes, the minute is looked at once: a busy
// moment loses no alarm, and the rest of the minute fires nothing again.
TEST_F(SkdlAlarm, ASlotFiresOnceInItsMinuteEvenWhenTheTicksSkipSecondOne) {
    setSlot(3, 9, 5);
    setSlot(7, 9, 5); // the same time twice: the higher slot is the one that called
    at(QTime(9, 4, 59, 500));
    advance(900);
    EXPECT_EQ(call().SkdlCallFlag, 0) << "not in second 0";
    {
        const platform::TimerService::Hold busy(*timers);
        advance(2000); // 9:05:02.4, no tick in second 1
    }
    EXPECT_EQ(call().SkdlCallFlag, 0);
    advance(450); // the next beat
    EXPECT_EQ(call().SkdlCallFlag, 1);
    EXPECT_EQ(call().SkdlCallHour, Value(qint64(9)));
    EXPECT_EQ(call().SkdlCallMin, Value(qint64(5)));
    EXPECT_EQ(call().SkdlCallSlot, Value(qint64(7)));
    EXPECT_TRUE(calling());
    EXPECT_FALSE(T().ZidouSyuuryou.enabled());
    EXPECT_EQ(core::globals(app()).TodayYoubi, 4);

    call().SkdlCallFlag = 0;
    V().SkdlZikandesuyo.setEnabled(false);
    advance(56'500); // to 9:05:59.35
    EXPECT_EQ(call().SkdlCallFlag, 0) << "the minute fired once";
    EXPECT_FALSE(calling());
}

// The minute of the start-up counts as looked at: starting never fires a slot of that minute,
// the day's end included; the next minute is watched as usual.
TEST_F(SkdlAlarm, NoSlotOfTheStartUpMinuteFires) {
    const QDate saturday(2026, 12, 12); // the fixture's program started on it at 10:00:00
    setSlot(2, 10, 0, 5);
    setSlot(11, 10, 0, 5);
    setSlot(4, 10, 1, 5);
    at(QTime(10, 0, 30), saturday);
    advance(29'000);
    EXPECT_EQ(call().SkdlCallFlag, 0);
    EXPECT_FALSE(calling());
    EXPECT_FALSE(T().ZidouSyuuryou.enabled());
    advance(2'500); // 10:01:02
    EXPECT_EQ(call().SkdlCallSlot, Value(qint64(4)));
    EXPECT_FALSE(T().ZidouSyuuryou.enabled());
}

// A slot without a time never calls: never stored (a fresh install at midnight), cleared in the
// book (55 and 99), or set to 24 o'clock.
TEST_F(SkdlAlarm, UnsetSlotsNeverFire) {
    schedule::WeekTables& w = schedule::weekTables(app());
    w.SkdlHour[Wednesday][2] = Value(qint64(55));
    w.SkdlMin[Wednesday][2] = Value(qint64(99));
    w.SkdlHour[Wednesday][3] = Value(u"24"_s);
    w.SkdlMin[Wednesday][3] = Value(u"0"_s);
    w.SkdlHour[Wednesday][4] = Value(u""_s);
    w.SkdlMin[Wednesday][4] = Value(u""_s);
    at(QTime(23, 59, 58), QDate(2026, 12, 8));
    advance(63'000); // through Wednesday's 00:00 into 00:01
    EXPECT_EQ(call().SkdlCallFlag, 0);
    EXPECT_FALSE(calling());
    EXPECT_FALSE(T().ZidouSyuuryou.enabled());
}

// The first alarm after the start is said three times, 5 s apart; the budget is then spent and
// a later alarm is said once. The call-up window comes at every tick, also when she is busy.
TEST_F(SkdlAlarm, TheFirstAlarmIsSaidThreeTimesALaterOneOnce) {
    setSlot(1, 9, 5);
    setSlot(2, 9, 30);
    at(QTime(9, 5, 0, 950));
    const QString line = u"設定した時刻9時5分になりました　ゆうさん！   時間ですよーー！！！"_s;
    const std::vector<qint64> said = runFree(30'000, u"設定した時刻9時5分"_s);
    ASSERT_EQ(said.size(), 3u);
    EXPECT_LE(said[0], 5'500);
    EXPECT_EQ(said[1] - said[0], 5'000);
    EXPECT_EQ(said[2] - said[1], 5'000);
    EXPECT_EQ(lastSaid(1), QStringList{line});
    EXPECT_FALSE(calling());
    EXPECT_EQ(schedule::skdlAlarm(app()).Yobidasukaisuub, 0);
    ASSERT_TRUE(app().loaded<timekeeping::MiruneYobidasiForm>());
    EXPECT_TRUE(app().form<timekeeping::MiruneYobidasiForm>().widget()->isVisible());
    app().unload<timekeeping::MiruneYobidasiForm>();

    // Busy at the first tick: nothing said, nothing spent, the window shown all the same.
    at(QTime(9, 30, 0, 950));
    advance(500);
    ASSERT_TRUE(calling());
    const int logged = static_cast<int>(chatLines().size());
    for (int i = 0; i < 60; ++i) { // she laughs all through the first tick
        V().Warai.setEnabled(true);
        advance(100);
    }
    EXPECT_EQ(static_cast<int>(chatLines().size()), logged);
    EXPECT_EQ(schedule::skdlAlarm(app()).Yobidasukaisuub, 0);
    EXPECT_TRUE(calling());
    EXPECT_TRUE(app().loaded<timekeeping::MiruneYobidasiForm>());
    EXPECT_EQ(runFree(20'000, u"設定した時刻9時30分"_s).size(), 1u);
    EXPECT_FALSE(calling());
}

// A click on the call-up window opens the book on the slot that called.
TEST_F(SkdlAlarm, AClickOnTheCallUpWindowOpensTheBookOnTheSlotThatCalled) {
    setSlot(6, 9, 5);
    at(QTime(9, 5, 0, 950));
    runFree(6'000, u"設定した"_s);
    ASSERT_TRUE(app().loaded<timekeeping::MiruneYobidasiForm>());
    app().form<timekeeping::MiruneYobidasiForm>().Form_Click();
    advance(20);
    ASSERT_TRUE(app().loaded<schedule::SkdlForm>());
    auto& book = app().form<schedule::SkdlForm>();
    EXPECT_TRUE(book.widget()->isVisible());
    EXPECT_EQ(book.List1->currentRow(), 5);
    EXPECT_EQ(book.Label2->text(), u"6"_s);
    EXPECT_FALSE(calling());
    EXPECT_EQ(call().SkdlCallFlag, 0);
}

// The day's end slot calls and starts the automatic exit: the exit theme plays, she says her
// good-nights and the program ends.
TEST_F(SkdlAlarm, TheEndSlotStartsTheAutomaticExitWithItsTheme) {
    QFile music(file(u"Music07.vlm"_s));
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.write(QStringLiteral("\"\"\r\n\"\"\r\n\"%1\"\r\n").arg(file(u"exit.wav"_s)).toUtf8());
    music.close();
    setSlot(11, 17, 30);
    at(QTime(17, 29, 59));
    advance(2'500);
    EXPECT_EQ(call().SkdlCallSlot, Value(qint64(11)));
    EXPECT_TRUE(T().ZidouSyuuryou.enabled());
    sound->clear();
    advance(15'000);
    bool themePlayed = false;
    for (const auto& e : sound->events)
        themePlayed |=
            e.player == u"KoeSentaku.MMControl3"_s && e.command == u"play"_s && e.fileName.endsWith(u"exit.wav"_s);
    EXPECT_TRUE(themePlayed);
    EXPECT_TRUE(ends([this] { advance(140'000); }));
}

} // namespace

namespace {

// A minute the program slept through (a suspend, the clock put forward) is not caught up.
TEST_F(SkdlAlarm, AMinuteSleptThroughIsNotCaughtUp) {
    setSlot(2, 9, 5);
    at(QTime(9, 4, 30));
    advance(1'000);
    at(QTime(9, 6, 30));
    advance(61'000);
    EXPECT_EQ(call().SkdlCallFlag, 0);
    EXPECT_FALSE(calling());
}

// Between two minutes the watch has nothing to do and nothing wakes the program for it: it
// works from second 1 of a minute until it has looked at that minute.
TEST_F(SkdlAlarm, TheWatchRestsBetweenMinutes) {
    at(QTime(9, 4, 30));
    EXPECT_FALSE(schedule::skdlWatchAtRest(app())) << "9:04 not looked at yet";
    advance(450);
    EXPECT_TRUE(schedule::skdlWatchAtRest(app()));
    EXPECT_EQ(schedule::nextSkdlMinute(app()), clock->monotonicMs() + 60'000 - 30'450 + 1'000);
    at(QTime(9, 5, 0, 400));
    EXPECT_TRUE(schedule::skdlWatchAtRest(app())) << "second 0";
    EXPECT_EQ(schedule::nextSkdlMinute(app()), clock->monotonicMs() + 600);
    at(QTime(9, 5, 1, 200));
    EXPECT_FALSE(schedule::skdlWatchAtRest(app()));
    schedule::SkdlCall_Timer(app());
    EXPECT_TRUE(schedule::skdlWatchAtRest(app()));
    EXPECT_EQ(schedule::nextSkdlMinute(app()), clock->monotonicMs() + 59'800);
}

} // namespace
