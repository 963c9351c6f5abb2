/*
 * Tests the mascot's menu commands through the DialogueTest fixture, checking what each pick does
 * to her line, the chat log, the running animation timer, the voice played, the popup kind, the
 * follow-up topic, the talk counters, experience and the forms that open. Each case first calls
 * quietMoment to reset the shared state, then scripts the random draws the pick will use, then
 * picks or clicks. Time passes only through advance, so tests that wait for an animation poll in
 * fixed steps until its timer is off. Popup menus that a click opens are answered or dismissed
 * through expectations set on popups before the click.
 */
#include "Dialogue.h"

#include "chatbot/GakusyuuForm.h"
#include "chatbot/HttpForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/main/CommandTable.h"
#include "launcher/AppreData.h"
#include "mascot/ClickRouting.h"
#include "media/KoeSentakuForm.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

#include <QFile>

#include <functional>

namespace {

// The user's name and suffix set in SetUp appear in the expected lines, as in "たろう君".
class Commands : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
    }
    // Her last line still shows, with the quit menu offered for the next click.
    void quietMoment() {
        // Each case starts with no animation running, because an animation already running turns
        // most items into counter-only changes, as the busy tests show.
        stopAnimations();
        V().Message->setText(QStringLiteral("前の言葉"));
        // Kind 2 is what a busy pick leaves in place. The counters start at 1, so the values a
        // pick sets, 8 and 9 (or 5 and 8 for mUta), are visible.
        V().Popupnosyurui = 2;
        V().FollowUpTopic = 10;
        V().KaiwaCount = 1;
        V().KaiwaOffCount = 1;
        // Cleared so that voicesPlayed shows only the voices of the coming pick.
        sound->clear();
    }
    void pick(const QString& item) { V().menu(item).click(); }
    // loaded is checked first, so a form that was never loaded counts as not shown.
    template <class F> bool shown() { return app().loaded<F>() && app().form<F>().widget()->isVisible(); }
    // The user clicks her (the day's captions stay) and closes `menu` without a choice.
    void clickHerAndDismiss(const QString& menu) {
        core::globals(app()).PopupCaptionMode = 0;
        // The expectation has to be in place before the mouse-down, since that click is what opens
        // the menu.
        popups->expectDismiss(menu);
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    }
    QStringList quickLaunchCaptions() {
        QStringList out;
        // The five quick-launch captions, mAppre1 to mAppre5, in slot order.
        for (int k = 1; k <= 5; ++k)
            out << T2().menus[QStringLiteral("mAppre%1").arg(k)].caption;
        return out;
    }
    // A reference, so a test can read the total before and after a pick and compare the two.
    qint32& experience() { return core::userData(app()).TotalExperience; }
};

// The entry voicesPlayed records for voice k; voice(10) gives "MMControl2(10)".
QString voice(int k) { return QStringLiteral("MMControl2(%1)").arg(k); }

