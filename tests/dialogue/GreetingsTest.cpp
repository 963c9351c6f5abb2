/*
 * Checks how she answers the three talk items mYaa, mAnosaa and mMirune: greetings by hour,
 * answers while she reads or moves, and study-word topics looked up in the chat dictionary.
 * Greetings names the user たろう君, and quiet() resets the balloons, popup kind, DousaFrag and
 * recorded sounds so that every table row starts alike. Topics adds a two-entry dictionary and
 * three study words; pickTopic queues the caption draws before the answer's draws. Each row queues
 * random draws in the order the code uses them, then checks the balloon, face timer, voices, popup
 * kind and chat log. The last test checks that greeting-band lines read cleanly when no name is
 * spliced in.
 */
#include "Dialogue.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "dialogue/main/GreetingTable.h"
#include "dialogue/main/PopupCaptions.h"
#include "mascot/ClickRouting.h"
#include "stage/VoicedLine.h"

#include <QFile>

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }
// Builds the player name the sound log records for a voice, e.g. voice(10) gives "MMControl2(10)",
// as the Yes answer in the name-entry tests also expects.
QString voice(int k) { return QStringLiteral("MMControl2(%1)").arg(k); }
// Voice numbers passed to voice() in the expected-voice lists.
constexpr int Konnichiwa = 2, Omatase = 9, Hai = 10;

class Greetings : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
    }
    // A fresh moment: nothing moves, nothing is said, the next click opens the talk menu.
    void quiet() {
        stopAnimations();
        V().Message->clear();
        V().Messageft->clear();
        V().Popupnosyurui = 0;
        T().DousaFrag = 0;
        sound->clear();
    }
    // Returned by reference so that tests can assign it. Greeting rows use 0, and pickTopic uses
    // 1, where the items carry study words.
    qint16& mode() { return core::globals(app()).PopupCaptionMode; }
    // The item's caption as it reads now; the log records it as the user's line, before her reply.
    QString caption(const QString& item) { return V().menu(item).caption; }
};

TEST_F(Greetings, TheFirstClickOfAConversationGreetsByTheHour) {
    struct Case {
        const char* item;
        int hour;
        std::vector<int> draws; // r, then the set where the item has sets
        QString line;
        platform::Timer* face;
        QStringList voices;
        // kind and topic are the expected Popupnosyurui and FollowUpTopic after the answer.
        int kind, topic;
    };
    // clang-format off
    const Case cases[] = {
        {"mYaa", 10, {5, 0}, s(u"はーい！ たろう君今日の天気はどうでしたか？"), &V().Nikottosuru, {voice(Hai)}, 54, 10},
        {"mYaa", 14, {2, 2}, s(u"こんにちは　たろう君　今日はどんなことがありました？"), &V().Syaberi1, {voice(Konnichiwa)}, 56, 10},
        {"mYaa", 9, {5, 2}, s(u"あれ？　さっきも挨拶しませんでした？・・・"), &V().Syaberi1, {}, 0, 10},
        {"mYaa", 4, {10, 2}, s(u"どうしたんですか？眠れませんか？ たろう君"), &V().Syaberi1, {}, 107, 10},
        {"mYaa", 5, {11, 1}, s(u"今日の予定は決まりました？ たろう君"), &V().Kamiwokakiageru, {}, 108, 10},
        {"mAnosaa", 11, {10, 0}, s(u"ふふふ・・・今日の朝食は何でした？？ たろう君"), &V().Nikottosuru, {}, 109, 10},
        {"mAnosaa", 12, {10, 1}, s(u"そういえば、昼食は何か食べたんですか？ たろう君"), &V().Kamiwokakiageru, {}, 113, 10},
        {"mAnosaa", 16, {11, 0}, s(u"今日はどんな事ありました？ 　聞きたいな・・・たろう君"), &V().Nikottosuru, {}, 116, 10},
        {"mAnosaa", 20, {2, 1}, s(u"もしかしてもしかすると、運気を上げるオマジナイしてほしいんですか？"), &V().Kamiwokakiageru, {}, 63, 15},
        {"mMirune", 17, {6}, s(u"今日はどんな事ありました？ 　聞きたいな・・・ たろう君"), &V().Nikottosuru, {}, 116, 10},
        {"mMirune", 23, {8}, s(u"あーーっと、そういえば、夕食は何か食べたんですか？ たろう君"), &V().Nikottosuru, {}, 118, 10},
        {"mMirune", 0, {7}, s(u"どうしたんですか？眠れませんか？ たろう君"), &V().Nikottosuru, {}, 107, 10},
        {"mMirune", 13, {1}, s(u"・・・こんにちは！今日は面白い番組やってました？"), &V().Nikottosuru, {voice(Konnichiwa)}, 52, 10},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        SCOPED_TRACE(testing::Message() << c.item << " at " << c.hour << " r=" << c.draws.front());
        quiet();
        // Both are preset so each row shows what the answer does to them: every row but the 20:00
        // mAnosaa one keeps topic 10 (that one gives 15), and PlanDodgeCount always ends at 0.
        V().FollowUpTopic = 10;
        core::globals(app()).PlanDodgeCount = 3;
        // Her last line has timed out, so the click brings the day's greetings.
        clock->setNow(QDateTime(QDate(2026, 12, 12), QTime(c.hour, 30)));
        mode() = 0;
        // Draws are queued in row order, e.g. mYaa at 14:30 with {2, 2} gives the こんにちは line,
        // Syaberi1, the Konnichiwa voice and kind 56.
        for (int d : c.draws)
            app().random().script({d});
        answerOnHer(QStringLiteral("mOhanasi"), item);
        // No draw left over proves the answer used exactly as many draws as the row lists.
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Messageft->text(), c.line);
        EXPECT_TRUE(c.face->enabled());
        EXPECT_EQ(voicesPlayed(), c.voices);
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(V().FollowUpTopic, c.topic);
        EXPECT_EQ(lastSaid(2), (QStringList{caption(item), c.line}));
        // Every greeting leaves KaiwaCount at 8.
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(core::globals(app()).PlanDodgeCount, 0);
        EXPECT_EQ(T().DousaFrag, 0);
    }
}

