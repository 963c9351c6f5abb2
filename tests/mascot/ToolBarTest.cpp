/*
 * Drives the toolbar image buttons the way a user does, by sending synthetic mouse events to
 * whichever label of a forms::ImageArray is showing, and checks what each button changes: the
 * sound switch, the memo and schedule windows, the launcher, the countdown and the tooltips. Each
 * check reads state through the fixture: the spoken line in both message labels and the chat log,
 * counters such as KaiwaCount, the user's total experience, and which image index shows. Index 2
 * is expected after a button settles back and index 4 while its state is on. Two tests also check
 * where the chat and launcher windows open, relative to her window and to the screen.
 */
#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "core/Globals.h"
#include "forms/ChatMonitorForm.h"
#include "core/Settings.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherSave.h"
#include "mascot/ToolBarLines.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>

namespace {

using forms::ImageArray;

class ToolBar : public MascotTest {
protected:
    // Builds the event in the fields Qt expects: button is the one that changed, and buttons is
    // what is still held. A press holds the button, a release holds none, and a move has neither.
    // The point (3,3) lies inside the label, and its global twin comes from mapToGlobal, so a
    // handler that reads either gets the same spot.
    void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
        const bool up = type == QEvent::MouseButtonRelease;
        const bool move = type == QEvent::MouseMove;
        QMouseEvent e(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), move ? Qt::NoButton : button,
                      up || move ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // Uses isHidden rather than isVisible, so the label that is meant to show is found even while
    // the window holding it is not on screen. Returns nullptr when every image is hidden.
    QLabel* shownImage(const forms::ImageArray& b) {
        for (QLabel* l : b.images)
            if (!l->isHidden()) return l;
        return nullptr;
    }
    // A press and a release, each on the image that shows at that moment.
    void click(const forms::ImageArray& b, Qt::MouseButton button = Qt::LeftButton) {
        // Looks up the shown image again before the release, because a press may swap the images;
        // a release sent to the label shown before the press would reach a hidden one.
        mouse(shownImage(b), QEvent::MouseButtonPress, button);
        mouse(shownImage(b), QEvent::MouseButtonRelease, button);
    }
    // The move comes first, so a tip that is filled in on hover is read after it has been set,
    // from the label that is showing then.
    QString hover(const forms::ImageArray& b) {
        mouse(shownImage(b), QEvent::MouseMove, Qt::NoButton);
        return shownImage(b)->toolTip();
    }
    // The line is in the balloon, in its coloured copy and at the end of the log.
    void expectSaid(const QString& line) {
        EXPECT_EQ(V().Message->text(), line);
        EXPECT_EQ(V().Messageft->text(), line);
        // The log line may carry a prefix before the speaker's marker, so only the end of the last
        // line is compared; the streamed message shows the whole log line on failure.
        EXPECT_TRUE(chatLines().last().endsWith(QStringLiteral("＜みるね＞") + line))
            << chatLines().last().toStdString();
    }
    qint32 experience() { return core::userData(app()).TotalExperience; }
};

// Starts from SoundFrag 1, so the first click takes the OFF branch and the second click proves the
// switch goes back, along with the image and the tooltip.
TEST_F(ToolBar, TheBellSwitchesTheSoundOffAndOn) {
    EXPECT_EQ(core::globals(app()).SoundFrag, 1);
    click(V().Bar3);
    expectSaid(QStringLiteral("＜効果音と音声をＯＦＦにしました＞"));
    EXPECT_EQ(core::globals(app()).SoundFrag, 0);
    EXPECT_EQ(shownImage(V().Bar3), V().Bar3[4]);
    EXPECT_EQ(hover(V().Bar3), QStringLiteral("効果音と音声　ＯＦＦ"));
    click(V().Bar3);
    expectSaid(QStringLiteral("＜効果音と音声をＯＮにしました＞"));
    EXPECT_EQ(core::globals(app()).SoundFrag, 1);
    EXPECT_EQ(shownImage(V().Bar3), V().Bar3[2]);
    EXPECT_EQ(hover(V().Bar3), QStringLiteral("効果音と音声　ＯＮ"));
}

TEST_F(ToolBar, TheWindowButtonsOpenAndCloseTheirWindowsWithTheirLines) {
    struct Case {
        // A pointer to the member picks Bar or Bar2, so one loop body tests both buttons against
        // the same object.
        forms::ImageArray forms::VelmorineForm::*bar;
        QString opened, closed;
        // Called only after a click, so the window is looked up once the click has opened the
        // form.
        std::function<QWidget*()> window;
    };
    const Case cases[] = {
        {&forms::VelmorineForm::Bar, QStringLiteral("＜メモを開きました＞"), QStringLiteral("＜メモを閉じました＞"),
         [this] { return app().form<schedule::MiruneMemoForm>().widget(); }},
        {&forms::VelmorineForm::Bar2, QStringLiteral("＜ｽｹｼﾞｭｰﾙ帳を開きました＞"),
         QStringLiteral("＜ｽｹｼﾞｭｰﾙ帳を閉じました＞"), [this] { return app().form<schedule::SkdlForm>().widget(); }},
    };
    for (const Case& c : cases) {
        const forms::ImageArray& b = V().*c.bar;
        const qint32 before = experience();
        click(b);
        expectSaid(c.opened);
        EXPECT_TRUE(c.window()->isVisible());
        EXPECT_EQ(shownImage(b), b[4]);
        EXPECT_EQ(V().KaiwaCount, 8);
        click(b);
        expectSaid(c.closed);
        EXPECT_FALSE(c.window()->isVisible());
        EXPECT_EQ(shownImage(b), b[2]);
        // Uses the same rates as the countdown test, where one press and one logged line give
        // before + 2 + 1.
        EXPECT_EQ(experience(), before + 2 + 1 + 2 + 1); // two presses and two logged lines
    }
}

// With no place kept for them (a fresh folder), the chat window from her menu and the launcher
// bar open beside her, whole on the screen and clear of her window, wherever she stands, and the
// bar opened after it clear of the chat window too; the chat window at a size that shows its input
// box and some lines of its list.
TEST_F(ToolBar, WindowsWithNoKeptPlaceOpenBesideHerNotOverHer) {
    // Places from the top-left corner to near the lower right, so the windows must fit on the
    // left, right, above or below depending on where she stands.
    const QPoint places[] = {{0, 0}, {700, 80}, {420, 300}, {830, 560}};
    const QRect screen = app().screen().screens.front();
    V().widget()->show();
    for (const QPoint& at : places) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        // Each place starts from nothing kept: both forms are dropped, their three save files are
        // deleted, and the in-memory chat geometry and launcher position are cleared. Without
        // this, a window would open where the previous place left it.
        app().unload<forms::ChatMonitorForm>();
        app().unload<launcher::LauncherForm>();
        for (const char* kept : {"chat.vlm", "Launcher.vlm", "LcName.vlm"})
            QFile::remove(file(QString::fromLatin1(kept)));
        chatbot::chatBotState(app()).ChatWinGeometry = {};
        launcher::launcherEntries(app()).LauncherLeft = core::Value();
        launcher::launcherEntries(app()).LauncherTop = core::Value();
        V().widget()->move(at);
        // Taken before anything opens, so the overlap checks compare against where she stood when
        // the windows were placed.
        const QRect her = V().widget()->frameGeometry();
        calm();
        V().menu(QStringLiteral("mZinkouMunou")).click();
        // The bar as the user opens it, unless her menu item opened it already.
        if (!app().loaded<launcher::LauncherForm>() || !app().form<launcher::LauncherForm>().widget()->isVisible())
            click(V().Bar5);
        // The desktop tells the windows where their frames went.
        QCoreApplication::processEvents();
        auto& chat = app().form<forms::ChatMonitorForm>();
        QWidget* bar = app().form<launcher::LauncherForm>().widget();
        for (QWidget* w : {chat.widget(), bar}) {
            ASSERT_TRUE(w->isVisible());
            EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->windowTitle().toStdString();
            EXPECT_FALSE(w->frameGeometry().intersects(her)) << w->windowTitle().toStdString();
        }
        EXPECT_FALSE(bar->frameGeometry().intersects(chat.widget()->frameGeometry())) << "the bar over the chat window";
        // Allows 4 pixels less than the input box asks for, so a frame or a rounding difference
        // does not fail the check while a squeezed box still does.
        EXPECT_GE(chat.TextInput->height(), chat.TextInput->sizeHint().height() - 4);
        // Lays out the list first so that sizeHintForRow reports a real height. The assertion that
        // the height is positive keeps the division below from dividing by zero.
        chat.Henzi->doItemsLayout();
        const int row = chat.Henzi->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        // Counts whole rows that fit; for example, a 100-pixel viewport with 18-pixel rows gives 5
        // and passes.
        EXPECT_GE(chat.Henzi->viewport()->height() / row, 5);
    }
}