// The same item can answer differently by its draws: mTanomub with draws {2, 0} gives the busy
// apology with no voice and kind 0, while {0, 1} gives voice 10 and kind 3.
TEST_F(Commands, EachItemAnswersWithTheDrawnRow) {
    struct Case {
        const char* item;
        // Random values handed out in order; the test demands that all are used, so a case lists
        // exactly the draws its item makes.
        std::initializer_list<int> draws;
        QString line;
        platform::Timer* animation; // nullptr: none
        int voice;                  // 0: none
        int kind, topic;
        std::function<bool()> opens = nullptr;
    };
    const Case cases[] = {
        {"mTanomub",
         {2, 0},
         QStringLiteral("あっ　ごめんなさい　たろう君今、手が離せなくて・・・"),
         &V().Nikottosuru,
         0,
         0,
         10},
        {"mTanomub", {0, 1}, QStringLiteral("はい 何でしょうか？たろう君？"), &V().Kamiwokakiageru, 10, 3, 10},
        {"mTanomub", {5, 2}, QStringLiteral("ＯＫ！ですよ　たろう君"), &V().Syaberi1, 12, 3, 10},
        {"mToiawaseru", {0}, QStringLiteral("あ、はーいっ！　どんな事でしょうか？"), &T().Nikottosuru2, 21, 147, 10},
        // The random reaction draws its own: 3 is a smile with a giggle.
        {"mToiawaseru", {2, 3}, QStringLiteral("え？え？どんな事を聞きたいのですか？"), &V().Nikottosuru, 22, 147, 10},
        {"mInetSyuusyuu",
         {0},
         QStringLiteral("それじゃあ、インターネットの色々なホームページから会話データを収集しますね！"),
         &T().Nikottosuru2,
         21,
         0,
         10,
         [this] { return shown<chatbot::HttpForm>(); }},
        {"mMunekyun",
         {5},
         QStringLiteral("はーーい、勉強の時間ですね？"),
         &V().Nikottosuru,
         10,
         0,
         10,
         [this] { return shown<chatbot::GakusyuuForm>(); }},
        {"mDataTouroku",
         {},
         QStringLiteral("＜データの登録を開きます＞"),
         nullptr,
         0,
         2,
         10,
         [this] { return shown<media::KoeSentakuForm>(); }},
        {"mCoff",
         {0},
         QStringLiteral("はい！どーも　お疲れ様です　がんばってますね　たろう君！"),
         &V().Coffireru,
         6,
         139,
         10},
        {"mHonwokasite",
         {2},
         QStringLiteral("あ　これこれ　はいどうぞ！なかなか見つけるの早いでしょ"),
         &V().Honwodasu,
         10,
         0,
         10},
        {"mHonmodosu",
         {5},
         QStringLiteral("ええっ！・・・たろう君まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね・・・って冗談でーーす"),
         &V().Honwodasu,
         0,
         0,
         10},
        {"mUta",
         {4},
         QStringLiteral("こ・・・困ったなーー、みるねの歌が聞きたいんですか　たろう君？"),
         &T().Gaantosuru,
         24,
         63,
         16},
        {"mUta", {2}, QStringLiteral("あははは・・・ははは・・・は・・（しーーん）"), &V().Warai, 23, 0, 10},
        {"mNanimo", {3}, QStringLiteral("なんか・・・気が変わったんですね"), &T().Metenninaru, 0, 0, 10},
    };
    for (const Case& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        SCOPED_TRACE(testing::Message() << c.item << " " << c.line.toStdString());
        quietMoment();
        app().random().script(c.draws);
        pick(item);
        // A leftover draw would mean the item drew fewer values than the case expects.
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Message->text(), c.line);
        // The log gets the item's caption first, then her answer.
        EXPECT_EQ(lastSaid(2), (QStringList{V().menu(item).caption, c.line}));
        if (c.animation) {
            EXPECT_TRUE(c.animation->enabled());
        } else {
            EXPECT_FALSE(animating());
        }
        EXPECT_EQ(voicesPlayed(), c.voice ? QStringList{voice(c.voice)} : QStringList{});
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(V().FollowUpTopic, c.topic);
        // mUta alone leaves the counters at 5 and 8; every other item here sets 8 and 9.
        EXPECT_EQ(V().KaiwaCount, item == u"mUta" ? 5 : 8);
        EXPECT_EQ(V().KaiwaOffCount, item == u"mUta" ? 8 : 9);
        EXPECT_EQ(T().DousaFrag, 0);
        if (c.opens) {
            EXPECT_TRUE(c.opens());
        }
    }
}

