#include "Dialogue.h"

#include "forms/BalloonLabel.h"
#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/UserData.h"
#include "mascot/ClickRouting.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>

namespace {

using namespace Qt::StringLiterals;

QString voice(int k) { return QStringLiteral("MMControl2(%1)").arg(k); }
constexpr int Otukare = 6, Hai = 10, Aha = 21;

// Her own topics: what she says unasked, paced by the timers of Talk2.
class Talk2Topics : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        setUserName(u"たろう"_s, u"君"_s);
    }
    // Nothing of hers stands in the way of the next tick.
    void quiet() {
        calm();
        core::globals(app()).PopupCaptionMode = 0; // the click's caption refresh draws nothing
        V().Message->clear();
        V().Messageft->clear();
        V().Popupnosyurui = 0;
        sound->clear();
    }
    // Her faces and gestures stop, but a gate someone holds stays held.
    void still() {
        stopAnimations();
        V().Kmabatakisuru.setEnabled(false);
        V().KKaiwawosuru.setEnabled(false);
    }
    void shown(const QString& line, qint16 count = 30) {
        V().Message->setText(line);
        V().Messageft->setText(line);
        V().KaiwaCount = count;
    }
    platform::Timer& timer(const char* name) { return T2().timerNamed(QString::fromLatin1(name)); }
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
    // The user types a sentence into the chat window and presses Enter.
    void send(const QString& text) {
        chat().TextInput->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(chat().TextInput, &press);
    }
    // The lines logged so far; a long line's continuation is part of its line.
    int logged() {
        int n = 0;
        for (const QString& entry : chatLines())
            if (!entry.isEmpty() && entry.front().isDigit()) ++n;
        return n;
    }
};

// The questions in the order of the picker's draw, and the menu each leaves on offer.
struct Topic {
    const char* timer;
    int kind;
};
constexpr Topic Topics[] = {
    {"wadaiTenki", 54},      {"wadaiTyousi", 55},     {"wadaiTerebi", 52},     {"wadaiDonna", 110},
    {"wadaiSigoto", 112},    {"wadaiByouki", 114},    {"wadaiDonnakoto", 116}, {"wadaiTabetamono", 118},
    {"wadaiDonnasyuu", 137}, {"wadaiYasyoku", 136},   {"wadaiSutoresu", 135},
};

// Each draw of the picker switches on its question (or the study-word question, which leaves
// the picker running); the question then asks at its first second, offers its answers and
// stops the picker.
TEST_F(Talk2Topics, ThePickersDrawsAndTheQuestionsTheyStart) {
    for (int r = 0; r < 15; ++r) {
        SCOPED_TRACE(testing::Message() << "draw " << r);
        for (const Topic& t : Topics)
            timer(t.timer).setEnabled(false);
        T2().YosyuuData.setEnabled(false);
        T2().Wadai2.setEnabled(true);
        advance(3999);
        quiet();
        app().random().script({r});
        advance(1);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_TRUE(T2().Wadai2.enabled());
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(timer(Topics[k].timer).enabled(), k == r) << Topics[k].timer;
        EXPECT_EQ(T2().YosyuuData.enabled(), r >= 11);
        if (r >= 11) continue;

        const int before = logged();
        advance(999);
        quiet();
        app().random().script({4});
        advance(1);
        // Line 4 of each takes the name: at its end, at its start for work and study.
        const QString line = V().Message->text();
        EXPECT_TRUE(r == 4 ? line.startsWith(u"たろう君"_s) : line.endsWith(u"たろう君"_s)) << line.toStdString();
        EXPECT_EQ(V().Messageft->text(), line);
        EXPECT_TRUE(T().Nikottosuru2.enabled());
        EXPECT_EQ(lastSaid(1), QStringList{line});
        EXPECT_EQ(logged(), before + 1);
        EXPECT_EQ(V().KaiwaCount, 7);
        EXPECT_EQ(V().KaiwaOffCount, 9);
        EXPECT_EQ(V().Popupnosyurui, Topics[r].kind);
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_FALSE(timer(Topics[r].timer).enabled());
        EXPECT_FALSE(T2().Wadai2.enabled());
    }
    // Her question is answered by the menu it left.
    quiet();
    V().Messageft->setText(u"（問いかけ）"_s);
    V().Popupnosyurui = 135;
    popups->expectDismiss(u"Talk35"_s);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(lastPopup(), u"Talk35"_s);
}

