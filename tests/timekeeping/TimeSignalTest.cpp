/*
 * Tests the hourly time signal, which ticks every 15 s while `Osirase` is enabled. On a tick in
 * minute zero of an hour she restores her windows, chimes and says a line from that hour's table;
 * any other tick only touches her mood gate. `firstTickAt` places the first tick at a chosen
 * moment. `nextTick` runs time to the next tick, with a hook just before it, so every test steps
 * in whole ticks. The tests also cover busy ticks, reading, the tray, sound off, a user-closed
 * chat and the always-on-top menu items.
 */
#include "Timekeeping.h"

#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "mascot/Tray.h"
#include "timekeeping/HourLines.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;

class TimeSignal : public TimekeepingTest {
protected:
    void SetUp() override {
        TimekeepingTest::SetUp();
        // The chat window starts hidden so that the tests can see the signal show it.
        chat().hide();
    }
    QWidget& chat() { return *app().form<forms::ChatMonitorForm>().widget(); }
    // The signal is switched on so that its first tick comes at `t`.
    void firstTickAt(const QTime& t) {
        // Enabling the signal 15 s before `t` places its first tick exactly at `t`; 14:00:05 means
        // switching on at 13:59:50.
        clock->setNow(QDateTime(day(), t).addMSecs(-15000));
        V().Osirase.setEnabled(true);
    }
    // Time runs to the signal's next tick; just before it `prepare` sets her up, and she has
    // nothing left of the last tick (no gesture, no conversation mode).
    void nextTick(const std::function<void()>& prepare = {}) {
        // 14999 ms stops 1 ms short of the tick, so `prepare` and the sound reset act just before
        // it fires.
        advance(14999);
        calm();
        if (prepare) prepare();
        sound->clear();
        // The final millisecond fires the tick; only sounds from the tick itself remain for
        // `chimes()`.
        advance(1);
    }
    bool isLineOfHour(const QString& line, int hour) {
        // Only an exact match with one of the hour's lines counts; a line from a different hour
        // fails.
        for (const char16_t* l : timekeeping::hourLines()[static_cast<size_t>(hour)])
            if (line == QString::fromUtf16(l)) return true;
        return false;
    }
    int logged() { return static_cast<int>(chatLines().size()); }
    // Her line of an earlier turn is still shown and offers its follow-up menu.
    void earlierTurnShown() {
        V().Message->setText(u"さっきの話"_s);
        V().Messageft->setText(u"さっきの話"_s);
        // A count of 5 differs from the 8 that an announcement sets, so the tests can tell whether
        // the tick spoke.
        V().KaiwaCount = 5;
        V().Popupnosyurui = 51;
    }
};

TEST_F(TimeSignal, AtMinuteZeroSheBringsHerselfBackChimesAndSaysALineOfTheHour) {
    V().widget()->showMinimized();
    firstTickAt(QTime(14, 0, 5));
    app().random().script({7});
    nextTick([this] { earlierTurnShown(); });
    const QString line = QString::fromUtf16(timekeeping::hourLines()[14][7]);
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(V().Messageft->text(), line);
    EXPECT_EQ(lastSaid(1), QStringList{line});
    EXPECT_EQ(chimes(), 1);
    EXPECT_FALSE(V().widget()->isMinimized());
    EXPECT_TRUE(V().widget()->isVisible());
    EXPECT_TRUE(chat().isVisible());
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(V().Popupnosyurui, 51); // her last turn's menu stays offered
    // The default mood is 500 (see the switched-off test); the tick adds 10 whether or not it
    // announces.
    EXPECT_EQ(mood(), 510);           // the gate's own effect
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(T().HonyomuDousaFrag, 0);
    EXPECT_TRUE(V().KKaiwawosuru.enabled());
}

TEST_F(TimeSignal, AnyOtherMinuteOnlyTheGateActs) {
    firstTickAt(QTime(14, 1, 0));
    const int before = logged();
    nextTick([this] { earlierTurnShown(); });
    EXPECT_EQ(V().Message->text(), u"さっきの話"_s);
    EXPECT_EQ(V().Popupnosyurui, 51);
    EXPECT_EQ(logged(), before);
    EXPECT_EQ(chimes(), 0);
    EXPECT_FALSE(chat().isVisible());
    EXPECT_EQ(mood(), 510);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(T().HonyomuDousaFrag, 0);
}

TEST_F(TimeSignal, EveryTickOfMinuteZeroThatFindsHerFreeAnnouncesAgain) {
    firstTickAt(QTime(9, 0, 0));
    int announced = 0;
    // The signal ticks at 9:00:00, :15, :30 and :45, which are all in minute zero, and at 9:01:00,
    // which is not; so 4 announcements are expected.
    for (const QTime t : {QTime(9, 0, 0), QTime(9, 0, 15), QTime(9, 0, 30), QTime(9, 0, 45), QTime(9, 1, 0)}) {
        SCOPED_TRACE(t.toString().toStdString());
        V().Message->clear();
        nextTick();
        if (t.minute() == 0) {
            ++announced;
            EXPECT_TRUE(isLineOfHour(V().Message->text(), 9));
            EXPECT_EQ(chimes(), 1);
        } else {
            EXPECT_TRUE(V().Message->text().isEmpty());
            EXPECT_EQ(chimes(), 0);
        }
    }
    EXPECT_EQ(announced, 4);
}

