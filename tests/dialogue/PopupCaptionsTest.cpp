/*
 * Checks how a left click rewrites the popup captions of the main and Talk2 menus. In mode 0 the
 * click writes the wording chosen by hour and weekday and sets mode 1. In mode 1 three items take
 * topic words, each item drawing a side and then, if that side has words, a word from the scripted
 * random sequence. The fixture's helpers read captions, set PopupCaptionMode and load study words
 * into the chat bot state, while the fake clock and random script pin every result. The last test
 * opens the real Qt menu to read what its actions show.
 */
#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "core/Globals.h"
#include "dialogue/main/PopupCaptions.h"
#include "mascot/ClickRouting.h"
#include "platform/Popups.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

using mascot::AnimeFrame_MouseDown;
using mascot::LeftButton;

// Lets expectations be written as u"..." literals and compared directly with QString captions.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

class Captions : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        // The scripted random sequences in these tests count only the caption draws, so this flag
        // must be set for every test.
        core::globals(app()).SizukaFrag = 1; // clicks make no idle-topic draws
    }
    QString caption(const char* item) { return V().menu(QString::fromLatin1(item)).caption; }
    QString talk2Caption(const char* item) { return T2().menus[QString::fromLatin1(item)].caption; }
    // Returns a reference so tests can both read the mode and force it.
    qint16& mode() { return core::globals(app()).PopupCaptionMode; }
    void studyWords(const QStringList& words) {
        auto& bot = chatbot::chatBotState(app());
        bot.studyWords = words;
        // Holds the index of the last word, so three words give 2 and an empty list gives -1.
        bot.StudyWordsLast = static_cast<qint16>(words.size() - 1);
    }
    // A left click on her that opens the talk menu, which the user closes again.
    void click() {
        // Registered before the mouse-down, because the click opens the mOhanasi popup and that
        // popup must be closed for the click to return.
        popups->expectDismiss(QStringLiteral("mOhanasi"));
        AnimeFrame_MouseDown(app(), LeftButton);
    }
    // Her last line has timed out, so the next click brings the day's wording.
    void clickAt(const QDateTime& t) {
        clock->setNow(t);
        // Mode 0 is the state the time-out leaves (see the advance(9000) test), so forcing it
        // makes the click write the day's wording.
        mode() = 0;
        click();
    }
};

// At start-up the captions already hold the day's wording, the mode is already 1, and YaaCaption
// keeps a copy of mYaa's caption.
TEST_F(Captions, TheStartShowsTheDaysWordingAndTheHomePageItemKeepsItsOwnOnASaturday) {
    // The program started on Saturday 12 December 2026 at 10:00.
    EXPECT_EQ(caption("mYaa"), s(u"おはようございます　今日も宜しくね"));
    EXPECT_EQ(caption("mToziru"), s(u"メニューを閉じる"));
    EXPECT_EQ(talk2Caption("mBetuniiiyo"), s(u"まあ、今は見なくていいや（＾＾"));
    EXPECT_EQ(caption("mKyuuzitu"), s(u"作者ホームページ"));
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(core::globals(app()).YaaCaption, caption("mYaa"));
}

// A single click in mode 0 rewrites items on both the main and Talk2 menus, and it stores the same
// text in the three saved captions.
TEST_F(Captions, AClickWritesTheWholeSetOfTheDay) {
    clickAt(QDateTime(QDate(2026, 10, 5), QTime(20, 0))); // a Monday evening
    const std::pair<QString, QString> expected[] = {
        {caption("mYaa"), s(u"あっ、こんばんわぁ")},
        {caption("mAnosaa"), s(u"えっと、えっと・・・う～ん")},
        {caption("mMirune"), s(u"みるねの姉御　聞いておくれやす！！")},
        {caption("mAppli"), s(u"■アプリケーション■　アプリ起動準備だ～（＾0＾；")},
        {caption("mTanomub"), s(u"■頼む■　一生のお願いだはっ！")},
        {caption("mToiawaseru"), s(u"■聞く■　聞きたいんだけどさっ")},
        {caption("mSayounara"), s(u"■ソフトの終了■　また今度あいましょ")},
        {caption("mToziru"), s(u"めにゅーを閉じます")},
        {caption("mSyuuryousuru"), s(u"はやばや終了！")},
        {caption("mYappari"), s(u"やっぱりやめて、もう一度（笑）")},
        {caption("mKyuuzitu"), s(u"▲作者ホームページ見ます？")},
        {talk2Caption("mKyounohiduke"), s(u"今日の日付わすれてしまった　はうはう（汗）")},
        {talk2Caption("mImahananzi"), s(u"アー　Ｗｈａｔ　ｔｉｍｅ　ｉｓ　ｉｔ　ｎｏｗ？　")},
        {talk2Caption("mSkdltottemorau"), s(u"わお　ぐっとタイミング☆気が効くねっ！！")},
        {talk2Caption("mBetuniiiyo"), s(u"今はいいよっ　また教えてね～")},
    };
    for (const auto& [shown, wanted] : expected)
        EXPECT_EQ(shown, wanted);
    const core::Globals& g = core::globals(app());
    EXPECT_EQ(g.YaaCaption, caption("mYaa"));
    EXPECT_EQ(g.AnosaaCaption, caption("mAnosaa"));
    EXPECT_EQ(g.MiruneCaption, caption("mMirune"));
    EXPECT_EQ(mode(), 1);
}

