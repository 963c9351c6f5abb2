/*
 * Tests the clock picture's left click, which answers by her mood and by what she is doing (free,
 * reading, busy, or closing her book), and its tool-tip, which shows the armed call's time or that
 * none is set. The fixture sends real mouse events at 5,5 on the picture. reading() puts her in
 * the reading state by switching on the reading timer and setting its action flag.
 */
#include "Mascot.h"

#include "core/Settings.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class ClockPicture : public MascotTest {
public:
    using MascotTest::T;
    using MascotTest::V;

protected:
    void SetUp() override {
        MascotTest::SetUp();
        calm();
        setUserName(QStringLiteral("ゆう"), QStringLiteral("さん"));
    }
    // A move event carries no triggering button; a press lists its button as held and a release
    // lists none, so a right-button pair can be sent as well as a left one.
    void mouse(QEvent::Type type, Qt::MouseButton button) {
        QWidget* w = V().TokeiGazou;
        const bool move = type == QEvent::MouseMove;
        QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), move ? Qt::NoButton : button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    void click() {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    // The tool-tip is read after a move over the picture, after the test has changed the call's
    // state.
    QString hover() {
        mouse(QEvent::MouseMove, Qt::NoButton);
        return V().TokeiGazou->toolTip();
    }
    void reading() {
        V().Khonwoyomu.setEnabled(true);
        T().HonyomuDousaFrag = 1;
    }
};

enum class Doing { Free, Reading, Busy, ClosingBook };

// Mood 80 is the lowest case that opens the hour menu (kind 150); at 79 a free click sets kind 0
// with a refusal, while reading or busy leaves 55 as it was.
TEST_F(ClockPicture, ItsClickAnswersByMoodAndByWhatSheIsDoing) {
    const struct {
        qint16 mood;
        Doing doing;
        int draw;
        const char* line; // nullptr: she says nothing
        const char* voicePlayer;
        qint16 kind; // the popup kind afterwards; it starts at 55
        bool bookCloses;
    } cases[] = {
        {80, Doing::Free, 2, "はーい　みるねちゃんコールですね　何時に呼びましょうか　ゆうさん", "MMControl2(10)", 150,
         false},
        {80, Doing::Free, 0, "えーーと、それじゃあ何時にお呼びしましょうか？", nullptr, 150, false},
        {80, Doing::Reading, 0, "あらっ　なんですか？ みるねちゃんコールの設定ですか？", nullptr, 150, true},
        {80, Doing::Reading, 4, "あ　すいません　おまたせしましたっ！　みるねちゃんコールの設定をするんですか？",
         "MMControl2(12)", 150, true},
        {80, Doing::Busy, 0, nullptr, nullptr, 150, false},
        {80, Doing::ClosingBook, 0, nullptr, nullptr, 150, false},
        {79, Doing::Free, 4, "みるねちゃんコールは現在使用不可です　ゆうさん", nullptr, 0, false},
        {79, Doing::Reading, 2, "なんだか　気が進まないなーーゆうさん ", nullptr, 55, true},
        {79, Doing::Busy, 0, nullptr, nullptr, 55, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line ? c.line : "(nothing)") + " mood " + std::to_string(c.mood));
        calm();
        sound->clear();
        V().Message->clear();
        V().Popupnosyurui = 55;
        mood() = c.mood;
        if (c.doing == Doing::Reading) reading();
        if (c.doing == Doing::Busy) V().Warai.setEnabled(true);
        if (c.doing == Doing::ClosingBook) {
            reading();
            V().Honwotoziru.setEnabled(true);
        }
        const qint32 experience = core::userData(app()).TotalExperience;
        const int logged = chatLines().size();
        // A draw is scripted only for cases with a line, because she draws only when she speaks.
        if (c.line) app().random().script({c.draw}); // she draws only for a line
        click();

        EXPECT_EQ(V().Message->text(), c.line ? QString::fromUtf8(c.line) : QString());
        EXPECT_EQ(chatLines().size(), logged + (c.line ? 1 : 0));
        QStringList voices;
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("play")) voices << e.player;
        EXPECT_EQ(voices, c.voicePlayer ? QStringList{QString::fromLatin1(c.voicePlayer)} : QStringList());
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        // Answering while reading starts closing the book and clears the reading flag.
        if (c.bookCloses) {
            EXPECT_TRUE(V().Honwotoziru.enabled());
            EXPECT_EQ(T().HonyomuDousaFrag, 0);
        }
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(V().KaiwaOffCount, 10);
        // Her line and one for the user's gesture.
        EXPECT_EQ(core::userData(app()).TotalExperience, experience + 2 + (c.line ? 1 : 0));
        // Warai is switched off so the next case does not start busy.
        V().Warai.setEnabled(false);
    }
}

TEST_F(ClockPicture, AFreeAnswerShowsItsFace) {
    const struct {
        qint16 mood;
        int draw;
        // Each face timer is reached through the fixture at run time, via a captureless lambda
        // that converts to this function pointer.
        platform::Timer& (*face)(ClockPicture&);
    } cases[] = {
        {80, 1, [](ClockPicture& t) -> platform::Timer& { return t.T().Nikottosuru2; }},
        {80, 2, [](ClockPicture& t) -> platform::Timer& { return t.V().Nikottosuru; }},
        {79, 0, [](ClockPicture& t) -> platform::Timer& { return t.T().Metenninaru; }},
        {79, 1, [](ClockPicture& t) -> platform::Timer& { return t.T().Punpunsuru; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        calm();
        mood() = c.mood;
        app().random().script({c.draw});
        click();
        EXPECT_TRUE(c.face(*this).enabled());
    }
}

TEST_F(ClockPicture, ItsTipTellsTheArmedCallOrThatNoneIsSet) {
    // With no call armed, a full-width space comes before "なし"; with one armed, a half-width space
    // comes before the unpadded hour and minute, as in "9時0分".
    EXPECT_EQ(hover(), QStringLiteral("みるねちゃんコール設定　なし"));
    V().SetNowHour = 9;
    V().SetNowMin = 0;
    V().MiruneCallsuru.setEnabled(true);
    EXPECT_EQ(hover(), QStringLiteral("みるねちゃんコール設定 9時0分"));
    V().SetNowHour = 23;
    V().SetNowMin = 45;
    EXPECT_EQ(hover(), QStringLiteral("みるねちゃんコール設定 23時45分"));
    V().MiruneCallsuru.setEnabled(false);
    EXPECT_EQ(hover(), QStringLiteral("みるねちゃんコール設定　なし"));
}

// A right press and release leave the kind at 55 and the message empty.
TEST_F(ClockPicture, OnlyALeftClickAsks) {
    V().Popupnosyurui = 55;
    mouse(QEvent::MouseButtonPress, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(V().Popupnosyurui, 55);
    EXPECT_EQ(V().Message->text(), QString());
}

} // namespace