// A place kept is where it opens, even over her.
TEST_F(ToolBar, AKeptPlaceIsWhereTheLauncherOpens) {
    V().widget()->show();
    V().widget()->move(0, 0);
    app().unload<launcher::LauncherForm>();
    // The kept place (0,0) is written to disk and the form is unloaded, so the click reads it
    // back. Because she stands at (0,0) as well, an opening beside her would fail the position
    // check.
    launcher::launcherEntries(app()).LauncherLeft = core::Value(qint64(0));
    launcher::launcherEntries(app()).LauncherTop = core::Value(qint64(0));
    ASSERT_TRUE(launcher::WriteLauncherData(app()));
    calm();
    click(V().Bar5);
    EXPECT_EQ(app().form<launcher::LauncherForm>().widget()->pos(), QPoint(0, 0));
}

TEST_F(ToolBar, TheLauncherIsUnloadedAndSaysSoItselfToo) {
    click(V().Bar5);
    expectSaid(QStringLiteral("＜ランチャーを起動しました＞"));
    EXPECT_TRUE(app().form<launcher::LauncherForm>().widget()->isVisible());
    const qsizetype lines = chatLines().size();
    click(V().Bar5);
    EXPECT_FALSE(app().loaded<launcher::LauncherForm>());
    expectSaid(QStringLiteral("＜ランチャーを終了しました＞"));
    // The closing click adds two lines to the log, and the last of them is the closing line
    // checked just above.
    EXPECT_EQ(chatLines().size(), lines + 2);
    EXPECT_EQ(shownImage(V().Bar5), V().Bar5[2]);
    EXPECT_EQ(V().KaiwaCount, 5);
}

