/*
 * Checks one announcement tick of the call alarm and of the countdown alarm in each state she can
 * be found in. Each case resets her, sets or clears the voice files and gives a budget of two. It
 * runs the alarm timer to one millisecond before its tick and puts her in the state. Random draws
 * are scripted only when she is free. Then it fires the tick and checks her line, the chat log,
 * sounds, budget, gestures and window.
 */
#include "Timekeeping.h"

#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "mascot/Tray.h"

namespace {

using namespace Qt::StringLiterals;

enum class Alarm { Call, Countdown };
enum class Doing { Free, FreeInTray, Reading, Busy };

class AlarmAnnouncement : public TimekeepingTest {
protected:
    // The fixed clock, the alarm hour and minute and a MiruneTimerCount of 5 are what the expected
    // lines quote: 9時40分 and 5 分.
    void SetUp() override {
        TimekeepingTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        setTime(QTime(9, 40, 10));
        V().SetNowHour = 9;
        V().SetNowMin = 40;
        V().MiruneTimerCount = 5;
    }
    // Call uses Zikandesuyo and its budget Yobidasukaisuua, a core::Value; countdown uses
    // Zikandesu and the plain number Yobidasukaisuu.
    platform::Timer& timer(Alarm a) { return a == Alarm::Call ? V().Zikandesuyo : V().Zikandesu; }
    qint64 budget(Alarm a) { return a == Alarm::Call ? V().Yobidasukaisuua.number() : V().Yobidasukaisuu; }
    void setBudget(Alarm a, qint16 b) {
        if (a == Alarm::Call)
            V().Yobidasukaisuua = core::Value(qint64(b));
        else
            V().Yobidasukaisuu = b;
    }
    // calm() runs first so that no other timer is left on; then reading runs Khonwoyomu, busy runs
    // Warai, and the tray state hides her.
    void prepare(Doing d) {
        calm();
        if (d == Doing::Reading) {
            V().Khonwoyomu.setEnabled(true);
        }
        if (d == Doing::Busy) V().Warai.setEnabled(true);
        if (d == Doing::FreeInTray) mascot::HideToTray(app());
    }
};

// One announcement tick of either alarm, as she is found: free she turns to the user with a
// face and one of the call voices (or the chime when neither is registered); reading she closes
// the book and only the chime sounds; busy the tick waits and costs nothing.
TEST_F(AlarmAnnouncement, EachTickAnnouncesAsSheIsFound) {
    const QString callLine = u"設定した時刻9時40分になりました　ゆうさん！   時間ですよーー！！！"_s;
    const QString countdownLine = u"先ほど設定した時から5 分がたちましたゆうさん！   時間ですよーー！！！"_s;
    const QString countdownReading =
        u"あっ！そうそう、先ほど設定した時から5 分がたちましたゆうさん！   時間です！！！"_s;
    const struct {
        Alarm alarm;
        Doing doing;
        bool voicesRegistered;
        int faceDraw, voiceDraw;
        QString line; // empty: nothing said
        const char* voice;
        int chimes;
        bool smile;
        qint16 count; // KaiwaCount afterwards
    } cases[] = {
        {Alarm::Call, Doing::Free, false, 1, 0, callLine, "MMControl2(19)", 1, true, 8},
        {Alarm::Call, Doing::Free, true, 0, 1, callLine, "MMControl2(18)", 0, false, 8},
        {Alarm::Call, Doing::FreeInTray, true, 0, 0, callLine, "MMControl2(19)", 0, false, 8},
        {Alarm::Call, Doing::Reading, true, 0, 0, callLine, nullptr, 1, false, 8},
        {Alarm::Call, Doing::Busy, false, 0, 0, QString(), nullptr, 0, false, 8},
        {Alarm::Countdown, Doing::Free, false, 1, 1, countdownLine, "MMControl2(18)", 1, true, 4},
        {Alarm::Countdown, Doing::FreeInTray, true, 1, 0, countdownLine, "MMControl2(19)", 0, true, 4},
        {Alarm::Countdown, Doing::Reading, false, 0, 0, countdownReading, nullptr, 1, false, 4},
        {Alarm::Countdown, Doing::Busy, true, 0, 0, QString(), nullptr, 0, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.alarm == Alarm::Call ? "call " : "countdown ") << int(c.doing)
                                        << (c.voicesRegistered ? " with voices" : ""));
        calm();
        // Unloading the chat monitor and clearing ChatClosedByUser lets each spoken case check
        // that the window shows again.
        app().unload<forms::ChatMonitorForm>();
        core::globals(app()).ChatClosedByUser = 0;
        core::koeData(app()).W18 = c.voicesRegistered ? core::Value(file(u"w18.wav"_s)) : core::Value();
        core::koeData(app()).W19 = c.voicesRegistered ? core::Value(file(u"w19.wav"_s)) : core::Value();
        setBudget(c.alarm, 2);
        timer(c.alarm).setEnabled(true);
        // Stops one millisecond short, so the state set below is in place when advance(1) fires
        // the tick.
        advance(timer(c.alarm).interval() - 1);
        prepare(c.doing);
        V().Popupnosyurui = 51;
        V().Message->setText(u"前の台詞"_s);
        // Every case, busy ones included, expects this 3 to change: to 8 after a call tick, to 4
        // after a countdown tick.
        V().KaiwaCount = 3;
        sound->clear();
        // Counting entries before the tick lets a new line show up as a longer list.
        const int logged = static_cast<int>(chatLines().size());
        const bool free = c.doing == Doing::Free || c.doing == Doing::FreeInTray;
        if (free) app().random().script({c.faceDraw, c.voiceDraw}); // only she draws, and only when free
        advance(1);

        const bool said = !c.line.isEmpty();
        EXPECT_EQ(V().Message->text(), said ? c.line : u"前の台詞"_s);
        EXPECT_EQ(static_cast<int>(chatLines().size()) > logged, said);
        if (said) {
            EXPECT_EQ(lastSaid(1), QStringList{c.line});
        }
        EXPECT_EQ(voices(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList());
        EXPECT_EQ(chimes(), c.chimes);
        // The budget of 2 drops to 1 only when she spoke; a busy tick leaves it at 2.
        EXPECT_EQ(budget(c.alarm), said ? 1 : 2);
        EXPECT_EQ(T().MiruneCall.enabled(), said) << "the call-up window follows her line";
        // Set to 51 above, it is cleared to 0 only by a spoken announcement.
        EXPECT_EQ(V().Popupnosyurui, said ? 0 : 51);
        EXPECT_EQ(V().KaiwaCount, c.count);
        EXPECT_TRUE(timer(c.alarm).enabled()) << "it goes on until the budget is spent";
        if (free) {
            EXPECT_EQ(V().Nikottosuru.enabled(), c.smile);
            EXPECT_EQ(V().Syaberi1.enabled(), !c.smile);
            EXPECT_TRUE(V().KKaiwawosuru.enabled());
            EXPECT_FALSE(V().Kmabatakisuru.enabled());
        }
        if (c.doing == Doing::Reading) {
            EXPECT_TRUE(V().Honwotoziru.enabled());
            EXPECT_FALSE(V().Nikottosuru.enabled() || V().Syaberi1.enabled());
            EXPECT_EQ(T().HonyomuDousaFrag, 0);
        }
        if (said) {
            EXPECT_EQ(core::globals(app()).TrayFrag, 0);
            EXPECT_TRUE(V().widget()->isVisible());
            EXPECT_FALSE(V().widget()->isMinimized());
            EXPECT_TRUE(V().Bar1.shows(V().Bar1.normal()));
            EXPECT_TRUE(app().form<forms::ChatMonitorForm>().widget()->isVisible());
        }
        EXPECT_EQ(T().DousaFrag, 0);
        // Switching these off keeps the next case from starting with this case's alarm, call-up
        // window or busy gesture still running.
        timer(c.alarm).setEnabled(false);
        T().MiruneCall.setEnabled(false);
        V().Warai.setEnabled(false);
    }
}

} // namespace
