/*
 * Checks stage::PerformReply against the mascot's state. When she is free, it writes the line to
 * the balloon, sets KaiwaCount, starts the action timer the code names, plays the voice and raises
 * her mood. While an animation runs, it changes nothing. While she reads, the book closes and a
 * reading line with the user's name is said instead.
 */
#include "Mascot.h"

#include "stage/ReplyPerforming.h"
#include "core/Settings.h"

namespace {

using Perform = MascotTest;

TEST_F(Perform, AFreeMascotSaysPlaysAndActs) {
    // 995 plus the rise a granted turn gives is held at the cap, so the mood ends at 1000.
    mood() = 995;
    stage::PerformReply(app(), QStringLiteral("actNiko1"), QStringLiteral("こんにちは"), QStringLiteral("voiceHai"));
    EXPECT_EQ(V().Message->text(), QStringLiteral("こんにちは"));
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_TRUE(V().Nikottosuru.enabled());
    ASSERT_FALSE(sound->events.empty());
    EXPECT_EQ(sound->events.back().player, QStringLiteral("MMControl2(10)"));
    EXPECT_EQ(mood(), 1000);
}

TEST_F(Perform, AnEmptyLineKeepsTheBalloonAndUnknownCodesDoNothing) {
    V().Message->setText(QStringLiteral("前の言葉"));
    // Codes in another letter case match nothing, and an empty line leaves the earlier text in the
    // balloon.
    stage::PerformReply(app(), QStringLiteral("ACTNIKO1"), QString(), QStringLiteral("VoiceHai"));
    EXPECT_EQ(V().Message->text(), QStringLiteral("前の言葉"));
    EXPECT_FALSE(V().Nikottosuru.enabled());
    EXPECT_TRUE(sound->events.empty());
    EXPECT_TRUE(stage::performAction(app(), QStringLiteral("actSyaberiKei")) ==
                stage::performAction(app(), QStringLiteral("actSyaberikei")));
}

TEST_F(Perform, WhileSheMovesNothingHappens) {
    V().Mabatakisuru.setEnabled(true);
    mood() = 500;
    EXPECT_TRUE(stage::ReadyToTalk(app()).isEmpty());
    stage::PerformReply(app(), QStringLiteral("actWarau"), QStringLiteral("あはは"), QStringLiteral("voiceAha"));
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_FALSE(V().Warai.enabled());
    EXPECT_EQ(mood(), 500);
}

TEST_F(Perform, WhileSheReadsSheClosesTheBookAndAnswersThat) {
    V().Khonwoyomu.setEnabled(true);
    setUserName(QStringLiteral("はな"), QStringLiteral("さん"));
    // The scripted draw picks which reading line is said, and the expected text depends on it.
    app().random().script({2});
    stage::PerformReply(app(), QStringLiteral("actWarau"), QStringLiteral("あはは"), QStringLiteral("voiceAha"));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("あ　ごめんなさい　呼びました？はなさん "));
    EXPECT_FALSE(V().Warai.enabled());
    EXPECT_EQ(T().HonyomuDousaFrag, 0);
    EXPECT_TRUE(chatLines().last().endsWith(QStringLiteral("呼びました？はなさん ")));
}

} // namespace