// Her mood does not matter: sulking, when a click on her offers only her apology menu, she
// still announces the hour.
TEST_F(TimeSignal, ABusyTickIsSkippedAndALaterTickOfTheMinuteStillAnnounces) {
    mood() = 60;
    firstTickAt(QTime(22, 0, 10));
    // The smile running makes the tick at 22:00:10 busy, so it neither speaks nor changes her
    // mood.
    nextTick([this] { V().Nikottosuru.setEnabled(true); });
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(chimes(), 0);
    EXPECT_EQ(mood(), 60);
    // The next tick, at 22:00:25, is still in minute zero and announces; mood goes from 60 to 70.
    nextTick();
    EXPECT_TRUE(isLineOfHour(V().Message->text(), 22));
    EXPECT_EQ(chimes(), 1);
    EXPECT_EQ(mood(), 70);
}

TEST_F(TimeSignal, ReadingSheClosesTheBookAndAnnouncesWithoutRaisingHerMood) {
    firstTickAt(QTime(0, 0, 0));
    // Reading is interrupted: the close-book motion starts and the hour is still said, with mood
    // left at 500.
    nextTick([this] { V().Khonwoyomu.setEnabled(true); });
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_TRUE(isLineOfHour(V().Message->text(), 0));
    EXPECT_EQ(chimes(), 1);
    EXPECT_EQ(mood(), 500);
    EXPECT_EQ(T().HonyomuDousaFrag, 0);
}

TEST_F(TimeSignal, ATurnHoldingTheGateAcrossEventsKeepsItThroughTheTick) {
    firstTickAt(QTime(11, 30, 0));
    // The gate is set just before the tick; a tick at 11:30 must not release it.
    nextTick([this] { T().DousaFrag = 1; });
    EXPECT_EQ(T().DousaFrag, 1);
}

TEST_F(TimeSignal, TheTickBeforeTheHourTurnsNeverAnnouncesTheOldHour) {
    // At 13:59:59.9 the minute is 59, so the hour 13 is never announced even though 14:00 is 100
    // ms away.
    firstTickAt(QTime(13, 59, 59, 900));
    nextTick();
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(chimes(), 0);
    nextTick(); // 14:00:14.9
    EXPECT_TRUE(isLineOfHour(V().Message->text(), 14));
}

TEST_F(TimeSignal, TheChatWindowTheUserClosedStaysClosedAndSoundOffKeepsTheChimeSilent) {
    struct Case {
        qint16 closedByUser, soundOn;
        bool chatShown;
        int chimes;
    };
    // Each case pairs the user-closed flag and the sound flag: only the sound flag decides the
    // chime, and only the user-closed flag decides whether the chat shows.
    for (const Case c : {Case{0, 1, true, 1}, Case{1, 1, false, 1}, Case{0, 0, true, 0}, Case{1, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.closedByUser << " " << c.soundOn);
        chat().hide();
        core::globals(app()).ChatClosedByUser = c.closedByUser;
        core::globals(app()).SoundFrag = c.soundOn;
        // Switching off first makes `firstTickAt` re-enable the signal, so each case restarts its
        // 15 s timing.
        V().Osirase.setEnabled(false);
        firstTickAt(QTime(19, 0, 0));
        nextTick();
        EXPECT_TRUE(isLineOfHour(V().Message->text(), 19));
        EXPECT_EQ(chat().isVisible(), c.chatShown);
        EXPECT_EQ(chimes(), c.chimes);
    }
}

TEST_F(TimeSignal, FromTheTrayTheWindowsComeBackButTheTrayModeStays) {
    mascot::HideToTray(app());
    ASSERT_FALSE(V().widget()->isVisible());
    firstTickAt(QTime(7, 0, 0));
    nextTick();
    EXPECT_TRUE(V().widget()->isVisible());
    EXPECT_TRUE(chat().isVisible());
    // The windows return, yet the tray flag stays 1, so tray mode remains in force.
    EXPECT_EQ(core::globals(app()).TrayFrag, 1);
    EXPECT_TRUE(isLineOfHour(V().Message->text(), 7));
    EXPECT_EQ(chimes(), 1);
}

TEST_F(TimeSignal, SwitchedOffItDoesNothingAtAll) {
    clock->setNow(QDateTime(day(), QTime(15, 59, 50)));
    // 60 s covers the turn of the hour at 16:00 and, with the signal off, no tick acts, not even
    // on her mood.
    advance(60000);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(chimes(), 0);
    EXPECT_EQ(mood(), 500);
}

// The always-on-top items leave the signal as the user set it.
TEST_F(TimeSignal, AlwaysOnTopItemsLeaveTheSignalAlone) {
    for (const bool on : {false, true}) {
        for (const char* item : {"mTunenitemae", "mTunenitemaeKaizyo"}) {
            SCOPED_TRACE(testing::Message() << item << " " << on);
            calm();
            V().Osirase.setEnabled(on);
            // The stored chime flag is set to match `Osirase` so that both can be checked as
            // unchanged after the click.
            core::userData(app()).ChimeFrag = on ? 1 : 0;
            V().menu(QString::fromLatin1(item)).click();
            ASSERT_TRUE(V().Syaberi1.enabled()); // she answered the item
            EXPECT_EQ(V().Osirase.enabled(), on);
            EXPECT_EQ(core::userData(app()).ChimeFrag, on ? 1 : 0);
        }
    }
}

} // namespace