TEST_F(Greetings, WhileSheMovesAGreetingIsOnlyLogged) {
    V().Message->setText(QStringLiteral("（さっきの言葉）"));
    V().Popupnosyurui = 0;
    // With Warai running she counts as moving. The click then logs the caption next to the old
    // balloon text and starts no face, voice or popup kind.
    V().Warai.setEnabled(true);
    mode() = 0;
    answerOnHer(QStringLiteral("mOhanasi"), QStringLiteral("mYaa"));
    EXPECT_EQ(V().Message->text(), QStringLiteral("（さっきの言葉）"));
    EXPECT_FALSE(V().Nikottosuru.enabled() || V().Kamiwokakiageru.enabled() || V().Syaberi1.enabled());
    EXPECT_TRUE(voicesPlayed().isEmpty());
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(lastSaid(2), (QStringList{caption(QStringLiteral("mYaa")), QStringLiteral("（さっきの言葉）")}));
    EXPECT_EQ(T().DousaFrag, 0);
}

TEST_F(Greetings, CalledWhileReadingSheClosesTheBookFirst) {
    struct Case {
        const char* item;
        int draw;
        QString line;
        QStringList voices;
    };
    const Case cases[] = {
        {"mYaa", 1, s(u"・・・ちょっと待って下さいね"), {voice(Hai)}},
        {"mMirune", 1, s(u"・・・ちょっと待って下さいね"), {}},
        {"mAnosaa", 2, s(u"あ　ごめんなさい　呼びました？たろう君 "), {}},
        {"mAnosaa", 4, s(u"あ　すいません　おまたせしましたっ！"), {voice(Omatase)}},
        {"mYaa", 5, s(u"何か御用ですか？たろう君"), {}},
        {"mMirune", 5, s(u"何か御用ですか？たろう君"), {voice(Hai)}},
    };
    for (const Case& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        SCOPED_TRACE(testing::Message() << c.item << " r=" << c.draw);
        quiet();
        V().Khonwoyomu.setEnabled(true);
        // All three topic flags are set so the test can show that the book path leaves
        // YaaTopicAnswered untouched.
        dialogue::topicAnswered(app()) = {1, 1, 1};
        core::globals(app()).PlanDodgeCount = 2;
        app().random().script({c.draw});
        // Here the click goes to the balloon, not to her. One draw picks both the line and the
        // voice: e.g. mAnosaa with 4 gives the おまたせ line and the Omatase voice.
        answerOnBalloon(QStringLiteral("mOhanasi"), item);
        // Honwotoziru starts instead of any of the three talking faces.
        EXPECT_TRUE(V().Honwotoziru.enabled());
        EXPECT_FALSE(V().Nikottosuru.enabled() || V().Kamiwokakiageru.enabled() || V().Syaberi1.enabled());
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(voicesPlayed(), c.voices);
        EXPECT_EQ(lastSaid(2), (QStringList{caption(item), c.line}));
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(T().HonyomuDousaFrag, 0);
        EXPECT_EQ(dialogue::topicAnswered(app()).YaaTopicAnswered, 1);
        EXPECT_EQ(core::globals(app()).PlanDodgeCount, 0);
    }
    // Three seconds later Khonwoyomu has stopped, after the last row only.
    advance(3000);
    EXPECT_FALSE(V().Khonwoyomu.enabled()); // the book is shut
}

