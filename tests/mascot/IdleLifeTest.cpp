/*
 * Drives her idle timer and reading loop with scripted draws and simulated time. The tests check
 * which animation starts, what she says, how the mood changes, and which frames are shown or kept
 * loaded. idleTick restarts Kmabatakisuru and advances 2000 ms so its next tick runs on the
 * scripted draws. until steps time 10 ms at a time and returns how long a condition took, which
 * the tests compare against animation lengths. shows compares the picture on AnimeFrame with a
 * freshly loaded file.
 */
#include "Mascot.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "mascot/FramePictures.h"
#include "stage/TurnGate.h"
#include "platform/Pictures.h"

#include <functional>

namespace {

class Idle : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        // A name lets the lines that end with it be compared in full.
        setUserName(QStringLiteral("たろう"), QStringLiteral("さん"));
    }

    // Her idle timer's next tick, with its two draws (the line, the band) and any after them.
    void idleTick(std::initializer_list<int> draws) {
        app().random().script(draws);
        V().Kmabatakisuru.setEnabled(false);
        // Switching the timer off and on restarts its interval, so the 2000 ms advance reaches the
        // tick from a known start.
        V().Kmabatakisuru.setEnabled(true);
        advance(2000);
    }

    // How long until `done` holds, in 10 ms steps.
    qint64 until(const std::function<bool()>& done) {
        qint64 t = 0;
        // The 60000 cap makes a condition that never holds return 60000 instead of looping
        // forever.
        while (!done() && t < 60000) {
            advance(10);
            t += 10;
        }
        return t;
    }

    bool shows(const char* file) {
        // Decoded images are compared, so any load of the same file matches regardless of pixmap
        // identity.
        return V().AnimeFrame->pixmap().toImage() ==
               platform::loadPicture(this->file(QString::fromLatin1(file))).toImage();
    }

    QString lastChatLine() { return chatLines().isEmpty() ? QString() : chatLines().back(); }
};

// A gate that lets her act adds 10 to the mood (900 to 910), and the "chest" band only frees Mune1
// without it. SizukaFrag 1 makes coffee, lending and returning bands start nothing. At band 36,
// mood 80 only frees the chest, while 79 sulks with a line and still gains the 10.
TEST_F(Idle, EachBandOfTheTickByMood) {
    struct Case {
        const char* what;
        int mood;
        bool quiet;
        std::initializer_list<int> draws; // line, band, and the coffee's chance
        platform::Timer* started;
        bool chest; // the chest label answers again
        const char16_t* line;
        const char* voice;
        int popup;
        int moodAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"blink", 900, false, {0, 0}, &V().Mabatakisuru, true, nullptr, nullptr, 0, 910},
        {"chest", 900, false, {0, 30}, nullptr, true, nullptr, nullptr, 0, 900},
        {"hair", 900, false, {0, 34}, &V().Kamiwokakiageru, false, nullptr, nullptr, 0, 910},
        {"coffee", 900, false, {5, 41, 2}, &V().Coffireru, false, u"はい　みるねちゃん特製コーヒーです  たろうさん！",
         "MMControl2(10)", 139, 910},
        {"no coffee this time", 900, false, {5, 43, 4}, nullptr, false, nullptr, nullptr, 0, 910},
        {"lends a book", 900, false, {0, 59}, &V().Honwodasu, false,
         u"あ・・そうそう　この本読んでみませんか？　なかなか面白いんですよ　たろうさん", "MMControl2(20)", 0, 910},
        {"takes a book back", 900, false, {2, 69}, &V().Honwomodosu, false,
         u"あ・・・はいはい、この本を元に戻せばいいんですね　また必要な時は言って下さいね", "MMControl2(11)", 0, 910},
        {"reads", 900, false, {0, 98}, &V().Honwotoru, false, nullptr, nullptr, 0, 910},
        {"quiet: no coffee", 900, true, {5, 42}, nullptr, false, nullptr, nullptr, 0, 900},
        {"quiet: no book", 900, true, {5, 60}, nullptr, false, nullptr, nullptr, 0, 900},
        {"quiet: no return", 900, true, {5, 67}, nullptr, false, nullptr, nullptr, 0, 900},
        {"80 is still willing", 80, false, {0, 36}, nullptr, true, nullptr, nullptr, 0, 80},
        {"79 sulks", 79, false, {0, 36}, &T().Punpunsuru, false, u"・・・・・・・・・", nullptr, 0, 89},
        {"low: chest", 79, false, {0, 60}, nullptr, true, nullptr, nullptr, 0, 79},
        {"low: blink", 0, false, {0, 26}, &V().Mabatakisuru, true, nullptr, nullptr, 0, 10},
        {"low: reads", -500, false, {0, 96}, &V().Honwotoru, false, nullptr, nullptr, 0, -490},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stopAnimations();
        V().KKaiwawosuru.setEnabled(false);
        T().DousaFrag = 0;
        V().KaiwaOffCount = 5;
        V().Popupnosyurui = 0;
        // Mune1 starts disabled so the chest field shows whether the tick turned it back on.
        V().Mune1->setEnabled(false);
        V().Message->clear();
        V().Messageft->clear();
        sound->clear();
        // SizukaFrag 1 is what makes the "quiet" cases quiet.
        core::globals(app()).SizukaFrag = c.quiet ? 1 : 0;
        mood() = static_cast<qint16>(c.mood);
        const int logged = static_cast<int>(chatLines().size());

        idleTick(c.draws);

        // stopAnimations left nothing running, so any running animation here was started by this
        // tick.
        EXPECT_EQ(stage::anyAnimationRunning(app()), c.started != nullptr);
        if (c.started) {
            EXPECT_TRUE(c.started->enabled());
        }
        EXPECT_EQ(V().Mune1->isEnabled(), c.chest);
        const QString line = c.line ? QString::fromUtf16(c.line) : QString();
        EXPECT_EQ(V().Message->text(), line);
        EXPECT_EQ(V().Messageft->text(), line);
        EXPECT_EQ(static_cast<int>(chatLines().size()), logged + (c.line ? 1 : 0));
        if (c.line) {
            EXPECT_TRUE(lastChatLine().endsWith(line));
        }
        EXPECT_EQ(sound->played().size(), c.voice ? 1 : 0);
        if (c.voice) {
            EXPECT_EQ(sound->events.back().player, QString::fromLatin1(c.voice));
        }
        EXPECT_EQ(V().Popupnosyurui, c.popup);
        EXPECT_EQ(mood(), c.moodAfter);
        EXPECT_EQ(T().DousaFrag, 0);
        // A gate that let her act paused idle behaviour for conversation mode.
        EXPECT_EQ(V().KKaiwawosuru.enabled(), c.moodAfter != c.mood);
    }
}

