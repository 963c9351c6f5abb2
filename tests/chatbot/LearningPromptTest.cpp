/*
 * Drives her request to be taught an unknown word through the virtual clock and scripted random
 * draws. start() puts her "not understood" line in the balloon and calls startLearning. advance()
 * then runs the timers. The tests check her balloon, the popup kind, the Gakusyuu and
 * Gakusyuukaisi timers and the teaching form. The answer tests skip the timer path: they set
 * WordToLearn and Popupnosyurui to Talk55 themselves and click the menu item directly.
 */
#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "core/Globals.h"
#include "stage/PopupKinds.h"

namespace {

using chatbot::GakusyuuForm;

QString q(const char16_t* t) { return QString::fromUtf16(t); }

class LearningPrompt : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        mood() = 500;
        calm();
        T().KigenCount.setEnabled(false);
    }
    QString& word() { return chatbot::chatBotState(app()).WordToLearn; }
    // Checks loaded<> first, so a form that was never made counts as not shown rather than being
    // asked for through form<>().
    bool teachingShown() { return app().loaded<GakusyuuForm>() && app().form<GakusyuuForm>().widget()->isVisible(); }
    void start(const QString& w) {
        // This line is what stays in the balloon when she waits silently: the Talk56 case expects
        // it unchanged.
        V().Message->setText(q(u"ごめんなさい～　良く分かりません・・・"));
        chatbot::startLearning(app(), w);
    }
};

// Two seconds after a word she did not know she either asks about it or waits for a click.
TEST_F(LearningPrompt, SheAsksAloudOrOffersTheAnswersSilently) {
    start(q(u"量子力学"));
    // Draw 1 makes her ask aloud and sets Talk55. In the second half, draw 3 keeps her line and
    // only sets Talk56. Either way Gakusyuu stops after its one firing.
    app().random().script({1});
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"あの～量子力学・・・という言葉について教えて頂けませんか？・・・"));
    EXPECT_EQ(V().Popupnosyurui, stage::kind::Talk55);
    EXPECT_FALSE(T2().Gakusyuu.enabled());
    EXPECT_FALSE(T2().Gakusyuukaisi.enabled());
    // The form already holds the word while still hidden, so "教える" only has to show it.
    EXPECT_EQ(app().form<GakusyuuForm>().cmbNyuuryoku->currentText(), q(u"量子力学"));
    EXPECT_FALSE(app().form<GakusyuuForm>().widget()->isVisible());

    calm();
    start(q(u"相対性理論"));
    app().random().script({3});
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"ごめんなさい～　良く分かりません・・・"));
    EXPECT_EQ(V().Popupnosyurui, stage::kind::Talk56);
    EXPECT_FALSE(T2().Gakusyuu.enabled());
}

// Quiet mode holds the request back, second after second, and lets it go once it ends; so
// does her being busy.
TEST_F(LearningPrompt, QuietModeAndABusyMascotHoldTheRequest) {
    core::globals(app()).SizukaFrag = 1;
    start(q(u"量子力学"));
    // With SizukaFrag set, five seconds pass and Gakusyuu stays on, retrying each tick.
    // Gakusyuukaisi and Wadai2 stay off, and no request is made.
    advance(5000);
    EXPECT_FALSE(T2().Gakusyuukaisi.enabled());
    EXPECT_TRUE(T2().Gakusyuu.enabled());
    EXPECT_FALSE(T2().Wadai2.enabled());
    EXPECT_NE(V().Popupnosyurui, stage::kind::Talk55);
    core::globals(app()).SizukaFrag = 0;
    // 999 ms plus 1 ms lands exactly on the next one-second tick, with Nikottosuru on at that
    // moment so she counts as busy.
    advance(999);
    V().timerNamed(QStringLiteral("Nikottosuru")).setEnabled(true); // busy at the next tick
    app().random().script({0});
    advance(1);
    EXPECT_TRUE(T2().Gakusyuu.enabled()); // busy: tried again next second
    calm();
    app().random().script({0});
    advance(1000);
    EXPECT_FALSE(T2().Gakusyuu.enabled());
    EXPECT_EQ(V().Popupnosyurui, stage::kind::Talk55);
}