// A shown line holds the picker without a draw; the pending word-learning prompt stops it even
// then.
TEST_F(Talk2Topics, AFullBalloonHoldsThePickerAndTheLearningPromptStopsIt) {
    quiet();
    shown(u"（時報）"_s, 100);
    T2().Wadai2.setEnabled(true);
    app().random().script({3});
    advance(3 * 4000);
    EXPECT_EQ(app().random().scriptedLeft(), 1);
    EXPECT_TRUE(T2().Wadai2.enabled());
    EXPECT_FALSE(T2().wadaiDonna.enabled());

    // The prompt waits in quiet mode, drawing once a second on its own: the picker draws nothing.
    core::globals(app()).SizukaFrag = 1;
    T2().Gakusyuu.setEnabled(true);
    const int draws = app().random().draws();
    advance(4000);
    EXPECT_FALSE(T2().Wadai2.enabled());
    EXPECT_EQ(app().random().draws() - draws, 4);
    EXPECT_FALSE(T2().wadaiDonna.enabled());
}

// A drawn question that finds her busy stops the picker at once, keeps the counters, and asks
// at the first second she is free.
TEST_F(Talk2Topics, ARefusedQuestionStopsThePickerAndAsksLater) {
    quiet();
    T2().wadaiYasyoku.setEnabled(true);
    T2().Wadai2.setEnabled(true);
    advance(999);
    quiet();
    T().Punpunsuru.setEnabled(true);
    const int before = logged();
    advance(1);
    EXPECT_FALSE(T2().Wadai2.enabled());
    EXPECT_TRUE(T2().wadaiYasyoku.enabled());
    EXPECT_EQ(V().KaiwaCount, 7);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(logged(), before);

    advance(999);
    quiet();
    app().random().script({3});
    advance(1);
    EXPECT_EQ(V().Message->text(), u"お夜食・・・何にしましょう？"_s);
    EXPECT_EQ(V().Popupnosyurui, 136);
    EXPECT_FALSE(T2().wadaiYasyoku.enabled());
}

// A theme, offered by the advice item, is a monologue whose lines come at their pauses.
struct Theme {
    const char* item;
    const char* timer;
    std::vector<int> at; // ms after the choice, one per line
};

void PrintTo(const Theme& theme, std::ostream* os) { *os << theme.item; }

class Monologues : public Talk2Topics, public testing::WithParamInterface<Theme> {
protected:
    // The user asks her for advice and picks the theme.
    void choose(const char* item) {
        quiet();
        shown(u"あ、はーいっ！　どんな事でしょうか？"_s, 8);
        V().Popupnosyurui = 147;
        app().random().script({1});
        answerOnHer(u"Talk47"_s, u"mAdobaisu"_s);
        EXPECT_EQ(V().Message->text(), u"はい、アドバイスですね！どんな事について聞きたいですか？"_s);
        EXPECT_EQ(V().Popupnosyurui, 143);
        EXPECT_EQ(voicesPlayed(), QStringList{voice(Hai)});
        settle();
        answerOnHer(u"Talk45"_s, QString::fromLatin1(item));
    }
};