// At mood 50 each idle tick copies Message into Messageft. KaiwaCount 100 keeps the balloon
// countdown from changing the labels between ticks.
TEST_F(Idle, AtALowMoodEveryTickCopiesTheBalloon) {
    mood() = 50;
    V().KaiwaCount = 100;
    V().Message->setText(QStringLiteral("ふーん"));
    idleTick({0, 28});
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("ふーん"));
    // The gate refuses while she animates; the copy still happens.
    V().Message->setText(QStringLiteral("・・・"));
    V().Coffireru.setEnabled(true);
    idleTick({0, 40});
    EXPECT_FALSE(T().Punpunsuru.enabled());
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("・・・"));
}

// While Khonwoyomu runs, each 2000 ms tick takes one draw. The cases probe band edges: 0 and 19
// turn a page, 20 does nothing, 31 and 44 blink, 45 does nothing, 47 and 48 start Yosyuu, 96 does
// nothing, 97 and 99 close the book, and 199 does nothing.
TEST_F(Idle, TheReadingLoopByItsDraw) {
    struct Case {
        int r;
        platform::Timer* started;
    };
    const Case cases[] = {{0, &V().Mekuru},       {19, &V().Mekuru},      {20, nullptr},
                          {31, &V().Honmabataki}, {44, &V().Honmabataki}, {45, nullptr},
                          {47, &T2().Yosyuu},     {48, &T2().Yosyuu},     {96, nullptr},
                          {97, &V().Honwotoziru}, {99, &V().Honwotoziru}, {199, nullptr}};
    V().Kmabatakisuru.setEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        stopAnimations();
        T2().Yosyuu.setEnabled(false);
        V().Khonwoyomu.setEnabled(true);
        app().random().script({c.r});
        advance(2000);
        const bool any =
            V().Mekuru.enabled() || V().Honmabataki.enabled() || V().Honwotoziru.enabled() || T2().Yosyuu.enabled();
        EXPECT_EQ(any, c.started != nullptr);
        if (c.started) {
            EXPECT_TRUE(c.started->enabled());
        }
        // No draw in this range ends the reading loop by itself; only Honwotoziru leads out of it.
        EXPECT_TRUE(V().Khonwoyomu.enabled());
    }
}