// With an animation running, most items only set the counters, but some still log, add experience
// or open a form.
TEST_F(Commands, WhileSheMovesOnlyTheCountersChangeSaveWhatEachItemKeeps) {
    struct Case {
        const char* item;
        int logged;     // lines the chat log gets
        int kind;       // Popupnosyurui afterwards
        int experience; // added
    };
    // mNanimo sets kind 0 even when she is busy. mDataTouroku logs 2 lines and adds 2 experience,
    // and mInetSyuusyuu logs 1 and adds 1.
    const Case cases[] = {
        {"mTanomub", 0, 2, 0},   {"mToiawaseru", 0, 2, 0},  {"mAppli", 0, 2, 0},        {"mMunekyun", 0, 2, 0},
        {"mCoff", 0, 2, 0},      {"mUta", 0, 2, 0},         {"mNanimo", 0, 0, 0},       {"mHonwokasite", 0, 2, 2},
        {"mHonmodosu", 0, 2, 2}, {"mDataTouroku", 2, 2, 2}, {"mInetSyuusyuu", 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        quietMoment();
        // The coffee animation keeps her busy for every case.
        V().Coffireru.setEnabled(true);
        const int logBefore = chatLines().size();
        const qint32 expBefore = experience();
        const qint16 moodBefore = mood();
        pick(QString::fromLatin1(c.item));
        EXPECT_EQ(V().KaiwaCount, QString::fromLatin1(c.item) == u"mUta" ? 5 : 8);
        EXPECT_EQ(chatLines().size() - logBefore, c.logged);
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(experience() - expBefore, c.experience);
        EXPECT_EQ(mood(), moodBefore);
        EXPECT_TRUE(voicesPlayed().isEmpty());
        EXPECT_FALSE(T().Metenninaru.enabled() || V().Nikottosuru.enabled() || V().Honwodasu.enabled());
    }
    // These are checked after the whole loop: the busy mMunekyun opened no study form, while the
    // busy mDataTouroku still opened the voice form.
    EXPECT_FALSE(shown<chatbot::GakusyuuForm>());
    EXPECT_TRUE(shown<media::KoeSentakuForm>());
}

// Even while the reading animation runs, the web collection form opens, and only the fixed busy
// line is shown in both message labels and logged.
TEST_F(Commands, BusySheStillOpensTheWebCollectionWithHerLineAlone) {
    quietMoment();
    V().Khonwoyomu.setEnabled(true); // reading
    pick(QStringLiteral("mInetSyuusyuu"));
    const QString line = QString::fromUtf16(dialogue::WebCollectionBusyLine);
    EXPECT_EQ(line, QStringLiteral("ＷＷＷサーバーから会話データを自動収集し　人工無能の辞書ファイルに変換します"));
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(V().Messageft->text(), line);
    EXPECT_EQ(lastSaid(1), QStringList{line});
    EXPECT_EQ(V().Popupnosyurui, 2);
    EXPECT_TRUE(V().Khonwoyomu.enabled()); // the book stays open
    EXPECT_TRUE(shown<chatbot::HttpForm>());
    EXPECT_EQ(app().form<chatbot::HttpForm>().widget()->windowTitle(), QStringLiteral("Internet document Collection"));
}

TEST_F(Commands, LendingEarnsExperienceEvenWhenSheRefuses) {
    for (const char* item : {"mHonwokasite", "mHonmodosu"}) {
        SCOPED_TRACE(item);
        quietMoment();
        // While she talks, the pick keeps her previous line and earns only the two lending points.
        V().Syaberi1.setEnabled(true);
        qint32 before = experience();
        pick(QString::fromLatin1(item));
        EXPECT_EQ(experience(), before + 2);
        EXPECT_EQ(V().Message->text(), QStringLiteral("前の言葉"));
        // Granted: the two points, then one for each logged line.
        quietMoment();
        before = experience();
        pick(QString::fromLatin1(item));
        // 4 = the 2 lending points + 1 for the logged caption + 1 for her logged answer.
        EXPECT_EQ(experience(), before + 4);
    }
}

TEST_F(Commands, SheHandsTheMemoPadAndTheScheduleBookOverOnceHerAnimationHasEnded) {
    struct Case {
        const char* item;
        std::function<bool()> open;
        // A member pointer to the bar button's image array on VelmorineForm; it is read back
        // through V() once the form has opened.
        forms::ImageArray forms::VelmorineForm::*button;
        platform::Timer* watcher;
    };
    const Case cases[] = {
        {"mHonwokasite", [this] { return shown<schedule::MiruneMemoForm>(); }, &forms::VelmorineForm::Bar,
         &T().MemoOsirasegoHiraku},
        {"mHonmodosu", [this] { return shown<schedule::SkdlForm>(); }, &forms::VelmorineForm::Bar2,
         &T().ScdlOsirasegoHiraku},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        quietMoment();
        pick(QString::fromLatin1(c.item));
        EXPECT_EQ(V().Popupnosyurui, 0);
        int waited = 0;
        // Polled in 100 ms steps; the form must stay closed for as long as either book animation
        // runs.
        while (V().Honwodasu.enabled() || V().Honwodasua.enabled()) {
            EXPECT_FALSE(c.open());
            advance(100);
            waited += 100;
        }
        // The book animation lasts at least 3 s.
        EXPECT_GE(waited, 3000);
        // 200 ms more for the form to open after the animation has ended.
        advance(200);
        EXPECT_TRUE(c.open());
        const forms::ImageArray& button = V().*c.button;
        EXPECT_TRUE(button.shows(button.active()));
        EXPECT_FALSE(button.shows(button.normal()));
        // The timer that waited for the animation is off once the form has opened.
        EXPECT_FALSE(c.watcher->enabled());
    }
}

TEST_F(Commands, TheQuickLaunchMenuShowsTheRegisteredNames) {
    const QString path = file(QStringLiteral("Appre.vlm"));
    // Writes the launcher file as UTF-8, the way a reader of either encoding expects.
    auto write = [&path](const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    const QString d1 = QStringLiteral("アプリケーション１"), d2 = QStringLiteral("アプリケーション２"),
                  d3 = QStringLiteral("アプリケーション３"), d4 = QStringLiteral("アプリケーション４"),
                  d5 = QStringLiteral("アプリケーション５");
    // A program without a name keeps the default caption; a name shows with or without one.
    const QString full = QStringLiteral("1,\"\",\"\",\"\"\r\n"
                                        "2,\"\",\"/usr/bin\",\"/usr/bin/xcalc\"\r\n"
                                        "3,\"電卓\",\"\",\"\"\r\n"
                                        "0,\"\",\"\",\"\"\r\n"
                                        "5,\"メモ帳\",\"/usr/bin\",\"/usr/bin/gedit\"\r\n");
    struct Case {
        const char* what;
        std::function<void()> file;
        QStringList captions;
    };
    // Each case changes the file just before mAppli is picked, so the captions reflect the file as
    // it stands at that pick. The shortened file keeps three records, so slot 5 goes back to its
    // default. Record "0" names no slot, so slot 4 stays default.
    const Case cases[] = {
        {"no file", [] {}, {d1, d2, d3, d4, d5}},
        {"registered", [&] { write(full); }, {d1, d2, QStringLiteral("電卓"), d4, QStringLiteral("メモ帳")}},
        {"shortened",
         [&] { write(full.section(QStringLiteral("\r\n"), 0, 2) + QStringLiteral("\r\n")); },
         {d1, d2, QStringLiteral("電卓"), d4, d5}},
        {"deleted", [&] { QFile::remove(path); }, {d1, d2, d3, d4, d5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.file();
        quietMoment();
        // Draw 2 selects her "はいはいはーいっ！" answer.
        app().random().script({2});
        pick(QStringLiteral("mAppli"));
        EXPECT_EQ(V().Message->text(), QStringLiteral("はいはいはーいっ！起動したいアプリケーションを選んでね"));
        EXPECT_EQ(quickLaunchCaptions(), c.captions);
        EXPECT_EQ(V().Popupnosyurui, 140);
        // Closing the quick-launch menu ends the case, so the next case starts with no menu open.
        clickHerAndDismiss(QStringLiteral("Talk40"));
    }
    // Nothing of the shortened file's last slot is left to start.
    EXPECT_TRUE(launcher::appreTable(app()).AppreFile[5].isEmpty());
}

// While an animation runs, mAppli does not reread the file, so a registered name does not replace
// the default caption.
TEST_F(Commands, BusyTheQuickLaunchCaptionsStayAsTheyWere) {
    V().Ureiwo.setEnabled(true);
    QFile f(file(QStringLiteral("Appre.vlm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("1,\"電卓\",\"\",\"\"\r\n").toUtf8());
    f.close();
    pick(QStringLiteral("mAppli"));
    EXPECT_EQ(quickLaunchCaptions().front(), QStringLiteral("アプリケーション１"));
}

// "頼む", then coffee: the thanks menu follows the coffee at the next click.
TEST_F(Commands, AskedForCoffeeSheMakesItAndTheThanksMenuFollows) {
    core::globals(app()).PopupCaptionMode = 0;
    // Two draws for her answer to "頼む", which sets kind 3 for the request menu.
    app().random().script({0, 0});
    answerOnHer(QStringLiteral("mOhanasi"), QStringLiteral("mTanomub"));
    EXPECT_EQ(V().Popupnosyurui, 3);
    settle();
    app().random().script({1});
    // The request menu on the balloon is answered with mCoff, using draw 1 for her line.
    answerOnBalloon(QStringLiteral("mTanomu"), QStringLiteral("mCoff"));
    EXPECT_EQ(lastSaid(4), (QStringList{V().menu(QStringLiteral("mTanomub")).caption,
                                        QStringLiteral("はい　今日は大サービスデーです　どんな頼みでしょうか？"),
                                        QStringLiteral("コーヒー入れて"),
                                        QStringLiteral("あ・・はい・・・どうぞ！きっと気分転換になりますよ")}));
    int waited = 0;
    // The coffee animation must run at least 3 s before the thanks menu can follow.
    while (V().Coffireru.enabled()) {
        advance(100);
        waited += 100;
    }
    EXPECT_GE(waited, 3000);
    EXPECT_FALSE(V().Message->text().isEmpty());
    clickHerAndDismiss(QStringLiteral("Talk39"));
}

// However soon after her answer the user opens the request menu, a choice made once her face has
// settled is answered: opened 0.2 s after "頼む" and chosen 3 s later, as when opened 3.2 s after.
class FollowUp : public Commands, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FollowUp, AChoiceMadeOnceHerFaceHasSettledIsAnswered) {
    // openedAfter is the delay in ms before the click that opens the request menu, and heldFor is
    // how long that menu stays open before mNanimo is chosen.
    const auto [openedAfter, heldFor] = GetParam();
    core::globals(app()).PopupCaptionMode = 0;
    // Her answer; then, in either order, her conversation's blink draw (no blink) and the second
    // click's three topic words; the request item's line.
    app().random().script({0, 0, 50, 50, 50, 50, 1});
    answerOnHer(QStringLiteral("mOhanasi"), QStringLiteral("mTanomub"));
    ASSERT_EQ(V().Popupnosyurui, 3);
    sound->clear();
    advance(openedAfter);
    // The menu is expected to open on the coming click and to return mNanimo after heldFor ms.
    popups->expect(QStringLiteral("mTanomu"), QStringLiteral("mNanimo"), heldFor);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    // Every scripted draw must be used, including the final 1 for mNanimo's line.
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    const QString line = QStringLiteral("それじゃあ・・何か用があったらまた言って下さいね");
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(lastSaid(2), (QStringList{V().menu(QStringLiteral("mNanimo")).caption, line}));
    EXPECT_TRUE(V().Nikottosuru.enabled());
    // Voice 11 is the only one played, since sound was cleared after her first answer.
    EXPECT_EQ(voicesPlayed(), QStringList{voice(11)});
}

// 200 + 3000 and 3200 + 0 both put the choice at 3.2 s after her answer.
INSTANTIATE_TEST_SUITE_P(OpenedSoonOrLate, FollowUp, testing::Values(std::pair{200, 3000}, std::pair{3200, 0}));

// "聞く" opens the ask menu, whatever she answered.
TEST_F(Commands, AskingOpensTheAskMenu) {
    // Draw 3 selects one of her answers; the ask menu must follow it all the same.
    app().random().script({3});
    pick(QStringLiteral("mToiawaseru"));
    clickHerAndDismiss(QStringLiteral("Talk47"));
}

// Three of her six answers hesitate; then "うん・・・" talks her into it.
TEST_F(Commands, SheCanBeTalkedIntoSinging) {
    // Draw 1 selects an answer that hesitates, setting kind 63 and topic 16.
    app().random().script({1});
    pick(QStringLiteral("mUta"));
    EXPECT_EQ(V().Popupnosyurui, 63);
    EXPECT_EQ(V().FollowUpTopic, 16);
    // Each round waits for her to settle, scripts one draw and answers mUnc from the mUnb menu;
    // after the third round, with draw 1, she sings and kind and topic return to 0 and 10.
    for (int sub : {0, 0, 1}) {
        settle();
        app().random().script({sub});
        answerOnBalloon(QStringLiteral("mUnb"), QStringLiteral("mUnc"));
    }
    EXPECT_EQ(V().Message->text(), QStringLiteral("どれみふぁそらしれろーー♪"));
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(V().FollowUpTopic, 10);
}

} // namespace