// The cases run in order in one fixture, so each click follows the previous one; the Wednesday
// midnight row still expects Tuesday's home-page wording.
TEST_F(Captions, TheGreetingFollowsTheHourAndTheHomePageItemTheWeekday) {
    // One run, click after click: from Tuesday into Wednesday the home-page item keeps
    // Tuesday's wording.
    struct Case {
        QDateTime at;
        const char16_t* yaa;
        const char16_t* kyuuzitu;
    };
    const QDate tue1(2026, 12, 1);
    const Case cases[] = {
        {QDateTime(tue1, QTime(3, 59)), u"グッド　イブニング　お嬢さん（＾＾；", u"必殺作者ホームページーー！"},
        {QDateTime(tue1, QTime(4, 0)), u"あ、先に起きていたんだ！", u"必殺作者ホームページーー！"},
        {QDateTime(tue1, QTime(11, 59)), u"あ、先に起きていたんだ！", u"必殺作者ホームページーー！"},
        {QDateTime(tue1, QTime(12, 0)), u"こんにちわ　元気～？", u"必殺作者ホームページーー！"},
        {QDateTime(tue1, QTime(17, 59)), u"こんにちわ　元気～？", u"必殺作者ホームページーー！"},
        {QDateTime(tue1, QTime(18, 0)), u"グッド　イブニング　お嬢さん（＾＾；", u"必殺作者ホームページーー！"},
        {QDateTime(QDate(2026, 12, 2), QTime(0, 0)), u"こんばんは～", u"必殺作者ホームページーー！"},
        {QDateTime(QDate(2026, 12, 6), QTime(10, 0)), u"あ、みるねちゃんの方が早起きだね！", u"作者ホームページ！！"},
        {QDateTime(QDate(2026, 12, 7), QTime(13, 0)), u"こんにちわ", u"ＨＰ＜みるねちゃんの休日＞が呼んでいる"},
        {QDateTime(QDate(2027, 1, 31), QTime(20, 0)), u"こんばんわぁ！！　お、やってるね！", u"作者ホームページ案内"},
    };
    for (const Case& c : cases) {
        clickAt(c.at);
        // The case time goes into the failure message, so a failing row shows which case broke.
        EXPECT_EQ(caption("mYaa"), s(c.yaa)) << c.at.toString().toStdString();
        EXPECT_EQ(caption("mKyuuzitu"), s(c.kyuuzitu)) << c.at.toString().toStdString();
    }
}

TEST_F(Captions, AClickWhileSheTalksBringsTopicWordsAndTheTimeOutBringsTheDayBack) {
    studyWords({s(u"猫"), s(u"犬"), s(u"月")});
    const QString greeting = caption("mYaa");
    // Each item draws a side (6 and 7 the collected words), then the word.
    app().random().script({6, 0, 7, 2, 6, 1});
    click();
    EXPECT_EQ(caption("mYaa"), s(u"猫"));
    EXPECT_EQ(caption("mAnosaa"), s(u"月"));
    EXPECT_EQ(caption("mMirune"), s(u"犬"));
    // Zero left shows that the click took exactly the six scripted draws.
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(core::globals(app()).YaaCaption, greeting); // the day's greeting is still known

    // After the time-out the mode is back at 0, so the next click restores the greeting instead of
    // drawing topics.
    advance(9000); // her line times out
    EXPECT_EQ(mode(), 0);
    click();
    EXPECT_EQ(caption("mYaa"), greeting);
    EXPECT_EQ(caption("mAnosaa"), s(u"もしもし"));
    EXPECT_EQ(mode(), 1);
}

TEST_F(Captions, AnEmptyTopicPickKeepsTheCaptionAndASingleStudyWordCanBePicked) {
    struct Case {
        QStringList words;
        std::initializer_list<int> draws;
        bool yaaPicked, anosaaPicked, mirunePicked;
    };
    // Draws 0 to 5 go to the dictionary, which has no entries; 6 and 7 to the collected words.
    const Case cases[] = {
        {{}, {6, 0, 7}, false, false, false},
        {{s(u"猫")}, {6, 0, 0, 7, 0}, true, false, true},
    };
    // Empty list: 6 and 7 find no collected word and 0 finds no dictionary entry, so no word is
    // drawn and all three captions stay. One word: 6,0 puts 猫 on mYaa, 0 skips mAnosaa, and 7,0
    // puts 猫 on mMirune.
    for (const Case& c : cases) {
        // This click resets the wording and leaves mode 1, so the click after it draws topics.
        clickAt(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); // the day's wording first
        const QString yaa = caption("mYaa"), anosaa = caption("mAnosaa"), mirune = caption("mMirune");
        studyWords(c.words);
        app().random().script(c.draws);
        click();
        EXPECT_EQ(caption("mYaa"), c.yaaPicked ? s(u"猫") : yaa);
        EXPECT_EQ(caption("mAnosaa"), c.anosaaPicked ? s(u"猫") : anosaa);
        EXPECT_EQ(caption("mMirune"), c.mirunePicked ? s(u"猫") : mirune);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
    }
}

