#include "Dialogue.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "core/Globals.h"
#include "stage/PopupKinds.h"

namespace {

QString q(const char16_t* t) { return QString::fromUtf16(t); }

// As a user lives it: a greeting's topic word she does not know, her request to be taught it a
// few seconds later, "教える", the window with the word, a reply taught, and the same word
// answered at once.
TEST_F(DialogueTest, AnUnknownTopicWordIsAskedAboutTaughtAndAnswered) {
    setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
    auto& bot = chatbot::chatBotState(app());
    bot.studyWords = QStringList{QStringLiteral("ふわふわ")};
    bot.StudyWordsLast = 0;
    core::globals(app()).PopupCaptionMode = 1;
    V().Message->setText(q(u"（さっきの言葉）"));
    // The caption draws give "やあ！" the study word; then her line for an unknown word.
    app().random().script({6, 0, 6, 0, 6, 0, 2});
    answerOnHer(QStringLiteral("mOhanasi"), QStringLiteral("mYaa"));
    ASSERT_EQ(bot.WordToLearn, QStringLiteral("ふわふわ"));
    calm();
    core::globals(app()).SizukaFrag = 0; // she may speak up by herself
    T2().Wadai2.setEnabled(false);
    app().random().script({0}); // asked aloud
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"あの～ふわふわ・・・という言葉について教えて頂けませんか？・・・"));
    ASSERT_EQ(V().Popupnosyurui, stage::kind::Talk55);
    calm();

    answerOnHer(QStringLiteral("Talk55"), QStringLiteral("mOsieru"));
    auto& teach = app().form<chatbot::GakusyuuForm>();
    EXPECT_TRUE(teach.widget()->isVisible());
    EXPECT_EQ(teach.cmbNyuuryoku->currentText(), QStringLiteral("ふわふわ"));

    calm();
    teach.txtHenzi[1]->setText(q(u"綿あめみたいな感じですね☆"));
    teach.cdGakusyuu->click();
    EXPECT_EQ(chatbot::LoadAndSearchDic(app(), q(u"ふわふわの毛布")), bot.DicCount);
    EXPECT_EQ(bot.dic.entry(bot.DicCount).output[0], q(u"綿あめみたいな感じですね☆"));
}

} // namespace
