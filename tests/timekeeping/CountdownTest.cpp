#include "Timekeeping.h"

#include "core/Globals.h"
#include "timekeeping/Countdown.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

using namespace Qt::StringLiterals;

class Countdown : public TimekeepingTest {
protected:
    void SetUp() override {
        TimekeepingTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        setTime(QTime(13, 0, 30));
    }
    // The user asks for the countdown through the request item and picks its length.
    void choose(const QString& item) {
        calm();
        V().menu(u"mTimerb"_s).click();
        pickOnHer(u"mTimer"_s, item);
    }
    QString tip() {
        EXPECT_EQ(V().Bar6[2]->toolTip(), V().Bar6[4]->toolTip()) << "both faces of the button tell the same";
        return V().Bar6[2]->toolTip();
    }
    std::vector<qint64> ring(qint64 ms) { return runFree(ms, u"先ほど設定した時から"_s); }
    bool counting() { return V().MiruneTaima.enabled(); }
    bool announcing() { return V().Zikandesu.enabled(); }
    // A press and a release of the left button on the countdown button, each on the image that
    // shows at that moment.
    void clickButton() {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QLabel* shown = nullptr;
            for (QLabel* l : V().Bar6.images)
                if (!l->isHidden()) shown = l;
            QMouseEvent e(type, QPointF(3, 3), shown->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(shown, &e);
        }
    }
    void expectAtRest() {
        EXPECT_FALSE(counting());
        EXPECT_FALSE(announcing());
        EXPECT_EQ(V().TimerCount, 0);
        EXPECT_EQ(V().Bar6234Frag, 1);
        EXPECT_TRUE(V().Bar6.shows(V().Bar6.normal()));
        EXPECT_FALSE(V().Bar6.shows(V().Bar6.active()));
    }
};

// Three minutes: the tool-tip counts whole minutes down to one, then seconds, then says the
// time is up; the announcement starts the second after, 5.2 s apart while the first budget
// (two repeats) lasts, and the count then ends and says so.
TEST_F(Countdown, ItsToolTipFollowsTheCountAndTheAnnouncementsEndIt) {
    app().random().script({1});
    V().menu(u"mTimerb"_s).click();
    EXPECT_EQ(V().Message->text(), u"じゃあ、どれくらいたったら呼びましょうか？"_s);
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 10);
    pickOnHer(u"mTimer"_s, u"m3pun"_s);
    EXPECT_EQ(V().TimerCount, 180);
    EXPECT_EQ(V().MiruneTimerCount, 3);
    EXPECT_TRUE(V().Bar6.shows(V().Bar6.active()));
    EXPECT_EQ(V().Bar6234Frag, 0);

    const struct {
        qint64 runMs;
        const char* tip;
    } steps[] = {
        {55000, "みるねちゃんタイマー設定　3分　あと約 2分程でお呼びします"}, // 125 s left
        {65000, "みるねちゃんタイマー設定　3分　あと約 1分程でお呼びします"}, // 60 s left
        {1000, "みるねちゃんタイマー設定　3分　あと 59秒でお呼びします"},
        {14000, "みるねちゃんタイマー設定　3分　あと 45秒でお呼びします"},
        {45000, "みるねちゃんタイマー設定時間です！"},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(ring(s.runMs).empty());
        EXPECT_EQ(tip(), QString::fromUtf8(s.tip));
    }
    EXPECT_FALSE(announcing());
    EXPECT_TRUE(ring(1000).empty());
    EXPECT_TRUE(announcing());
    EXPECT_EQ(tip(), u"みるねちゃんタイマー設定時間です！"_s);

    const std::vector<qint64> at = ring(20000);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 5200);
    EXPECT_EQ(at[1], 10400);
    EXPECT_EQ(at[2], 15600);
    EXPECT_EQ(lastSaid(1), QStringList{u"先ほど設定した時から3 分がたちましたゆうさん！   時間ですよーー！！！"_s});
    expectAtRest();
    EXPECT_EQ(V().Yobidasukaisuu, 0);
    EXPECT_EQ(tip(), u"みるねちゃんタイマー設定　なし"_s);

    // The next countdown is announced once.
    choose(u"m1pun"_s);
    EXPECT_EQ(ring(61000 + 20000).size(), 1u);
    expectAtRest();
}

// The announcement puts in the minutes before the name: a name holding "%1" stays as typed.
TEST_F(Countdown, ANameHoldingAPlaceholderIsSaidAsTyped) {
    setUserName(u"%1"_s, u"さん"_s);
    choose(u"m1pun"_s);
    ASSERT_EQ(ring(61000 + 6000).size(), 1u);
    EXPECT_EQ(lastSaid(1), QStringList{u"先ほど設定した時から1 分がたちました%1さん！   時間ですよーー！！！"_s});
}