TEST_F(Captions, AnAnsweredTopicAsksForALinkedWordAndOnlyTheTopicRefreshClearsTheFlags) {
    studyWords({s(u"猫"), s(u"犬")});
    auto& answered = dialogue::topicAnswered(app());
    answered.YaaTopicAnswered = 1;
    clickAt(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    EXPECT_EQ(answered.YaaTopicAnswered, 1); // the day's wording leaves the flags alone

    answered.AnosaaTopicAnswered = 1;
    // No such entry: it has no linked topics, so any topic word stands in for them.
    chatbot::chatBotState(app()).DicFoundIndex = 3;
    // Pairs 6,1 / 6,0 / 6,1 give 犬, 猫, 犬, because index 3 is not an entry and the draw falls back
    // to the topic words.
    app().random().script({6, 1, 6, 0, 6, 1});
    click();
    EXPECT_EQ(caption("mYaa"), s(u"犬"));
    EXPECT_EQ(caption("mAnosaa"), s(u"猫"));
    EXPECT_EQ(caption("mMirune"), s(u"犬"));
    EXPECT_EQ(app().random().scriptedLeft(), 0);
    // The topic click clears all three flags, including MiruneTopicAnswered, which this test never
    // set.
    EXPECT_EQ(answered.YaaTopicAnswered, 0);
    EXPECT_EQ(answered.AnosaaTopicAnswered, 0);
    EXPECT_EQ(answered.MiruneTopicAnswered, 0);
}

TEST_F(Captions, TheLearningItemCountsTheStudyWordsInMemoryOnEveryClick) {
    const std::pair<QStringList, const char16_t*> cases[] = {
        {{}, u"会話の学習　(予習中データ　0)"},
        {{s(u"猫")}, u"会話の学習　(予習中データ　1)"},
        {{s(u"猫"), s(u"犬"), s(u"月")}, u"会話の学習　(予習中データ　3)"},
    };
    for (const auto& [words, wanted] : cases) {
        for (qint16 m : {0, 1}) {
            studyWords(words); // collected but never written to a file
            mode() = m;
            // Only mode 1 takes topic draws, so only that pass gets a script.
            if (m == 1) app().random().script({0, 0, 0, 0, 0, 0});
            click();
            EXPECT_EQ(caption("mMunekyun"), s(wanted)) << words.size() << " words, mode " << m;
        }
    }
}

TEST_F(Captions, AnyOtherModeWritesTheDaysWordingAndLeavesTheModeAlone) {
    studyWords({s(u"猫")});
    app().random().script({6, 0, 6, 0, 6, 0});
    click();
    ASSERT_EQ(caption("mYaa"), s(u"猫"));
    mode() = 5;
    // A direct call with a mode other than 0 or 1 still writes the day's wording, but it does not
    // touch the mode.
    dialogue::VaryPopupCaptions(app(), mode());
    EXPECT_EQ(caption("mYaa"), s(u"おはようございます　今日も宜しくね"));
    EXPECT_EQ(mode(), 5);
}

TEST_F(Captions, ATopicWordWithAnAmpersandIsShownAsWritten) {
    // The word ends in a 0x07 character, which the menu later does not show.
    const QString word = QStringLiteral("R&B") + QChar(0x07);
    studyWords({word});
    app().random().script({6, 0, 0, 0, 0, 0});
    click();
    EXPECT_EQ(caption("mYaa"), word); // the caption keeps the word as it came

    // The real menu: read what it shows while it is open, then close it.
    QStringList shown;
    // Queued so it runs from the event loop while the menu is open. Closing the menu is what lets
    // popup return.
    QMetaObject::invokeMethod(
        qApp,
        [&shown] {
            // If no popup is active, shown stays empty and the assertion below stops the test.
            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : open->actions())
                    shown << a->iconText();
                open->close();
            }
        },
        Qt::QueuedConnection);
    platform::QtPopups(app().timers())
        .popup(V().menu(QStringLiteral("mOhanasi")), V().widget(), QPoint(0, 0), platform::PopupAlign::Left);
    ASSERT_FALSE(shown.isEmpty());
    // The first action shows the plain text, with the ampersand kept and the trailing character
    // gone.
    EXPECT_EQ(shown.front(), QStringLiteral("R&B"));
    EXPECT_EQ(shown.at(1), caption("mAnosaa"));
}

} // namespace