class Topics : public Greetings {
protected:
    void SetUp() override {
        Greetings::SetUp();
        chatbot::DicEntry cat;
        // The cat entry has two replies, a linked word 犬, an anime and a voice. The homework entry
        // has only its second reply, so it cannot be answered from the dictionary.
        cat.input = QStringLiteral("猫");
        cat.output[0] = QStringLiteral("猫ちゃん大好きです！");
        cat.output[1] = QStringLiteral("にゃーん");
        cat.list[0] = QStringLiteral("犬");
        cat.anime = QStringLiteral("actWarau");
        cat.voice = QStringLiteral("voiceHai");
        chatbot::DicEntry homework;
        homework.input = QStringLiteral("宿題");
        homework.output[1] = QStringLiteral("二つ目だけでは答えません");
        // ASSERT stops the test before any case runs against a missing dictionary.
        ASSERT_TRUE(core::writeTextFileAtomically(
            file(QStringLiteral("Dic.vlm")), chatbot::Dictionary::format(cat) + chatbot::Dictionary::format(homework)));
        auto& bot = chatbot::chatBotState(app());
        bot.studyWords = QStringList{QStringLiteral("猫"), QStringLiteral("宿題"), QStringLiteral("ふわふわ")};
        bot.StudyWordsLast = 2;
    }
    // A click while she still talks gives each item a study word, "猫", "宿題" and
    // "ふわふわ"; the user picks one, and the answer draws `draws`.
    void pickTopic(const QString& item, const std::vector<int>& draws) {
        mode() = 1;
        // One draw pair per item, giving 猫, 宿題 and ふわふわ to mYaa, mAnosaa and mMirune in turn; the
        // rows rely on that mapping.
        app().random().script({6, 0, 6, 1, 6, 2});
        for (int d : draws)
            app().random().script({d});
        answerOnHer(QStringLiteral("mOhanasi"), item);
    }
};

TEST_F(Topics, ATopicWordIsAnsweredFromTheDictionaryOrSheAsksToBeTaughtIt) {
    struct Case {
        const char* what;
        const char* item;
        bool busy;
        std::vector<int> draws; // after the captions: which reply, or which line for an unknown word
        QString line;           // empty: the balloon keeps what it showed
        platform::Timer* face;
        QStringList voices;
        int kind;
        qint16 answered;
        QString toLearn; // empty: she asks nothing
    };
    const QString before = QStringLiteral("（さっきの言葉）");
    // clang-format off
    const Case cases[] = {
        {"a reply of the entry", "mYaa", false, {2}, s(u"にゃーん"), &V().Warai, {voice(Hai)}, 0, 1, {}},
        {"busy: only the flag", "mYaa", true, {0}, {}, nullptr, {}, 0, 1, {}},
        {"an entry without a first reply", "mAnosaa", false, {}, s(u"一度は聞いたことがある言葉なんですが、良く分かりません・・・"), &V().Uruurusuru, {}, 0, 0, s(u"宿題")},
        {"an unknown word", "mMirune", false, {2}, s(u"ああ、理解不能な言葉です・・・オロオロ・・・"), &V().Uruurusuru, {}, 155, 0, s(u"ふわふわ")},
        {"busy: an unknown word", "mMirune", true, {10}, {}, nullptr, {}, 155, 0, s(u"ふわふわ")},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        SCOPED_TRACE(c.what);
        quiet();
        // Flags, the word to learn, Gakusyuukaisi and both balloons are reset so no row inherits
        // the last row's state.
        dialogue::topicAnswered(app()) = {};
        chatbot::chatBotState(app()).WordToLearn.clear();
        T2().Gakusyuukaisi.setEnabled(false);
        V().Message->setText(before);
        V().Messageft->setText(before);
        // A running Ureiwo makes her busy. The answer still sets the flags or the word to learn,
        // but the balloon keeps its text and no face or voice starts.
        if (c.busy) V().Ureiwo.setEnabled(true);
        pickTopic(item, c.draws);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        // In busy rows the expected log pair is the caption with the unchanged text.
        const QString shown = c.line.isEmpty() ? before : c.line;
        EXPECT_EQ(V().Message->text(), shown);
        if (c.face) {
            EXPECT_TRUE(c.face->enabled());
        }
        EXPECT_EQ(voicesPlayed(), c.voices);
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(lastSaid(2), (QStringList{caption(item), shown}));
        const dialogue::TopicAnswered& flags = dialogue::topicAnswered(app());
        // Only the sum is checked, so which item's flag was set does not matter. It is 1 only when
        // a first reply of the entry was said.
        EXPECT_EQ(flags.YaaTopicAnswered + flags.AnosaaTopicAnswered + flags.MiruneTopicAnswered, c.answered);
        EXPECT_EQ(chatbot::chatBotState(app()).WordToLearn, c.toLearn);
        // The learning timer runs exactly when a word is set to learn.
        EXPECT_EQ(T2().Gakusyuukaisi.enabled(), !c.toLearn.isEmpty());
        EXPECT_EQ(core::globals(app()).PlanDodgeCount, 0);
        EXPECT_EQ(T().DousaFrag, 0);
    }
}

