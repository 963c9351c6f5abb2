#include "Mascot.h"

#include "core/Globals.h"
#include "stage/SpeechLog.h"
#include "stage/Actions.h"
#include "stage/TurnGate.h"

#include <stdexcept>

namespace {

using Gate = MascotTest;

TEST_F(Gate, GrantRaisesMoodToAtMostAThousandAndStartsConversationMode) {
    const std::pair<int, int> cases[] = {{995, 1000}, {1000, 1000}, {-1000, -990}, {500, 510}};
    for (auto [before, after] : cases) {
        mood() = static_cast<qint16>(before);
        T().DousaFrag = 0;
        V().KKaiwawosuru.setEnabled(false);
        V().Kmabatakisuru.setEnabled(true);
        T().Dousa();
        EXPECT_EQ(T().DousaFrag, 1);
        EXPECT_EQ(mood(), after) << before;
        EXPECT_TRUE(V().KKaiwawosuru.enabled());
        EXPECT_FALSE(V().Kmabatakisuru.enabled());
    }
}

TEST_F(Gate, BusyFlagReturnsAtOnceWithoutTouchingAnything) {
    T().DousaFrag = 1;
    mood() = 500;
    T().Dousa();
    EXPECT_EQ(mood(), 500);
    EXPECT_TRUE(V().Kmabatakisuru.enabled());
    EXPECT_EQ(T().DousaFrag, 1);
}

// A gate handed over stays held past its turn; the turn that takes it over frees it, and a hand
// over says whether the gate was the turn's own to pass on.
TEST_F(Gate, AHandedOverGateIsFreedByTheTurnThatTakesItOver) {
    {
        stage::TalkTurn typed(app());
        EXPECT_TRUE(typed.handOver());
    }
    EXPECT_EQ(T().DousaFrag, 1);
    {
        stage::TalkTurn again(app());
        EXPECT_FALSE(again.handOver()) << "held already: not this turn's to pass on";
    }
    {
        stage::TalkTurn answer(app());
        answer.takeOver();
    }
    EXPECT_EQ(T().DousaFrag, 0);
}

TEST_F(Gate, AnyAnimationRefusesAndOnlyTheReadingLoopLetsTheReadingGateThrough) {
    struct Case {
        platform::Timer* running;
        bool dousa, honyomu;
    };
    const Case cases[] = {{&V().Khonwoyomu, false, true},
                          {&V().Mekuru, false, false},
                          {&V().Honmabataki, false, false},
                          {&T().Nikottosuru2, false, false},
                          {&V().Warai, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running->name().toStdString());
        stopAnimations();
        T().DousaFrag = T().HonyomuDousaFrag = 0;
        mood() = 500;
        c.running->setEnabled(true);
        T().Dousa();
        EXPECT_EQ(T().DousaFrag, c.dousa ? 1 : 0);
        EXPECT_EQ(mood(), 500);
        T().HonyomuDousa();
        EXPECT_EQ(T().HonyomuDousaFrag, c.honyomu ? 1 : 0);
        EXPECT_EQ(mood(), 500); // the reading gate never moves the mood
    }
}

// The bracket around one turn: it frees the gate it took on every way out, leaves a gate it
// found held to its holder, keeps it held when the turn hands it over, and frees it even so
// for the items that always clear the flag.
TEST_F(Gate, TheTurnBracketFreesOnlyTheGateItTookOnEveryWayOut) {
    enum class Way { Returns, Throws, HandsOver, AlwaysFrees };
    struct Case {
        const char* what;
        qint16 flagBefore;
        bool sheMoves;
        Way way;
        bool granted;
        qint16 flagAfter;
    };
    const Case cases[] = {
        {"free gate, the turn ends", 0, false, Way::Returns, true, 0},
        {"free gate, an error leaves the turn", 0, false, Way::Throws, true, 0},
        {"free gate, the answer comes in a later event", 0, false, Way::HandsOver, true, 1},
        {"held by another turn: it goes on and leaves the gate held", 1, false, Way::Returns, true, 1},
        {"held by another turn, an item that always clears it", 1, false, Way::AlwaysFrees, true, 0},
        {"refused while she moves: nothing taken, nothing freed", 0, true, Way::Returns, false, 0},
        {"refused, an item that always clears it", 0, true, Way::AlwaysFrees, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calm();
        mood() = 500;
        T().DousaFrag = c.flagBefore;
        V().Warai.setEnabled(c.sheMoves);
        bool granted = false;
        try {
            stage::TalkTurn turn(app(), 6, 9);
            granted = turn.granted();
            EXPECT_EQ(T().DousaFrag, granted ? 1 : 0);
            if (c.way == Way::HandsOver) turn.handOver();
            if (c.way == Way::AlwaysFrees) turn.releaseEvenIfRefused();
            if (c.way == Way::Throws) throw std::runtime_error("a handler failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(T().DousaFrag, c.flagAfter);
        // The counters are set whether or not she lets the turn through; only a turn that
        // takes a free gate raises the mood.
        EXPECT_EQ(V().KaiwaCount, 6);
        EXPECT_EQ(V().KaiwaOffCount, 9);
        EXPECT_EQ(mood(), c.flagBefore == 0 && c.granted ? 510 : 500);
    }
}

TEST_F(Gate, BalloonEmptiesAfterItsSecondsAndTakesTheFollowUpWithIt) {
    V().KaiwaCount = 7;
    V().KaiwaOffCount = 9;
    T().Dousa();
    V().Message->setText(QStringLiteral("こんにちは"));
    V().Popupnosyurui = 105;
    stage::FinishTurn(app());
    advance(7000);
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("こんにちは"));
    EXPECT_EQ(V().Popupnosyurui, 105);
    advance(1000);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_TRUE(V().Messageft->text().isEmpty());
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(core::globals(app()).PopupCaptionMode, 0);
}

TEST_F(Gate, ConversationModeEndsAfterItsTicks) {
    // Nine two-second ticks of conversation: it ends at the tenth, 18 to 20 seconds on.
    advance(1000); // the mode timer's phase is its own
    V().KaiwaOffCount = 9;
    T().Dousa();
    T().DousaFrag = 0;
    advance(17000);
    EXPECT_TRUE(V().KKaiwawosuru.enabled());
    advance(3000);
    EXPECT_FALSE(V().KKaiwawosuru.enabled());
    EXPECT_TRUE(V().Kmabatakisuru.enabled());
}

TEST_F(Gate, ConversationModeBlinksNowAndThenThroughTheGate) {
    V().Kmabatakisuru.setEnabled(false); // conversation mode, not idle: only its own draws
    V().KKaiwawosuru.setEnabled(true);
    V().KaiwaOffCount = 100;
    mood() = 900;
    app().random().script({6, 5});
    advance(2000); // draw 6: nothing
    EXPECT_FALSE(V().Mabatakisuru.enabled());
    advance(2000); // draw 5: a blink, through the gate
    EXPECT_TRUE(V().Mabatakisuru.enabled());
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(mood(), 910);
}

TEST_F(Gate, MoodRecoveryStopsAtAThousand) {
    mood() = 999;
    T().KigenCount.setEnabled(true);
    advance(1000);
    EXPECT_EQ(mood(), 1000);
    EXPECT_TRUE(T().KigenCount.enabled());
    advance(1000);
    EXPECT_EQ(mood(), 1000);
    EXPECT_FALSE(T().KigenCount.enabled());
}

using Actions = MascotTest;

TEST_F(Actions, RandomReactionStartsOneAnimationWithItsVoiceAndFreesTheGate) {
    struct Case {
        int draw;
        platform::Timer* animation;
        const char* player; // nullptr: no voice
    };
    const Case cases[] = {{0, &V().Nikottosuru, "MMControl2(21)"},
                          {1, &T().Nikottosuru2, "MMControl2(21)"},
                          {2, &V().Syaberi1, nullptr},
                          {3, &V().Nikottosuru, "MMControl2(22)"},
                          {4, &V().Kamiwokakiageru, "MMControl2(22)"}};
    for (const Case& c : cases) {
        stopAnimations();
        sound->clear();
        app().random().script({c.draw});
        stage::RandomReaction(app());
        EXPECT_TRUE(c.animation->enabled()) << c.draw;
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(sound->events.empty(), c.player == nullptr);
        if (c.player) {
            EXPECT_EQ(sound->events.back().player, QString::fromLatin1(c.player));
        }
    }
}

TEST_F(Actions, RandomReactionWhileBusyDoesNothing) {
    V().Warai.setEnabled(true);
    mood() = 300;
    stage::RandomReaction(app());
    EXPECT_FALSE(V().Nikottosuru.enabled());
    EXPECT_TRUE(sound->events.empty());
    EXPECT_EQ(mood(), 300);
}

TEST_F(Actions, LowerMoodNeverGoesBelowItsBound) {
    const std::pair<int, int> cases[] = {{1000, 750}, {-900, -1000}, {-1000, -1000}};
    for (auto [before, after] : cases) {
        mood() = static_cast<qint16>(before);
        stage::LowerMood(app());
        EXPECT_EQ(mood(), after);
    }
    app().random().script({0, 1});
    stage::LowerMoodAndSulk(app());
    EXPECT_TRUE(T().Metenninaru.enabled());
    stage::LowerMoodAndSulk(app());
    EXPECT_TRUE(T().Punpunsuru.enabled());
    EXPECT_EQ(stage::LastRandomIndex(app()), 1);
}

} // namespace
