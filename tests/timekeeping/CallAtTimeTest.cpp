#include "Timekeeping.h"

#include "core/Settings.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

using namespace Qt::StringLiterals;
using timekeeping::MiruneYobidasiForm;

class CallAtTime : public TimekeepingTest {
protected:
    void SetUp() override {
        TimekeepingTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
    }
    static QString minuteItem(int minute) { return minute == 0 ? u"m0funB"_s : QStringLiteral("m%1punB").arg(minute); }
    // The user asks for a call through the request item and picks its time in the three menus.
    void setCall(int hour, int minute) {
        calm();
        V().menu(u"mCall"_s).click();
        pickOnHer(u"Talk50"_s, hour < 12 ? u"mGozen"_s : u"mGogo"_s);
        pickOnHer(hour < 12 ? u"mmCall"_s : u"mmCall2"_s,
                  QStringLiteral("m%1%2").arg(hour < 12 ? u"AM"_s : u"PM"_s).arg(hour % 12));
        pickOnHer(u"mKomakaizikan"_s, minuteItem(minute));
    }
    static QString announcement(int hour, int minute) {
        return QStringLiteral("設定した時刻%1時%2分になりました　ゆうさん！   時間ですよーー！！！")
            .arg(hour)
            .arg(minute);
    }
    // Moments of her announcements of the call, from now on for `ms`.
    std::vector<qint64> ring(qint64 ms) { return runFree(ms, u"設定した時刻"_s); }
    qint64 budget() { return V().Yobidasukaisuua.number(); }
    bool armed() { return V().MiruneCallsuru.enabled(); }
    bool ringing() { return V().Zikandesuyo.enabled(); }
    bool windowOpen() { return app().loaded<MiruneYobidasiForm>(); }
    void clickWindow() {
        QWidget* w = app().form<MiruneYobidasiForm>().widget();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(40, 40), w->mapToGlobal(QPointF(40, 40)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
        app().collect();
    }
};

TEST_F(CallAtTime, EachStepOfTheDialogueSaysItsLineAndOpensTheNextMenu) {
    setTime(QTime(14, 25, 10));
    app().random().script({0});
    V().menu(u"mCall"_s).click();
    EXPECT_EQ(V().Message->text(), u"えっと・・・・・今14時25分ですけど・・・何時にお呼びしましょうか"_s);
    EXPECT_EQ(voices(), QStringList{u"MMControl2(10)"_s});
    EXPECT_TRUE(V().Syaberi1.enabled());
    EXPECT_EQ(V().Popupnosyurui, 150);

    // Each answer as its item picks it (the click on her that opens the menu draws too).
    calm();
    app().random().script({1});
    forms::menuOf(app(), forms::MenuOwner::Talk2, u"mGogo"_s).click();
    EXPECT_EQ(V().Message->text(), u"午後の・・・・いつ頃お呼びすればいいのでしょうか？"_s);
    EXPECT_EQ(V().Popupnosyurui, 149);

    calm();
    app().random().script({1});
    V().menu(u"mPM11"_s).click();
    EXPECT_EQ(V().Message->text(), u"それでは、午後１１時・・・何分にお呼びしましょうか？"_s);
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(V().SetNowHour, 23);
    EXPECT_EQ(V().Popupnosyurui, 12);
    EXPECT_FALSE(armed()) << "an hour alone arms nothing";

    calm();
    V().menu(u"m0funB"_s).click();
    EXPECT_EQ(V().Message->text(), u"分かりました　それでは、23時・・・ちょうどにお呼びしますね　ゆうさん！"_s);
    EXPECT_EQ(V().SetNowMin, 0);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_TRUE(armed());
    EXPECT_FALSE(ringing());
    EXPECT_EQ(V().KaiwaCount, 7);
    EXPECT_EQ(V().KaiwaOffCount, 8);
    // The user's choices as the menus show them, each before her answer.
    EXPECT_EQ(lastSaid(6),
              (QStringList{u"午後（ＰＭ）"_s, u"午後の・・・・いつ頃お呼びすればいいのでしょうか？"_s, u"●午後１１時"_s,
                           u"それでは、午後１１時・・・何分にお呼びしましょうか？"_s, u"０分"_s,
                           u"分かりました　それでは、23時・・・ちょうどにお呼びしますね　ゆうさん！"_s}));
}

// The first call after start-up has a budget of two repeats: three announcements 4.8 s apart,
// the first 4.8 to 5.8 s into the minute, each followed by the call-up window; the watch then
// ends the call within a second, and the budget is left at 0 for the next call.
TEST_F(CallAtTime, ACallFiresAtItsMinuteRepeatsWithinItsBudgetThenStops) {
    setTime(QTime(14, 25, 10));
    setCall(14, 30);
    EXPECT_EQ(V().SetNowHour, 14);
    EXPECT_EQ(V().SetNowMin, 30);
    clock->setNow(QDateTime(day(), QTime(14, 29, 59)));
    sound->clear();

    const std::vector<qint64> at = ring(20000);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GE(at[0], 1000 + 4800);
    EXPECT_LE(at[0], 1000 + 5800);
    EXPECT_EQ(at[1] - at[0], 4800);
    EXPECT_EQ(at[2] - at[1], 4800);
    EXPECT_EQ(lastSaid(1), QStringList{announcement(14, 30)});
    EXPECT_EQ(chimes(), 3) << "no call voice registered: the chime stands in";
    EXPECT_TRUE(windowOpen());
    EXPECT_FALSE(armed());
    EXPECT_FALSE(ringing());
    EXPECT_EQ(budget(), 0);

    // A second call announces once.
    clickWindow();
    setCall(14, 40);
    clock->setNow(QDateTime(day(), QTime(14, 39, 59)));
    EXPECT_EQ(ring(20000).size(), 1u);
    EXPECT_EQ(lastSaid(1), QStringList{announcement(14, 40)});
    EXPECT_FALSE(armed());
}

TEST_F(CallAtTime, AClickOnTheCallUpWindowStopsTheCallAndLeavesTheBudgetForTheNext) {
    setTime(QTime(9, 5, 0));
    setCall(9, 10);
    clock->setNow(QDateTime(day(), QTime(9, 9, 59)));
    ASSERT_EQ(ring(7000).size(), 1u);
    ASSERT_TRUE(windowOpen());
    clickWindow();
    EXPECT_FALSE(windowOpen());
    EXPECT_FALSE(armed());
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(ring(20000).empty());
    EXPECT_EQ(budget(), 1);

    // The next call announces twice.
    setCall(9, 20);
    clock->setNow(QDateTime(day(), QTime(9, 19, 59)));
    EXPECT_EQ(ring(20000).size(), 2u);
    EXPECT_EQ(budget(), 0);
}

// A new call chosen while the last one still announces ends that announcement first and is
// itself announced at its own minute, with the budget the last one left.
TEST_F(CallAtTime, ACallSetWhileTheLastOneAnnouncesIsKeptAndAnnouncedAtItsMinute) {
    setTime(QTime(21, 45, 0));
    setCall(21, 50);
    clock->setNow(QDateTime(day(), QTime(21, 49, 59)));
    ASSERT_EQ(ring(7000).size(), 1u);
    ASSERT_TRUE(ringing());

    setCall(22, 0);
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(armed());
    EXPECT_TRUE(ring(20000).empty()) << "the last call says no more";
    EXPECT_TRUE(armed()) << "and its spent budget does not drop the new one";

    clock->setNow(QDateTime(day(), QTime(21, 59, 59)));
    EXPECT_EQ(ring(20000).size(), 2u);
    EXPECT_EQ(lastSaid(1), QStringList{announcement(22, 0)});
}

// Stopped in the second between its last announcement and the watch's next tick, a call leaves
// its budget below zero: the next call takes it as spent and is still announced once.
TEST_F(CallAtTime, ACallSetAfterASpentBudgetIsAnnouncedOnce) {
    setTime(QTime(7, 55, 0));
    V().Yobidasukaisuua = core::Value(qint64(0));
    setCall(8, 0);
    clock->setNow(QDateTime(day(), QTime(7, 59, 59)));
    std::size_t said = 0;
    for (int step = 0; step < 70 && said == 0; ++step)
        said = ring(100).size();
    ASSERT_EQ(said, 1u);
    ASSERT_EQ(budget(), -1);
    // "鳴らさない" before the watch has seen the spent budget.
    V().Popupnosyurui = 11;
    pickOnHer(u"mmCall"_s, u"mNarasanaie"_s);
    EXPECT_FALSE(armed());
    EXPECT_FALSE(ringing());
    EXPECT_EQ(budget(), -1);

    setCall(8, 10);
    EXPECT_EQ(budget(), 0);
    clock->setNow(QDateTime(day(), QTime(8, 9, 59)));
    EXPECT_EQ(ring(20000).size(), 1u);
}

TEST_F(CallAtTime, NoCallClearsTheCallWhetherOrNotSheAnswers) {
    const struct {
        bool busy;
        int draw;
        const char* line; // nullptr: she says nothing
        const char* voice;
    } cases[] = {
        {false, 0, "あ・・あれっ？！設定しないでおくんですね～", "MMControl2(24)"},
        {false, 1, "それでは、特にコールの設定をしなくてもいいんですね？", nullptr},
        {false, 2, "それでは、特に呼ばなくてもいいんですね？", "MMControl2(12)"},
        {true, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        calm();
        V().Message->setText(u"前の台詞"_s);
        V().SetNowHour = 14;
        V().SetNowMin = 30;
        V().MiruneCallsuru.setEnabled(true);
        V().Zikandesuyo.setEnabled(true);
        V().Popupnosyurui = 11;
        if (c.busy) V().Warai.setEnabled(true);
        sound->clear();
        app().random().script({c.draw});
        V().menu(u"mNarasanaie"_s).click();
        EXPECT_EQ(V().Message->text(), c.line ? QString::fromUtf8(c.line) : u"前の台詞"_s);
        EXPECT_EQ(voices(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList());
        EXPECT_EQ(V().SetNowHour, 0);
        EXPECT_EQ(V().SetNowMin, 0);
        EXPECT_FALSE(armed());
        EXPECT_FALSE(ringing());
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(T().DousaFrag, 0);
    }
}

TEST_F(CallAtTime, AChoiceWhileSheIsBusyStoresNothing) {
    setTime(QTime(10, 0, 0));
    V().Popupnosyurui = 12;
    V().Syaberi1.setEnabled(true);
    V().menu(u"m30punB"_s).click();
    EXPECT_FALSE(armed());
    EXPECT_EQ(V().SetNowMin, 0);
    EXPECT_EQ(V().Popupnosyurui, 12) << "the same menu opens on her next click";
}

// Choosing the minute that is running now starts the announcement within a second.
TEST_F(CallAtTime, ACallForTheMinuteNowRingsAtOnce) {
    setTime(QTime(14, 30, 20));
    setCall(14, 30);
    const std::vector<qint64> at = ring(7000);
    ASSERT_FALSE(at.empty());
    EXPECT_GE(at[0], 4800);
    EXPECT_LE(at[0], 5800);
}

// The watch sleeps through the minutes that are not its own and wakes when the minute changes;
// in its own minute it works until the announcement runs, and a spent budget always wakes it.
TEST_F(CallAtTime, TheWatchRestsUntilTheMinuteChangesOrItsBudgetIsSpent) {
    const struct {
        QTime now;
        bool ringing;
        qint64 budget;
        bool atRest;
    } cases[] = {
        {QTime(16, 9, 59, 999), false, 2, true}, {QTime(16, 10, 0), false, 2, false},
        {QTime(16, 10, 30), true, 2, true},      {QTime(16, 11, 0), false, 2, true},
        {QTime(16, 3, 0), false, -1, false},
    };
    V().SetNowHour = 16;
    V().SetNowMin = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        setTime(c.now);
        V().Zikandesuyo.setEnabled(c.ringing);
        V().Yobidasukaisuua = core::Value(c.budget);
        EXPECT_EQ(timekeeping::callWatchAtRest(app()), c.atRest);
    }
    setTime(QTime(16, 0, 30, 250));
    EXPECT_EQ(timekeeping::nextMinute(app()), clock->monotonicMs() + 29750);
}

} // namespace
