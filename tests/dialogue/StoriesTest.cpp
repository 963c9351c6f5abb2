/*
 * Walks her multi-step stories. Each one starts from the topic and menu kind that her opening
 * reply leaves, then the user picks items from the balloon's menus. The test checks that she
 * answers every step and where the topic and kind end up. Steps that branch at random carry a
 * scripted draw, and `take` checks that the draw was used. Further tests cover the charm's points
 * game, the song replies' faces and voices, items picked after a story was dropped, and a line
 * that times out mid-story.
 */
#include "Dialogue.h"

#include "core/Settings.h"

namespace {

// One answer of the user: the menu her last reply offers, the item picked, and the draw
// that item makes where the story goes on at random (-1: none).
struct Step {
    const char* menu;
    const char* item;
    int draw = -1;
};

// A story as set up by `started` and walked by `take`; `endKind` and `endTopic` are the
// Popupnosyurui and FollowUpTopic expected after the last step.
struct Walk {
    const char* story;
    int topic, kind; // as the reply that starts the story leaves them
    std::vector<Step> steps;
    int endKind, endTopic;
};

class Stories : public DialogueTest {
protected:
    // The reply that started the story is in the balloon.
    void started(const Walk& w) {
        // A placeholder line, so her first answer can be told apart from what was shown.
        V().Message->setText(QStringLiteral("（始まりの返事）"));
        V().Messageft->setText(V().Message->text());
        V().FollowUpTopic = static_cast<qint16>(w.topic);
        V().Popupnosyurui = static_cast<qint16>(w.kind);
    }
    // Picks the step's item from the balloon and checks that she answered it.
    void take(const Step& s) {
        SCOPED_TRACE(s.item);
        const QString shown = V().Message->text();
        // Without a draw nothing is scripted, so a step that draws anyway fails for lack of a
        // scripted value.
        if (s.draw >= 0) app().random().script({s.draw});
        answerOnBalloon(QString::fromLatin1(s.menu), QString::fromLatin1(s.item));
        // A scripted draw left unused means the step did not branch at random as expected.
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        const QString caption = V().menu(QString::fromLatin1(s.item)).caption;
        EXPECT_NE(V().Message->text(), shown);
        // The last two logged lines are the user's caption, then her new line.
        EXPECT_EQ(lastSaid(2), (QStringList{caption, V().Message->text()}));
        settle();
        // Her answer must still be shown after settling; otherwise the next step would be picked
        // from an empty balloon.
        EXPECT_FALSE(V().Messageft->text().isEmpty()) << "her line timed out before the next answer";
    }
};

TEST_F(Stories, EachStoryCanBeWalkedToItsEnd) {
    // clang-format off
    const Walk walks[] = {
        {"her sleepless nights", 10, 53, {{"mHenzi1", "mUn"}, {"mHe", "mHea"}, {"mUnb", "mUnc"}, {"mYokattane", "mYokattanea"}}, 63, 2},
        {"no worries", 7, 53, {{"mHenzi1", "mIyanaiyo"}}, 0, 7},
        {"how the sleeplessness ended", 2, 63, {{"mUnb", "mUnc"}, {"mHe", "mHea"}, {"mHaha", "mHahaa"}}, 0, 10},
        {"the scolding senior", 3, 63, {{"mUnb", "mUnc"}, {"mFun", "mFuna"}, {"mHe", "mHea"}}, 60, 4},
        {"what the senior answered", 4, 60, {{"mFun", "mFuna"}, {"mNaruhodo", "mNaruhodoa"}, {"mSoudane", "mSoudanea"}}, 0, 10},
        {"the wind and her skirt", 5, 63, {{"mUnb", "mUnc"}, {"mTenten", "mTentena"}, {"mSorede", "mSoredea"}, {"mYokattane", "mYokattanea"}}, 0, 10},
        {"the recorded series", 6, 68, {{"mHaha", "mHahaa"}, {"mUnb", "mUnc"}, {"mFun", "mFuna"}, {"mSoudane", "mSoudanea"}, {"mNaruhodo", "mNaruhodoa"}}, 0, 10},
        {"the stars", 7, 63, {{"mUnb", "mUnc"}, {"mHe", "mHea"}, {"mSorede", "mSoredea"}, {"mFun", "mFuna"}, {"mHaha", "mHahaa"}}, 0, 10},
        {"the hot day", 8, 63, {{"mUnb", "mUnc"}, {"mSoudane", "mSoudanea"}, {"mSorede", "mSoredea"}, {"mEttu", "mEttua"}}, 71, 9},
        {"the mosquito's riddle", 9, 71, {{"mEttu", "mEttua"}, {"mUnb", "mUnc"}, {"mTenten", "mTentena"}, {"mAnone", "mAnoneea"}}, 0, 10},
        {"ordinary days", 12, 63, {{"mUnb", "mUnc"}, {"mSoudane", "mSoudanea"}, {"mTenten", "mTentena"}, {"mFun", "mFuna"}, {"mSonnakoto", "mSonnakotoa"}}, 0, 12},
        {"ordinary days, the other last answer", 12, 73, {{"mSonnakoto", "mUnd"}}, 0, 12},
        {"politics", 13, 65, {{"mSoudane", "mSoudanea"}}, 0, 10},
        {"a missed programme", 14, 68, {{"mHaha", "mHahaa"}}, 0, 10},
        {"the luck charm", 15, 63, {{"mUnb", "mUnc"}, {"mArigatou", "mArigatoua"}, {"mTenten", "mTentena"}}, 69, 11},
        {"the charm's result", 11, 69, {{"mTenten", "mTentena", 3}}, 0, 10},
        {"a song, sung", 16, 63, {{"mUnb", "mUnc", 0}, {"mUnb", "mUnc", 3}, {"mUnb", "mUnc", 5}}, 0, 10},
        {"a song, declined at once", 16, 63, {{"mUnb", "mUnc", 2}}, 0, 10},
        {"a song, declined when pressed", 16, 63, {{"mUnb", "mUnc", 4}, {"mUnb", "mUnc", 1}}, 0, 10},
    };
    // clang-format on
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.story);
        // Every walk resets topic and kind itself, so walks do not depend on where the previous
        // one ended.
        started(w);
        for (const Step& s : w.steps)
            take(s);
        EXPECT_EQ(V().Popupnosyurui, w.endKind);
        EXPECT_EQ(V().FollowUpTopic, w.endTopic);
    }
}