TEST_F(ToolBar, ARightPressEarnsExperienceButChangesNothing) {
    const qint32 before = experience();
    click(V().Bar, Qt::RightButton);
    // A right press still earns the 2 that any press earns, but it logs no line, so there is no +
    // 1.
    EXPECT_EQ(experience(), before + 2);
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(shownImage(V().Bar), V().Bar[2]);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_FALSE(app().loaded<schedule::MiruneMemoForm>());
}

TEST_F(ToolBar, TheTipsTellWhatIsThere) {
    // The schedule's counts come from the week's files: its tip is checked on the counts.
    const std::tuple<int, int, QString> schedule[] = {
        {0, 0, QStringLiteral("今日、明日の予定なし")},
        {0, 3, QStringLiteral("今日の予定なし　明日の予定　3")},
        {2, 0, QStringLiteral("今日の予定　2　明日の予定なし")},
        {4, 1, QStringLiteral("今日の予定　4　明日の予定　1")},
    };
    for (const auto& [today, tomorrow, tip] : schedule)
        EXPECT_EQ(mascot::scheduleTip(today, tomorrow), tip);

    // Three slots hold kind 1, one holds kind 3, two hold kind 4 and one holds kind 5. The
    // expected tip reads 3, 0, 1 and 2 in its four places, so kind 2, which no slot holds, gives
    // the zero, and kind 5 adds nothing. Slot 50 is counted along with the low slots.
    auto& kinds = launcher::launcherEntries(app()).LaunchKind;
    for (size_t i : {1, 7, 50})
        kinds[i] = 1;
    for (size_t i : {3})
        kinds[i] = 3;
    for (size_t i : {4, 9})
        kinds[i] = 4;
    kinds[12] = 5; // no kind of the four: not counted
    EXPECT_EQ(hover(V().Bar5), QStringLiteral("登録データ　フォルダ 3　ファイル 0　メールアドレス　1　ＵＲＬ　2"));

    struct Countdown {
        bool running;
        qint16 seconds;
        QString tip;
    };
    const Countdown countdowns[] = {
        {true, 130, QStringLiteral("みるねちゃんタイマー設定　5分　あと約 2分程でお呼びします")},
        {true, 45, QStringLiteral("みるねちゃんタイマー設定　5分　あと 45秒でお呼びします")},
        {true, 0, QStringLiteral("みるねちゃんタイマー設定時間です！")},
        {false, 130, QStringLiteral("みるねちゃんタイマー設定　なし")},
    };
    // MiruneTimerCount gives the set minutes shown in each running tip. TimerCount holds the
    // seconds left: 130 shows as about 2 minutes, 45 shows in seconds, and 0 shows the time-up
    // tip. When the timer is disabled, the tip says none whatever the seconds.
    V().MiruneTimerCount = 5;
    for (const Countdown& c : countdowns) {
        V().MiruneTaima.setEnabled(c.running);
        V().TimerCount = c.seconds;
        EXPECT_EQ(hover(V().Bar6), c.tip);
        // The tip is also checked on image 4 directly, so the tip is set on that image and not
        // only on the one under the mouse.
        EXPECT_EQ(V().Bar6[4]->toolTip(), c.tip);
    }
}

