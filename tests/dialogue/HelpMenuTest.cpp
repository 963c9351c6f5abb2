/*
 * Checks the help menu a right click on her opens. Opening logs its caption and her question and
 * sets Popupnosyurui to 7. Each explanation changes the balloon, is logged after the item's
 * caption and keeps the kind at 7 until mTozirue sets it to 0. Other tests cover which face a draw
 * brings and the counters it sets, when the balloon and kind clear, and that while she is busy an
 * item only sets the counters.
 */
#include "Dialogue.h"

#include "mascot/ClickRouting.h"

namespace {

class Help : public DialogueTest {};

TEST_F(Help, TheHelpMenuReopensAfterEachExplanationUntilItsLastItem) {
    popups->expect(QStringLiteral("Talk47"), QStringLiteral("mHelp"));
    mascot::AnimeFrame_MouseDown(app(), mascot::RightButton);
    EXPECT_EQ(lastSaid(2), (QStringList{QStringLiteral("みるねちゃんヘルプ"),
                                        QStringLiteral("えーと・・・　どんな事を知りたいのですか？")}));
    EXPECT_EQ(V().Popupnosyurui, 7);
    const char* items[] = {"mTourokukinou", "mTokei", "mmCalla", "mMTimer", "mKaiwa", "mSewa", "mMigi", "mTozirue"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        // The previous explanation's animation must end first, or the click would not be answered
        // with the menu.
        settle();
        const QString shown = V().Message->text();
        answerOnHer(QStringLiteral("mHelpAll"), QString::fromLatin1(item));
        EXPECT_NE(V().Message->text(), shown);
        EXPECT_EQ(lastSaid(2), (QStringList{V().menu(QString::fromLatin1(item)).caption, V().Message->text()}));
        EXPECT_TRUE(V().Nikottosuru.enabled() || V().Syaberi1.enabled());
        EXPECT_EQ(V().Popupnosyurui, QString::fromLatin1(item) == u"mTozirue" ? 0 : 7);
    }
    EXPECT_EQ(V().Message->text(), QStringLiteral("また何か分からない事があったら聞いて下さいね"));
    settle();
    // After the last item, a left click brings the talk menu again, with no item chosen.
    answerOnHer(QStringLiteral("mOhanasi"), QString());
}

TEST_F(Help, EachExplanationComesWithASmileOrTalkingAsDrawn) {
    struct Case {
        const char* item;
        int draw;
        platform::Timer* face;
        int count, off;
    };
    // Draw 0 gives Nikottosuru and 1 gives Syaberi1. The counters depend on the item: mmCalla sets
    // 8 and 9, mTozirue 5 and 8, and the others 5 and 7.
    const Case cases[] = {{"mTokei", 0, &V().Nikottosuru, 5, 7},
                          {"mTokei", 1, &V().Syaberi1, 5, 7},
                          {"mmCalla", 0, &V().Nikottosuru, 8, 9},
                          {"mKaiwa", 1, &V().Syaberi1, 5, 7},
                          {"mTozirue", 0, &V().Nikottosuru, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.draw);
        stopAnimations();
        app().random().script({c.draw});
        V().menu(QString::fromLatin1(c.item)).click();
        EXPECT_TRUE(c.face->enabled());
        EXPECT_EQ(V().KaiwaCount, c.count);
        EXPECT_EQ(V().KaiwaOffCount, c.off);
        EXPECT_TRUE(voicesPlayed().isEmpty());
    }
}

TEST_F(Help, TheHelpMenuIsOfferedOnlyWhileTheExplanationShows) {
    V().Popupnosyurui = 7;
    V().menu(QStringLiteral("mTokei")).click();
    // At 4900 ms the help kind is still 7. By 6100 ms the balloon is empty and the kind is back to
    // 0.
    advance(4900);
    EXPECT_EQ(V().Popupnosyurui, 7);
    advance(1200);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(V().Popupnosyurui, 0);
}

TEST_F(Help, WhileSheMovesAnItemOnlySetsTheCounters) {
    // Each of the three timers makes her busy. The item still sets the counters but leaves the
    // balloon, the log and the kind as they were.
    for (platform::Timer* busy : {&V().Nikottosuru, &V().Coffireru, &V().Khonwoyomu}) {
        stopAnimations();
        busy->setEnabled(true);
        V().Popupnosyurui = 7;
        V().Message->setText(QStringLiteral("前の説明"));
        const int logged = chatLines().size();
        V().menu(QStringLiteral("mmCalla")).click();
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(V().KaiwaOffCount, 9);
        EXPECT_EQ(V().Message->text(), QStringLiteral("前の説明"));
        EXPECT_EQ(chatLines().size(), logged);
        EXPECT_EQ(V().Popupnosyurui, 7);
    }
}

} // namespace