TEST_F(Stories, ThePointsGameGoesOnUntilTheCharmGivesPoints) {
    setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
    struct Case {
        int points;
        QString line;
        int kind, topic;
    };
    const Case cases[] = {
        {0, QStringLiteral("あなたの運気が0ポイント上がりました！・・・ってあれ？　おかしいな　もう一回やりましょう"),
         63, 15},
        {1,
         QStringLiteral("あなたの運気が1ポイント上がりました！ ・・・うーん　ちょっとすくなかったかな？　"
                        "今度オマジナイする時はがんばりますっ！"),
         0, 10},
        {2, QStringLiteral("あなたの運気が2ポイント上がりました！　こんなもんでＯＫ？"), 0, 10},
        {3,
         QStringLiteral("あなたの運気が3ポイント上がりました！ まずまずってとこかしら？　"
                        "人生いつもこうだといいですけどねーー・・・"),
         0, 10},
        {4, QStringLiteral("あなたの運気が4ポイント上がりました！　なかなかの数値です！私って才能あるのかしら？"), 0,
         10},
        {5, QStringLiteral("あなたの運気が5ポイント上がりました！ 出ました！最高得点です　たろう君！！やったーーー！"),
         0, 10},
    };
    // The charm offer walked to its result question, which leaves kind 69 and topic 11.
    const Walk charm{"", 15, 63, {{"mUnb", "mUnc"}, {"mArigatou", "mArigatoua"}, {"mTenten", "mTentena"}}, 69, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Zero points ask for another try, which starts with "うん・・・" again; any other
        // result ends the game, and the next one needs a new offer of the charm.
        if (V().FollowUpTopic != 15) started(charm);
        for (const Step& s : charm.steps)
            take(s);
        // The draw is the points awarded, 0 to 5. A draw of 0 leaves kind 63 and topic 15, so the
        // next iteration walks the charm again without `started`.
        take({"mTenten", "mTentena", c.points});
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(V().FollowUpTopic, c.topic);
    }
}

