/*
 * Drives presses on the chest label V().Mune1 through Qt's event dispatch and checks what one turn
 * of hers leaves behind. SetUp switches Kmabatakisuru off and gives the user a name. beforeTurn
 * then stops animations and primes the counters, the two balloon labels, the sound log and the
 * mood with values a turn must overwrite, so each expectation can tell whether a turn ran. Each
 * case scripts the random draws the handler consumes, and a scriptedLeft() of zero confirms it
 * took exactly that many.
 */
#include "Mascot.h"

#include "core/Settings.h"
#include "stage/TurnGate.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class ChestPoke : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        // The idle tests restart Kmabatakisuru to get an idle tick, so it is off here to keep
        // ticks from drawing scripted numbers or starting animations during a poke.
        V().Kmabatakisuru.setEnabled(false);
        setName(true);
    }

    void setName(bool given) {
        // An empty name and an empty suffix stand for a user with no name, which the "no name"
        // case expects to leave out of her line.
        setUserName(given ? QStringLiteral("たろう") : QString(), given ? QStringLiteral("さん") : QString());
    }

    // A press on her chest, as the mouse gives it.
    void poke(Qt::MouseButton button = Qt::LeftButton) {
        // Local and global positions are both (20, 20); the tests only need the press to reach
        // Mune1.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(V().Mune1, &press);
    }

    // What a turn leaves behind to check it was one.
    void beforeTurn(int mood) {
        stopAnimations();
        T().DousaFrag = 0;
        // These are sentinels. A completed turn must leave Popupnosyurui 0, FollowUpTopic 10,
        // DousaFrag 0, KaiwaCount 5 and KaiwaOffCount 8, while a refused press leaves
        // Popupnosyurui at 105.
        V().Popupnosyurui = 105;
        V().FollowUpTopic = 3;
        V().KaiwaCount = 0;
        V().KaiwaOffCount = 0;
        V().Message->clear();
        V().Messageft->clear();
        sound->clear();
        this->mood() = static_cast<qint16>(mood);
    }
};

// Draws are listed in the order the handler consumes them. moodAfter is written as the mood after
// the gate's +10 minus the protest's cost, so 70 becomes 80 - 250 = -170; the pout clamps 500 at 0
// and the angry floor keeps -1000 there.
TEST_F(ChestPoke, SheProtestsByHerMoodAfterTheGate) {
    struct Case {
        const char* what;
        int mood;
        std::initializer_list<int> draws;
        bool named;
        platform::Timer* face;
        const char16_t* line;
        const char* voice;
        int moodAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"70 is willing after the gate's 10", 70, {5, 1}, true, &V().Kyattosuru, u"だめーたろうさん！", "MMControl2(15)",
         80 - 250},
        {"no name", 900, {5, 2}, false, &V().Kyattosuru, u"だめー！", "MMControl2(15)", 910 - 250},
        {"second squeal", 900, {1, 4}, true, &V().Kyattosurua, u"えっちね！もう", nullptr, 910 - 250},
        {"shocked, by a draw of its own", 900, {0, 0, 1}, true, &T().Gaantosuru, u"わ　びっくりしたー",
         "MMControl2(24)", 910 - 250},
        {"a pout drops to 0 and no lower", 500, {3, 6, 5}, true, &T().Punpunsuru, u"もう・・・やめて下さい　たろうさん",
         "MMControl2(17)", 0},
        {"a plea costs nothing", 900, {0, 7}, true, &V().Uruurusuru, u"やめて・・・もらえませんかたろうさん", nullptr,
         910},
        {"69 is angry", 69, {3}, true, &V().Ureiwo, u"エッチ！", nullptr, 79 - 450},
        {"angry with dotted eyes", 0, {4}, true, &T().Metenninaru, u"わ　変態・・・", nullptr, 10 - 450},
        {"angry stops at -1000", -1000, {0}, true, &T().Punpunsuru, u"・・・・・・・・・・たろうさん", "MMControl2(17)",
         -1000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beforeTurn(c.mood);
        setName(c.named);
        const qsizetype logged = chatLines().size();
        app().random().script(c.draws);

        poke();

        const QString line = QString::fromUtf16(c.line);
        EXPECT_TRUE(c.face->enabled());
        EXPECT_EQ(V().Message->text(), line);
        EXPECT_EQ(V().Messageft->text(), line);
        ASSERT_EQ(chatLines().size(), logged + 1); // hers only
        // Her chat line ends with the speaker tag followed by exactly the text both balloon labels
        // show.
        EXPECT_TRUE(chatLines().back().endsWith(QStringLiteral("＜みるね＞") + line));
        // A null voice means the case expects no sound at all, not merely a different one.
        EXPECT_EQ(sound->played().size(), c.voice ? 1 : 0);
        if (c.voice) {
            EXPECT_EQ(sound->events.back().player, QString::fromLatin1(c.voice));
        }
        EXPECT_EQ(mood(), c.moodAfter);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(V().FollowUpTopic, 10);
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(V().KaiwaCount, 5);
        EXPECT_EQ(V().KaiwaOffCount, 8);
    }
}

// A right-button press or an already running Warai or Khonwoyomu refuses the turn. Only KaiwaCount
// 5 and KaiwaOffCount 8 change, and the balloon, chat log, mood and the 105 sentinel stay as they
// were.
TEST_F(ChestPoke, ARefusedPressOnlySetsTheCounters) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        platform::Timer* busy;
    };
    const Case cases[] = {{"right button", Qt::RightButton, nullptr},
                          {"she is laughing", Qt::LeftButton, &V().Warai},
                          {"she is reading", Qt::LeftButton, &V().Khonwoyomu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beforeTurn(900);
        if (c.busy) c.busy->setEnabled(true);
        const qsizetype logged = chatLines().size();
        poke(c.button);
        EXPECT_EQ(V().KaiwaCount, 5);
        EXPECT_EQ(V().KaiwaOffCount, 8);
        EXPECT_TRUE(V().Message->text().isEmpty());
        EXPECT_EQ(chatLines().size(), logged);
        EXPECT_EQ(mood(), 900);
        EXPECT_EQ(V().Popupnosyurui, 105);
        // The busy timer was started by the test, so this confirms that the refusal starts nothing
        // of its own.
        EXPECT_EQ(stage::anyAnimationRunning(app()), c.busy != nullptr);
    }
}

// With Mune1 disabled the press never reaches the handler, so even KaiwaCount keeps the zero that
// beforeTurn set.
TEST_F(ChestPoke, ADisabledChestTakesNoPress) {
    beforeTurn(900);
    V().Mune1->setEnabled(false);
    poke();
    EXPECT_EQ(V().KaiwaCount, 0);
    EXPECT_FALSE(stage::anyAnimationRunning(app()));
    EXPECT_EQ(mood(), 900);
}

} // namespace