TEST_F(Topics, AnAnsweredTopicLeadsToItsLinkedWord) {
    pickTopic(QStringLiteral("mYaa"), {0});
    EXPECT_EQ(V().Message->text(), QStringLiteral("猫ちゃん大好きです！"));
    // The next click while she talks: "やあ！" offers the entry's linked word, the others
    // fresh study words.
    app().random().script({0, 6, 0, 6, 2});
    // The menu is dismissed without a choice, so only the captions it was built with are checked.
    popups->expectDismiss(QStringLiteral("mOhanasi"));
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("mYaa")), QStringLiteral("犬"));
    EXPECT_EQ(caption(QStringLiteral("mAnosaa")), QStringLiteral("猫"));
    EXPECT_EQ(caption(QStringLiteral("mMirune")), QStringLiteral("ふわふわ"));
}

TEST_F(Topics, WithoutADictionaryEveryTopicIsAWordToLearn) {
    // With no dictionary file, even 猫 is unknown: it becomes the word to learn, she starts
    // Uruurusuru and the kind is 155.
    QFile::remove(file(QStringLiteral("Dic.vlm")));
    pickTopic(QStringLiteral("mYaa"), {0});
    EXPECT_EQ(V().Message->text(), s(u"ごめんなさい～　良く分かりません・・・"));
    EXPECT_TRUE(V().Uruurusuru.enabled());
    EXPECT_EQ(chatbot::chatBotState(app()).WordToLearn, QStringLiteral("猫"));
    EXPECT_EQ(V().Popupnosyurui, 155);
}

} // namespace

namespace {

// At the first start there is no name yet: a greeting of ours that names the user must still
// read as a sentence without it, with no doubled pause and no stray "、". The lines she is given
// word for word keep their own spacing.
TEST(GreetingLines, ReadWholeWithoutAName) {
    const QStringList givenWordForWord = {
        QStringLiteral("おはようございまーす　　{name}　今日はどんな日になるのかしら？"),
        QStringLiteral("今日もよろしくね　{name}　今日は何かいいことありました？"),
        QStringLiteral("こんにちは　{name}　どーぞゆっくりしていってくださいね"),
        QStringLiteral("こんばんは！　{name}　今日はどんなことがありました、聞きたいな"),
        QStringLiteral("夜遅くまで大変ですね　{name}　無理しちゃ体に良くないですよ"),
    };
    // Every line of every band is checked, except the listed ones, with the name spliced in as an
    // empty string.
    for (const dialogue::GreetingBand& band : dialogue::greetingBands())
        for (const char16_t* text : band.lines) {
            const QString line = QString::fromUtf16(text);
            if (givenWordForWord.contains(line)) continue;
            const QString shown = stage::spliceName(line, QString());
            SCOPED_TRACE(shown.toStdString());
            // Bans a doubled full-width space, a "、" before a space and a doubled "、".
            EXPECT_FALSE(shown.contains(u"　　"_qs) || shown.contains(u"、　"_qs) || shown.contains(u"、、"_qs));
            EXPECT_FALSE(shown.startsWith(u'、') || shown.startsWith(u'　') || shown.endsWith(u'　'));
        }
}

} // namespace