TEST_F(Stories, TheTopScoreWithoutANameJoinsTheTwoTexts) {
    // Topic 11 is the charm's result, reached here directly. No user name is set, so the name is
    // blank in the top-score line.
    V().FollowUpTopic = 11;
    app().random().script({5});
    V().menu(QStringLiteral("mTentena")).click();
    EXPECT_EQ(V().Message->text(),
              QStringLiteral("あなたの運気が5ポイント上がりました！ 出ました！最高得点です　！！やったーーー！"));
}

TEST_F(Stories, TheSongsFacesAndVoices) {
    struct Case {
        int topic, draw;
        // A null face means no animation runs at all, which `animating()` checks.
        platform::Timer* face; // nullptr: she shows no face
        const char* voice;     // nullptr: none
    };
    const Case cases[] = {
        {16, 2, nullptr, nullptr},
        {17, 2, &V().Nikottosuru, nullptr},
        {17, 0, &V().Nikottosuru, "MMControl2(12)"},
        {17, 4, &V().Nikottosuru, "MMControl2(10)"},
        {17, 5, &V().Warai, "MMControl2(22)"},
        {18, 3, &V().Syaberi1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.topic << "/" << c.draw);
        stopAnimations();
        sound->clear();
        V().FollowUpTopic = static_cast<qint16>(c.topic);
        app().random().script({c.draw});
        V().menu(QStringLiteral("mUnc")).click();
        EXPECT_TRUE(c.face ? c.face->enabled() : !animating());
        EXPECT_EQ(voicesPlayed(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList{});
    }
}

TEST_F(Stories, AStoryLeftBehindAnswersWithHerShownLineAndTheUsersWord) {
    // A right click dropped the story while its menu was still offered.
    struct Case {
        const char* item;
        platform::Timer* face;
    };
    const Case cases[] = {{"mFuna", nullptr},
                          {"mHea", &V().Syaberi1},
                          {"mYokattanea", &V().Nikottosuru},
                          {"mUnc", nullptr},
                          {"mTentena", &V().Syaberi1}};
    // The draw count is taken before the picks, to prove below that none of them draws.
    const int draws = app().random().draws();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        stopAnimations();
        // Topic 10 with kind 63 is a menu still offered with no story behind it. Each item repeats
        // the shown line and leaves topic and kind unchanged.
        V().FollowUpTopic = 10;
        V().Popupnosyurui = 63;
        V().Message->setText(QStringLiteral("まだ話の途中"));
        auto& item = V().menu(QString::fromLatin1(c.item));
        item.click();
        EXPECT_EQ(lastSaid(2), (QStringList{item.caption, QStringLiteral("まだ話の途中")}));
        EXPECT_EQ(V().Popupnosyurui, 63);
        EXPECT_EQ(V().FollowUpTopic, 10);
        EXPECT_TRUE(c.face ? c.face->enabled() : !animating());
    }
    EXPECT_EQ(app().random().draws(), draws) << "no draw without a story";
}

TEST_F(Stories, WhenHerLineTimesOutTheNextClickOpensTheTalkMenuAndTheStoryWaits) {
    Walk w{"", 7, 63, {}, 0, 0};
    started(w);
    take({"mUnb", "mUnc"});
    // 9000 ms lets her line time out. The kind drops to 0 but topic 7 stays for later.
    advance(9000);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(V().FollowUpTopic, 7);
    // With no menu kind pending, a click on her is expected to open the mOhanasi talk menu.
    answerOnHer(QStringLiteral("mOhanasi"), QString());
}

} // namespace