TEST_F(Idle, SheReadsTurnsAPageBlinksAndPutsTheBookDown) {
    mood() = 900;
    V().KaiwaOffCount = 0;
    // Band 99 at mood 900 starts Honwotoru, and reading begins 3380 ms later.
    idleTick({0, 99});
    ASSERT_TRUE(V().Honwotoru.enabled());
    EXPECT_EQ(until([&] { return V().Khonwoyomu.enabled(); }), 3380);
    EXPECT_FALSE(V().Kmabatakisuru.enabled());
    EXPECT_TRUE(shows("honmiru25.bmp"));

    // In order, the draws feed a page turn (5 plus the draws the turn takes), a blink (35), a tick
    // that does nothing (150) and the close (98).
    app().random().script({5, 0, 0, 0, 0, 35, 150, 98});
    advance(2000); // a page
    EXPECT_EQ(until([&] { return !V().Mekuru.enabled(); }), 800);
    EXPECT_TRUE(shows("honmiru24.bmp"));
    // 800 ms of turning plus 1200 ms reaches the next 2000 ms tick.
    advance(1200); // a blink
    EXPECT_EQ(until([&] { return !V().Honmabataki.enabled(); }), 320);
    EXPECT_TRUE(shows("honmiru25.bmp"));
    // 320 ms of blinking plus 1680 ms reaches the tick that draws 150, and another 2000 ms reaches
    // the one that draws 98.
    advance(1680 + 2000); // nothing, then the book closes
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_EQ(until([&] { return V().Kmabatakisuru.enabled(); }), 400 + 1560);
    EXPECT_FALSE(stage::anyAnimationRunning(app()));
    EXPECT_TRUE(shows("mabataki0.bmp"));
    // Once the book is down, none of the Honmiru pictures stay loaded.
    EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::Honmiru), 0);
    EXPECT_EQ(V().pageTurnFrame, 20);
    EXPECT_EQ(V().readingBlinkFrame, 25);
    EXPECT_EQ(V().putDownFrame, 13);
}

// While she reads, the frames of her reading blink are decoded once and shown again as they
// are at the next blink; the book put down lets the whole set go.
TEST_F(Idle, TheReadingBlinkKeepsItsFramesUntilTheBookIsDown) {
    V().Kmabatakisuru.setEnabled(false);
    V().Honwotoru.setEnabled(true);
    until([&] { return V().Khonwoyomu.enabled(); });
    const auto blinkOnce = [&] {
        V().Honmabataki.setEnabled(true);
        until([&] { return !V().Honmabataki.enabled(); });
        // Slot 27 is read after each blink; an equal, non-zero cacheKey both times means the same
        // decoded picture was reused.
        return mascot::frameSet(app(), core::Frames::Honmiru).slot(27).cacheKey();
    };
    const qint64 first = blinkOnce();
    EXPECT_NE(first, 0);
    EXPECT_EQ(blinkOnce(), first);
    // Only that one Honmiru picture is held while she reads.
    EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::Honmiru), 1);
    EXPECT_TRUE(shows("honmiru25.bmp"));
    V().Honwotoziru.setEnabled(true);
    until([&] { return V().Kmabatakisuru.enabled(); });
    EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::Honmiru), 0);
}

TEST_F(Idle, ACallerClosesTheBookInTheMiddleOfAPageTurn) {
    V().Kmabatakisuru.setEnabled(false);
    V().Honwotoru.setEnabled(true);
    until([&] { return V().Khonwoyomu.enabled(); });
    // The 5 starts a page turn and the 1 holds it on its first frame, so Mekuru is still running
    // at 2200 ms when the close is asked for.
    app().random().script({5, 1}); // a page, held on its first frame
    advance(2200);
    ASSERT_TRUE(V().Mekuru.enabled());
    V().Honwotoziru.setEnabled(true);
    V().Honwotoziru.setEnabled(true); // a second caller in the same moment changes nothing
    // Within 400 ms the close stops Mekuru and Khonwoyomu and moves on to Modosu. The remaining
    // 1560 ms matches the tail of an ordinary close.
    advance(400);
    EXPECT_FALSE(V().Mekuru.enabled());
    EXPECT_FALSE(V().Khonwoyomu.enabled());
    EXPECT_TRUE(V().Modosu.enabled());
    EXPECT_EQ(until([&] { return V().Kmabatakisuru.enabled(); }), 1560);
    EXPECT_TRUE(shows("mabataki0.bmp"));
}

// Bands 59 and 67 each run a first and then a second timer, lasting 3180 and 2800 ms in total.
// Both end on mabataki0.bmp with neither Honmiru nor Hondasu pictures loaded.
TEST_F(Idle, HandingABookOverAndTakingItBackEndOnTheRestPose) {
    struct Case {
        int band;
        platform::Timer *first, *second;
        qint64 length;
    };
    const Case cases[] = {{59, &V().Honwodasu, &V().Honwodasua, 3180}, {67, &V().Honwomodosu, &V().Honwomodosua, 2800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        stopAnimations();
        // A gate that lets her act turns KKaiwawosuru on, so it is cleared before each case.
        V().KKaiwawosuru.setEnabled(false);
        mood() = 900;
        idleTick({1, c.band});
        ASSERT_TRUE(c.first->enabled());
        EXPECT_EQ(until([&] { return !c.first->enabled() && !c.second->enabled(); }), c.length);
        EXPECT_TRUE(shows("mabataki0.bmp"));
        EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::Honmiru), 0);
        EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::Hondasu), 0);
    }
}

} // namespace