TEST_F(Countdown, EachLengthAnswersAndCountsAlsoWhenSheIsBusy) {
    const struct {
        const char* item;
        int minutes;
        bool busy;
        int draw;
        const char* line;
        bool smile;
        const char* voice; // nullptr: none
    } cases[] = {
        {"m1pun", 1, false, 0, "それでは、１分したらお知らせしますね　タイマースタート！", true, "MMControl2(11)"},
        {"m3pun", 3, false, 0, "それでは、３分したらお知らせしますね　ひょっとしてラーメン作るんですか？", false,
         "MMControl2(10)"},
        {"m25fun", 25, false, 0, "分かりました　それでは２５分したらお知らせしますね", false, nullptr},
        {"m30pun", 30, false, 1, "ＯＫ！　それでは、３０分したらお知らせしますね　", true, "MMControl2(12)"},
        {"m10pun", 10, true, 0, "＜１０分したらお知らせします＞", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        calm();
        sound->clear();
        V().Popupnosyurui = 10;
        T().TimerOff.setEnabled(true);
        if (c.busy) V().Warai.setEnabled(true);
        app().random().script({c.draw});
        V().menu(QString::fromLatin1(c.item)).click();
        EXPECT_EQ(V().Message->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(lastSaid(2), (QStringList{V().menu(QString::fromLatin1(c.item)).caption, QString::fromUtf8(c.line)}));
        EXPECT_EQ(voices(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList());
        if (!c.busy) {
            EXPECT_EQ(V().Nikottosuru.enabled(), c.smile);
            EXPECT_EQ(V().Syaberi1.enabled(), !c.smile);
            EXPECT_EQ(V().KaiwaCount, 2);
            EXPECT_EQ(V().KaiwaOffCount, 5);
        }
        EXPECT_EQ(V().TimerCount, 60 * c.minutes);
        EXPECT_EQ(V().MiruneTimerCount, c.minutes);
        EXPECT_TRUE(counting());
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_FALSE(T().TimerOff.enabled());
        EXPECT_TRUE(V().Bar6.shows(V().Bar6.active()));
        EXPECT_EQ(V().Bar6234Frag, 0);
        V().Warai.setEnabled(false);
    }
}

TEST_F(Countdown, NoCountdownStopsItWhetherOrNotSheAnswers) {
    const struct {
        bool busy;
        const char* line;
        const char* voice;
    } cases[] = {
        {false, "それでは特に呼ばなくてもいいですね？", "MMControl2(12)"},
        {true, "＜タイマーをＯＦＦにします＞", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        calm();
        sound->clear();
        V().Yobidasukaisuu = 1;
        V().TimerCount = 0;
        V().MiruneTaima.setEnabled(true);
        V().Zikandesu.setEnabled(true);
        V().Bar6.showOnly(V().Bar6.active());
        V().Bar6234Frag = 0;
        V().Popupnosyurui = 10;
        if (c.busy) V().Warai.setEnabled(true);
        V().menu(u"mNarasanaid"_s).click();
        EXPECT_EQ(V().Message->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(lastSaid(2), (QStringList{u"呼ばない"_s, QString::fromUtf8(c.line)}));
        EXPECT_EQ(voices(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList());
        expectAtRest();
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(V().Yobidasukaisuu, 1) << "the budget stays";
        V().Warai.setEnabled(false);
    }
}

// A countdown chosen while the last one still announces ends that announcement first and runs
// its own length; one chosen after a budget left below zero is still announced once.
TEST_F(Countdown, ANewLengthWhileTheLastOneAnnouncesOrAfterASpentBudgetIsAnnounced) {
    choose(u"m1pun"_s);
    ASSERT_EQ(ring(61000 + 5200).size(), 1u);
    ASSERT_TRUE(announcing());
    choose(u"m5fun"_s);
    EXPECT_FALSE(announcing());
    EXPECT_TRUE(counting());
    EXPECT_EQ(V().TimerCount, 300);
    EXPECT_TRUE(ring(300000).empty());
    EXPECT_EQ(ring(1000 + 20000).size(), 2u) << "the budget the last one left";
    expectAtRest();

    V().Yobidasukaisuu = -1;
    choose(u"m1pun"_s);
    EXPECT_EQ(V().Yobidasukaisuu, 0);
    EXPECT_EQ(ring(61000 + 20000).size(), 1u);
}

// Asked for through the tool bar's button, the countdown runs; the button pressed again while
// it announces stops the count and the announcement together.
TEST_F(Countdown, TheButtonStartsItAndStopsItWhileItAnnounces) {
    calm();
    clickButton();
    EXPECT_EQ(V().Popupnosyurui, 10);
    pickOnHer(u"mTimer"_s, u"m1pun"_s);
    EXPECT_TRUE(counting());
    ASSERT_EQ(ring(61000 + 5200).size(), 1u);
    ASSERT_TRUE(announcing());
    calm();
    clickButton();
    EXPECT_EQ(V().Message->text(), u"＜タイマーをＯＦＦにしました＞"_s);
    EXPECT_FALSE(counting());
    EXPECT_FALSE(announcing());
    EXPECT_TRUE(ring(20000).empty());
}

// Once the time is up the count only keeps the announcement going: it rests until something
// changes.
TEST_F(Countdown, TheCountRestsWhileTheAnnouncementRuns) {
    choose(u"m1pun"_s);
    EXPECT_FALSE(timekeeping::countdownAtRest(app()));
    ring(62000);
    ASSERT_TRUE(announcing());
    EXPECT_TRUE(timekeeping::countdownAtRest(app()));
    V().Yobidasukaisuu = -1;
    EXPECT_FALSE(timekeeping::countdownAtRest(app()));
}

} // namespace