// The six answers: her line, the menu she offers next, the teaching window and the word.
TEST_F(LearningPrompt, TheSixAnswers) {
    // Per answer: the menu item, the scripted draw, her expected line, the expected popup kind (0
    // when none follows), whether the teaching window shows, and whether WordToLearn survives.
    struct Case {
        const char16_t* item;
        int draw;
        const char16_t* line;
        qint16 kind;
        bool shows;
        bool keepsWord;
    } cases[] = {
        {u"mOsieru", 0, u"ありがとうございます！　・・・勉強してみます☆", 0, true, true},
        {u"mDousiyoukana", 2, u"え～、まあまあ、そんなことおっしゃらずに・・・", 155, false, true},
        {u"mDousiyoukana", 1, u"あ、ごめんなさい～・・・　やっぱりいいです", 0, false, true},
        {u"mEeto", 3, u"さーー、あなたのお返事は・・・わくわく！！", 156, false, true},
        {u"mYameru", 2, u"じゃあまた今度、教えて下さいね・・・☆", 0, false, false},
        {u"mZyaaOsieteageru", 1, u"え？　本当？（＾＾", 0, true, true},
        {u"mKottimoYokuwakaranai", 2, u"あはははは、私も同じ～☆", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        // Each case starts with no teaching form, so a window shown by the previous case cannot
        // make the next one pass.
        app().unload<GakusyuuForm>();
        calm();
        word() = q(u"量子力学");
        // Poses as the moment just after she asked, since the answers only act under Talk55.
        V().Popupnosyurui = stage::kind::Talk55;
        app().random().script({c.draw});
        T2().menus[QString::fromUtf16(c.item)].click();
        EXPECT_EQ(V().Message->text(), q(c.line));
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(teachingShown(), c.shows);
        if (c.shows) {
            EXPECT_EQ(app().form<GakusyuuForm>().cmbNyuuryoku->currentText(), q(u"量子力学"));
        }
        EXPECT_EQ(word().isEmpty(), !c.keepsWord);
        // Her line must also be the last one logged as said, not just shown.
        EXPECT_EQ(lastSaid(1).value(0), q(c.line));
    }
}

// While she is busy an answer changes nothing, but "やめよっと" still forgets the word and what
// was typed for it.
TEST_F(LearningPrompt, WhileBusyOnlyGivingUpClearsTheWord) {
    GakusyuuForm& f = app().form<GakusyuuForm>();
    f.txtHenzi[2]->setText(q(u"書きかけ"));
    f.cmbKoe->setCurrentText(q(u"はい"));
    // With Nikottosuru on, each answer leaves the balloon empty and Talk55 in place. Only mYameru,
    // last, still clears the word and the form's fields.
    for (const char16_t* item : {u"mOsieru", u"mEeto", u"mYameru"}) {
        word() = q(u"量子力学");
        V().Popupnosyurui = stage::kind::Talk55;
        V().Message->setText(QString());
        V().timerNamed(QStringLiteral("Nikottosuru")).setEnabled(true);
        T2().menus[QString::fromUtf16(item)].click();
        EXPECT_TRUE(V().Message->text().isEmpty());
        EXPECT_EQ(V().Popupnosyurui, stage::kind::Talk55);
    }
    EXPECT_TRUE(word().isEmpty());
    EXPECT_TRUE(f.txtHenzi[2]->text().isEmpty());
    // Clearing resets the voice and action combos to their first choices, not just the typed
    // reply.
    EXPECT_EQ(f.cmbKoe->currentText(), q(u"ＷＡＶファイルの設定無し"));
    EXPECT_EQ(f.cmbDousa->currentText(), q(u"普通にしゃべる"));
}

} // namespace