TEST_P(Monologues, TheLinesComeAtTheirPausesAndTheLastEndsTheOffer) {
    const Theme& theme = GetParam();
    platform::Timer& steps = timer(theme.timer);
    const QString caption = T2().menus[QString::fromLatin1(theme.item)].caption;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        choose(theme.item);
        EXPECT_TRUE(V().Message->text().isEmpty());
        EXPECT_TRUE(V().Messageft->text().isEmpty());
        EXPECT_EQ(lastSaid(1), QStringList{caption});
        EXPECT_EQ(V().Popupnosyurui, 144);
        EXPECT_TRUE(steps.enabled());

        QStringList said;
        int now = 0;
        for (size_t line = 0; line < theme.at.size(); ++line) {
            SCOPED_TRACE(testing::Message() << "line " << line + 1);
            const int before = logged();
            advance(theme.at[line] - now - 1);
            EXPECT_EQ(logged(), before);
            advance(1);
            now = theme.at[line];
            ASSERT_EQ(logged(), before + 1);
            said << V().Message->text();
            EXPECT_EQ(lastSaid(1), QStringList{said.back()});
            // Her thinking line's row of "・" breaks where the balloon is full: the line keeps
            // the balloon's font size.
            for (QLabel* l : {V().Message, V().Messageft})
                EXPECT_EQ(dynamic_cast<forms::BalloonLabel&>(*l).shownFont(), l->font());
            EXPECT_EQ(V().Messageft->text(), said.back());
            EXPECT_EQ(V().KaiwaCount, 8);
            EXPECT_EQ(T().DousaFrag, 0);
            const bool last = line + 1 == theme.at.size();
            EXPECT_EQ(V().Popupnosyurui, last ? 0 : 144);
            EXPECT_EQ(steps.enabled(), !last);
        }
        // The thinking line opens every monologue.
        EXPECT_TRUE(said.front().endsWith(QString(40, u'・'))) << said.front().toStdString();
        EXPECT_EQ(said.removeDuplicates(), 0);
        EXPECT_EQ(steps.interval(), 1000);
        advance(10000);
        EXPECT_TRUE(V().Messageft->text().isEmpty());
        EXPECT_EQ(V().Popupnosyurui, 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryTheme, Monologues, testing::Values(
    Theme{"mNayamiHen", "timNayaminituite", {1000, 6000, 11000, 15000, 21000}},
    Theme{"mDoryokuHen", "timDoryokunituite", {1000, 6000, 10000, 14000, 20000, 25500}},
    Theme{"mSippaiHen", "timSippainituite", {1000, 6000, 10000, 14000, 20000}},
    Theme{"mKodokuHen", "timKodokunituite", {1000, 6000, 10500, 15500}},
    Theme{"mZikokenoHen", "timZikokenonituite", {1000, 6000, 10000, 15000, 19000, 25000, 31000, 36000}}),
    [](const testing::TestParamInfo<Theme>& info) { return std::string(info.param.item); });
// clang-format on

// A busy moment delays a line without losing or repeating one; the busy-talking item, however
// often it is picked, brings one reply once the monologue has left the balloon.
TEST_F(Monologues, ARefusedStepWaitsAndTheInterruptionIsAnsweredOnceAfterTheEnd) {
    platform::Timer& steps = T2().timNayaminituite;
    choose("mNayamiHen");
    advance(1000);
    const QString thinking = V().Message->text();

    // Line 2 is due at 6 s; she pouts then, so it comes at the next beat of the same pause.
    advance(4999);
    T().Punpunsuru.setEnabled(true);
    V().KaiwaCount = 0;
    int before = logged();
    advance(1);
    EXPECT_EQ(logged(), before);
    EXPECT_EQ(V().Message->text(), thinking);
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    T().Punpunsuru.setEnabled(false);
    advance(4999);
    EXPECT_EQ(logged(), before);
    advance(1);
    EXPECT_EQ(lastSaid(1), QStringList{u"誰だって、悩みのひとつやふたつは持っているものですよね・・・"_s});

    // Picked twice while she talks: she says nothing, logs nothing, and goes on.
    before = logged();
    for (int twice = 0; twice < 2; ++twice) {
        answerOnHer(u"Talk46"_s, u"mTenTen"_s);
        advance(1500);
    }
    EXPECT_EQ(logged(), before);
    EXPECT_TRUE(T2().timAtodeKikinaosu.enabled());
    EXPECT_TRUE(T2().timAtodekikinaosuOff.enabled());

    // The rest of the monologue, then its last line stays 8 to 9 seconds.
    advance(5000 - 3000 + 4000 + 6000);
    EXPECT_FALSE(steps.enabled());
    EXPECT_EQ(lastSaid(1), QStringList{u"それはね、どうせ悩むなら、前向きに悩む事！　ですよ☆"_s});
    EXPECT_EQ(V().Popupnosyurui, 0);
    before = logged();
    while (!V().Messageft->text().isEmpty())
        advance(100);
    EXPECT_EQ(logged(), before);
    still();
    app().random().script({1});
    for (int i = 0; i < 20 && logged() == before; ++i)
        advance(100);
    EXPECT_EQ(V().Message->text(), u"あ、はい・はい・はい・・・　たろう君？"_s);
    EXPECT_EQ(logged(), before + 1);
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(voicesPlayed().value(voicesPlayed().size() - 1), voice(Aha));
    EXPECT_EQ(V().KaiwaCount, 7);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_FALSE(T2().timAtodeKikinaosu.enabled());
    EXPECT_FALSE(T2().timAtodekikinaosuOff.enabled());
    quiet();
    advance(20000);
    EXPECT_EQ(logged(), before + 1);
}

// An idle topic that speaks while a typed sentence waits for her answer leaves the sentence's
// hold on the gate alone: only the answer frees it.
TEST_F(Talk2Topics, AnIdleTopicLeavesTheGateOfAWaitingSentence) {
    quiet();
    chat().widget()->show();
    send(u"こんにちは"_s);
    ASSERT_TRUE(chat().pendingHoldsGate);
    ASSERT_EQ(T().DousaFrag, 1);
    timer("wadaiTenki").setEnabled(true);
    app().random().script({0});
    advance(1000);
    EXPECT_FALSE(V().Message->text().isEmpty()) << "the topic was said";
    EXPECT_FALSE(timer("wadaiTenki").enabled());
    EXPECT_EQ(T().DousaFrag, 1);
    EXPECT_TRUE(chat().pendingHoldsGate);
    still();
    app().random().script({});
    advance(400);
    EXPECT_FALSE(chat().KaiwaDelay.enabled());
    EXPECT_EQ(T().DousaFrag, 0);
}

// A typed goodbye: the responder takes it 1.4 s after Enter, her farewell follows 1.1 s later
// while the gate stays hers, and 5 s after it the program ends with everything saved.
TEST_F(Talk2Topics, ATypedGoodbyeSaysFarewellAndEndsWithEverythingSaved) {
    quiet();
    chat().widget()->show();
    QFile::remove(file(u"User07.vlm"_s));
    core::userData(app()).KidouCount = 4;
    send(u"さようなら"_s);
    advance(1400);
    EXPECT_TRUE(T2().timAtodeEnd.enabled());
    EXPECT_EQ(T().DousaFrag, 1);

    // A click in between leaves the gate held for her farewell.
    advance(1000);
    const int before = logged();
    popups->expectDismiss(u"mOhanasi"_s);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(logged(), before);
    EXPECT_EQ(T().DousaFrag, 1);
    still();
    sound->clear();
    app().random().script({1});
    advance(99);
    EXPECT_EQ(logged(), before);
    advance(1);
    EXPECT_EQ(V().Message->text(), u"はい・・・お疲れさまでした～　ゆっくり休んで充電しよーーたろう君？"_s);
    EXPECT_EQ(lastSaid(1), QStringList{V().Message->text()});
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(voicesPlayed(), QStringList{voice(Otukare)});
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_FALSE(T2().timAtodeEnd.enabled());
    EXPECT_FALSE(T2().timAtodeEndOff.enabled());

    EXPECT_FALSE(ends([this] { advance(4999); }));
    EXPECT_TRUE(ends([this] { advance(1); }));
    core::UserData saved;
    ASSERT_TRUE(core::readUserData(folder(), saved));
    EXPECT_EQ(saved.KidouCount, 5);
    QFile log(file(u"たろう1212.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(u"ゆっくり休んで充電しよーーたろう君？"_s));
}

// Sentences typed while she is busy are each met with "＜・・・？＞"; one apology comes once
// that line has left the balloon and she is free.
TEST_F(Talk2Topics, SentencesTypedWhileSheIsBusyGetOneApologyLater) {
    quiet();
    T().Punpunsuru.setEnabled(true);
    send(u"こんにちは"_s);
    advance(500);
    send(u"元気？"_s);
    EXPECT_EQ(lastSaid(4), (QStringList{u"こんにちは"_s, u"＜・・・？＞"_s, u"元気？"_s, u"＜・・・？＞"_s}));
    EXPECT_TRUE(T2().timAtodekiku.enabled());
    T().Punpunsuru.setEnabled(false);
    still();
    const int before = logged();
    app().random().script({4});
    // Not before the line has left the balloon.
    advance(V().KaiwaCount * 1000 - 100);
    EXPECT_EQ(V().Messageft->text(), u"＜・・・？＞"_s);
    EXPECT_EQ(logged(), before);
    for (int i = 0; i < 30 && logged() == before; ++i)
        advance(100);
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    EXPECT_EQ(V().Message->text(), u"ごめんね、もう一度さっきの言葉を入力して下さいね・・（＾＾；　たろう君"_s);
    EXPECT_EQ(logged(), before + 1);
    EXPECT_TRUE(V().Ureiwo.enabled());
    EXPECT_EQ(V().KaiwaCount, 7);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_FALSE(T2().timAtodekiku.enabled());
    EXPECT_FALSE(T2().timAtodekiiteOff.enabled());
    quiet();
    advance(20000);
    EXPECT_EQ(logged(), before + 1);
}

} // namespace