// ---- the countdown button ----

TEST_F(ToolBar, SheAgreesToACountdownAndTheNextClickWouldOpenItsMenu) {
    mood() = 500;
    // Scripts the next random draw, so her answer is fixed. With mood 500 and draw 2, the expected
    // answer is agreement.
    app().random().script({2});
    const qint32 before = experience();
    click(V().Bar6);
    expectSaid(QStringLiteral("はーい　みるねちゃんタイマーですね　どれくらいしたら呼びましょうか　"));
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 10);
    EXPECT_TRUE(T().TimerOff.enabled());
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[4]);
    // One press earns 2 and her logged line earns 1.
    EXPECT_EQ(experience(), before + 2 + 1);
    EXPECT_EQ(T().DousaFrag, 0);
}

TEST_F(ToolBar, AnAbandonedRequestPutsTheButtonBackWithinASecond) {
    app().random().script({0});
    click(V().Bar6);
    // Her line stays its seconds, then the next click would open the main menu again.
    int waited = 0;
    // Waits in steps of 100 for Popupnosyurui to leave 10, at most 200 steps. The assertion then
    // stops the test if it never does.
    while (V().Popupnosyurui == 10 && waited < 20000) {
        advance(100);
        waited += 100;
    }
    ASSERT_EQ(V().Popupnosyurui, 0);
    // The button is given one more second to settle, as the test name promises.
    advance(1000);
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[2]);
    EXPECT_FALSE(T().TimerOff.enabled());
    EXPECT_EQ(V().Bar6234Frag, 1);
    EXPECT_EQ(V().TimerCount, 0);
    // The resting flag makes a right-button click a switch-off.
    click(V().Bar6, Qt::RightButton);
    expectSaid(QStringLiteral("＜タイマーをＯＦＦにしました＞"));
}

TEST_F(ToolBar, ARequestThatInterruptsHerBookIsWatchedToo) {
    V().Khonwoyomu.setEnabled(true);
    app().random().script({1});
    const qsizetype lines = chatLines().size();
    click(V().Bar6);
    EXPECT_EQ(V().Messageft->text(),
              QStringLiteral("・・・ちょっと待って下さいね　みるねちゃんタイマーの設定をするんですか？"));
    EXPECT_EQ(chatLines().size(), lines); // her excuse is not logged
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 10);
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[4]);
    EXPECT_TRUE(T().TimerOff.enabled());
    // Ten seconds pass with no choice made, and the button and TimerOff must go back to rest.
    advance(10000);
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[2]);
    EXPECT_FALSE(T().TimerOff.enabled());
}

TEST_F(ToolBar, ARefusedRequestLeavesTheButtonAtRest) {
    mood() = 79;
    app().random().script({3});
    click(V().Bar6);
    expectSaid(QStringLiteral("もう少し待ってから呼んでくれませんか？"));
    EXPECT_TRUE(T().Punpunsuru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_FALSE(T().TimerOff.enabled());
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[2]);
}

// In a bad mood she puts the book away reluctantly; her reluctance is logged, and the
// closing book keeps the refusal from following it.
TEST_F(ToolBar, ARefusedRequestThatInterruptsHerBookClosesIt) {
    mood() = 79;
    V().Khonwoyomu.setEnabled(true);
    app().random().script({0});
    click(V().Bar6);
    // The single scripted draw was used up, so the refusal path did draw a value even though no
    // refusal line follows.
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    expectSaid(QStringLiteral("えーーーなんですか？今、本を読んでいたのに・・・・"));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(T().HonyomuDousaFrag, 0);
    EXPECT_FALSE(T().TimerOff.enabled());
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[2]);
}

TEST_F(ToolBar, APressOnARunningCountdownSwitchesItOff) {
    V().MiruneTaima.setEnabled(true);
    V().TimerCount = 120;
    // Sets up a running countdown by hand, including image 4, so the click lands on the image a
    // running timer shows.
    V().Bar6[2]->setVisible(false);
    V().Bar6[4]->setVisible(true);
    click(V().Bar6);
    expectSaid(QStringLiteral("＜タイマーをＯＦＦにしました＞"));
    EXPECT_FALSE(V().MiruneTaima.enabled());
    EXPECT_EQ(V().TimerCount, 0);
    EXPECT_EQ(shownImage(V().Bar6), V().Bar6[2]);
    EXPECT_EQ(V().KaiwaCount, 7);
}

} // namespace
