#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/StudyQuestions.h"
#include "core/Globals.h"
#include "stage/PopupKinds.h"

#include <set>

namespace {

using chatbot::GakusyuuForm;

QString q(const char16_t* t) { return QString::fromUtf16(t); }

class StudyQuestions : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        mood() = 500;
        calm();
        T().KigenCount.setEnabled(false);
        T2().Wadai2.setEnabled(false);
    }
    void studyWords(const QStringList& words) {
        auto& s = chatbot::chatBotState(app());
        s.studyWords = words;
        s.StudyWordsLast = static_cast<qint16>(words.size() - 1);
        s.studyWordsLoaded = true;
    }
    void quiet() {
        calm();
        V().Message->clear();
    }
    QString asked(const QString& w) {
        return q(u"そうそう、") + w + q(u"・・・という言葉について教えて頂けませんか？・・・");
    }
    QString announced(const QString& w) {
        return q(u"え～と、") + w + q(u"・・・という言葉の意味について予習してみようかしら・・・");
    }
};

// Once her reading is over she names a study word, takes up her book again, and the question
// follows when that reading is over too; the answer "教える" opens the teaching window with it.
TEST_F(StudyQuestions, AnnouncementThenQuestionOnTheVirtualClock) {
    studyWords({q(u"量子力学"), q(u"相対性理論"), q(u"最後の語")});
    T2().Yosyuu.setEnabled(true);
    app().random().script({2, 1});
    advance(1000);
    EXPECT_EQ(V().Message->text(), announced(q(u"相対性理論")));
    EXPECT_EQ(lastSaid(1), QStringList{announced(q(u"相対性理論"))});
    EXPECT_EQ(chatbot::chatBotState(app()).WordToLearn, q(u"相対性理論"));
    EXPECT_FALSE(T2().Yosyuu.enabled());
    EXPECT_TRUE(V().Honwotoru.enabled());
    EXPECT_TRUE(T2().YosyuuData.enabled());
    EXPECT_EQ(T().HonyomuDousaFrag, 0);

    V().Honwotoru.setEnabled(false);
    quiet();
    app().random().script({0});
    advance(3000);
    EXPECT_EQ(V().Message->text(), asked(q(u"量子力学")));
    EXPECT_EQ(lastSaid(1), QStringList{asked(q(u"量子力学"))});
    EXPECT_FALSE(T2().YosyuuData.enabled());
    EXPECT_EQ(V().Popupnosyurui, stage::kind::Talk55);
    EXPECT_EQ(chatbot::chatBotState(app()).WordToLearn, q(u"量子力学"));
    // Asked before the teaching window was ever opened: it is made, hidden, holding the word.
    ASSERT_TRUE(app().loaded<GakusyuuForm>());
    EXPECT_EQ(app().form<GakusyuuForm>().cmbNyuuryoku->currentText(), q(u"量子力学"));
    EXPECT_FALSE(app().form<GakusyuuForm>().widget()->isVisible());

    stopAnimations();
    T2().menus[QStringLiteral("mOsieru")].onClick();
    EXPECT_TRUE(app().form<GakusyuuForm>().widget()->isVisible());
    EXPECT_EQ(app().form<GakusyuuForm>().cmbNyuuryoku->currentText(), q(u"量子力学"));
}

// Four draws in five, quiet mode, or a line still in the balloon keep the announcement back;
// quiet mode does not hold a question already on its way.
TEST_F(StudyQuestions, AnnouncementWaitsQuestionDoesNotMindQuietOrBalloon) {
    studyWords({q(u"量子力学"), q(u"相対性理論")});
    T2().Yosyuu.setEnabled(true);
    app().random().script({1, 0});
    advance(1000);
    EXPECT_TRUE(V().Message->text().isEmpty());
    core::globals(app()).SizukaFrag = 1;
    app().random().script({2, 0});
    advance(1000);
    EXPECT_TRUE(V().Message->text().isEmpty());
    core::globals(app()).SizukaFrag = 0;
    V().Message->setText(q(u"こんにちは"));
    app().random().script({2, 0});
    advance(1000);
    EXPECT_EQ(V().Message->text(), q(u"こんにちは"));
    EXPECT_TRUE(T2().Yosyuu.enabled());
    EXPECT_FALSE(T2().YosyuuData.enabled());

    T2().Yosyuu.setEnabled(false);
    core::globals(app()).SizukaFrag = 1;
    chatbot::YosyuuData_Timer(app());
    EXPECT_EQ(V().Message->text(), asked(q(u"量子力学")));
}

// The last word of the list is never drawn; a single word is taken as it is; an empty list
// switches both off without a word said, so no idle tick wakes her for nothing.
TEST_F(StudyQuestions, DrawsStayInsideTheListAndSkipItsLastWord) {
    studyWords({});
    T2().Yosyuu.setEnabled(true);
    T2().YosyuuData.setEnabled(true);
    advance(3000);
    EXPECT_FALSE(T2().Yosyuu.enabled());
    EXPECT_FALSE(T2().YosyuuData.enabled());
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_FALSE(app().loaded<GakusyuuForm>());

    studyWords({q(u"単語")});
    app().random().script({2});
    chatbot::Yosyuu_Timer(app());
    EXPECT_EQ(V().Message->text(), announced(q(u"単語")));
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    quiet();
    chatbot::YosyuuData_Timer(app());
    EXPECT_EQ(V().Message->text(), asked(q(u"単語")));

    const QStringList words{q(u"一番"), q(u"二番"), q(u"三番"), q(u"四番")};
    studyWords(words);
    std::set<QString> seen;
    for (int k = 0; k < 60; ++k) {
        quiet();
        chatbot::YosyuuData_Timer(app());
        seen.insert(chatbot::chatBotState(app()).WordToLearn);
    }
    EXPECT_EQ(seen, (std::set<QString>{q(u"一番"), q(u"二番"), q(u"三番")}));
}

} // namespace
