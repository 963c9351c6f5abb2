#include "Dialogue.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/main/InputUserDataForm.h"
#include "mascot/ClickRouting.h"
#include "media/MediaLists.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <map>

namespace {

using namespace Qt::StringLiterals;

constexpr const char* Oyasumi = "MMControl2(5)";
constexpr const char* Otukare = "MMControl2(6)";
constexpr const char* Sirimasen = "MMControl2(7)";
constexpr const char* Hai = "MMControl2(10)";
constexpr const char* Wakattawa = "MMControl2(12)";
constexpr const char* Arigatou = "MMControl2(13)";
constexpr const char* Mou = "MMControl2(17)";
constexpr const char* Aha = "MMControl2(21)";
constexpr const char* Kusukusu = "MMControl2(22)";
constexpr const char* Ahaha = "MMControl2(23)";
constexpr const char* Gaan = "MMControl2(24)";

// The kind that offers each menu of Talk.
int kindOf(const QString& menu) {
    if (menu == u"omHenzi"_s) return 59;
    return menu.mid(4).toInt() + 100;
}

// The user's answer from a Talk menu and what she says to it.
struct Answer {
    const char* menu;
    const char* item;
    std::initializer_list<int> draws;
    QString line;
    platform::Timer* face;
    const char* voice; // nullptr: none
    int kind;
};

class TalkMenus : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        setUserName(u"たろう"_s, u"君"_s);
    }
    QString caption(const char* item) { return T().menus[QString::fromLatin1(item)].caption; }
    void pick(const char* item) { T().menus[QString::fromLatin1(item)].click(); }

    // Her question is shown and offers the menu. The click's caption refresh draws nothing
    // (its topic words are drawn only on the clicks after).
    void question(const char* menu) {
        const QString m = QString::fromLatin1(menu);
        core::globals(app()).PopupCaptionMode = 0;
        V().Message->setText(u"（問いかけ）"_s);
        V().Messageft->setText(V().Message->text());
        if (m == u"Talk20"_s) {
            mood() = 50;
        } else {
            mood() = 900;
            V().Popupnosyurui = static_cast<qint16>(kindOf(m));
        }
    }
    // The user clicks her and answers from the menu her question offers.
    void answer(const char* menu, const char* item, std::initializer_list<int> draws = {}) {
        const QString m = QString::fromLatin1(menu);
        question(menu);
        app().random().script(draws);
        answerOnHer(m, QString::fromLatin1(item));
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(popups->pending(), 0);
    }

    void expectAnswered(std::initializer_list<Answer> answers) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(testing::Message() << a.item << " " << a.line.toStdString());
            stopAnimations();
            sound->clear();
            answer(a.menu, a.item, a.draws);
            EXPECT_EQ(V().Message->text(), a.line);
            EXPECT_EQ(lastSaid(2), (QStringList{caption(a.item), a.line}));
            EXPECT_TRUE(a.face->enabled());
            EXPECT_EQ(voicesPlayed(), a.voice ? QStringList{QString::fromLatin1(a.voice)} : QStringList{});
            EXPECT_EQ(V().Popupnosyurui, a.kind);
            EXPECT_EQ(T().DousaFrag, 0);
        }
    }
};

TEST_F(TalkMenus, LooksAndTheBook) {
    // clang-format off
    expectAnswered({
        {"Talk1", "mKawaiikami", {3}, u"みるねちゃんの機嫌が１ポイント上昇しました  なーんてね！！"_s, &V().Warai, nullptr, 0},
        {"Talk1", "mKawaiikami", {4}, u"へへへ・・・なーんかたくらんでないですか？たろう君"_s, &T().Nikottosuru2, nullptr, 0},
        {"Talk1", "mHennakami", {2}, u"うわーーーん・・・ひどいですーー（泣）"_s, &T().Gaantosuru, Gaan, 111},
        {"Talk1", "mHennakami", {8}, u"たろう君それは・・・禁句です・・・ってば"_s, &T().Metenninaru, nullptr, 111},
        {"Talk1", "mHennakami", {9}, u"アホ、アホって・・・アホって言う方がアホなんですよーだ！"_s, &T().Punpunsuru, nullptr, 111},
        {"Talk4", "mKyounodekigoto", {2}, u"本を読んでいたら、なかなか良い事が書いてあったんです"_s, &V().Nikottosuru, nullptr, 106},
        {"Talk6", "mDonnakoto", {8}, u"あなたを必要とする人を捜しなさい・・・ですって　たろう君"_s, &T().Nikottosuru2, nullptr, 0},
        {"Talk6", "mDonnakoto", {7}, u"急がば回れ・・・でも回りすぎると迷子になる・・・ですって"_s, &V().Uruurusuru, nullptr, 0},
        {"Talk6", "mKyouminai", {0}, u"がーん・・・そんなぁ、せっかくいいお話なのに"_s, &T().Gaantosuru, Gaan, 0},
        {"Talk6", "mKyouminai", {4}, u"えーそんな事言わずに聞いてくださいよたろう君"_s, &T().Nikottosuru2, nullptr, 106},
        {"Talk6", "mKyouminai", {5}, u"えっ？何か言いました？"_s, &V().Nikottosuru, nullptr, 106},
    });
    // clang-format on
}

TEST_F(TalkMenus, StayingUpAndPlans) {
    // clang-format off
    expectAnswered({
        {"Talk7", "mBenkyoutyuu", {1}, u"お疲れ様！"_s, &V().Syaberi1, Otukare, 0},
        {"Talk7", "mZangyoutyuu", {0}, u"えーっ、こんな時間まで！？　大変なんですね・・・"_s, &T().Gaantosuru, nullptr, 0},
        {"Talk7", "mFuminsyou", {0}, u"そうですか・・・じゃあ、ひつじさん数えてあげるね・・・"_s, &T().Nikottosuru2, nullptr, 119},
        {"Talk7", "mFuminsyou", {2}, u"じゃあ、ぐっすり眠れるおまじない、してあげますね・・・"_s, &T().Metenninaru, nullptr, 119},
        {"Talk7", "mMazyan", {1}, u"それは・・・夜遅くまでお疲れ様です"_s, &V().Syaberi1, Otukare, 0},
        {"Talk7", "mDokusyo", {1}, u"きりのいい所で寝て下さいね　おやすみなさい・・・"_s, &T().Metenninaru, Oyasumi, 0},
        {"Talk8", "mGakkou", {0}, u"いってらっしゃーーい"_s, &T().Nikottosuru2, nullptr, 0},
        {"Talk8", "mDeto", {0}, u"・・・え？　デ、デート・・・？　うそ・・・"_s, &T().Metenninaru, nullptr, 0},
        {"Talk8", "mIe", {1}, u"くすくす、じゃあ、いっしょにいましょーよ"_s, &V().Nikottosuru, Aha, 0},
        {"Talk8", "mKorekaraneru", {2}, u"そんな不規則な生活してたら、体こわしちゃいますよ"_s, &V().Syaberi1, nullptr, 0},
    });
    // clang-format on
}

TEST_F(TalkMenus, SleepGoodNightAndTheName) {
    // clang-format off
    expectAnswered({
        {"Talk19", "mZZZ", {1}, u"おやすみなさい・・・"_s, &V().Syaberi1, Oyasumi, 0},
        {"Talk19", "mZZZ", {2}, u"あれ？・・・くすっ、もう寝ちゃったみたいですね"_s, &T().Metenninaru, nullptr, 0},
        {"Talk21", "mOyasumi", {0}, u"お休みなさーーい　たろう君"_s, &V().Nikottosuru, nullptr, 0},
        {"Talk21", "mOyasumi", {2}, u"それじゃあ、Ｇｏｏｄ　Ｎｉｇｈｔ！！"_s, &T().Nikottosuru2, nullptr, 0},
        {"Talk21", "mOyasumi", {1}, u"明日の準備、忘れないでね・・・"_s, &V().Syaberi1, nullptr, 0},
        {"Talk21", "mMadanenaide", {0}, u"くすくす、分かったわ　　たろう君"_s, &V().Nikottosuru, nullptr, 0},
        {"Talk21", "mMadanenaide", {1}, u"くすくす　いいですよ！　こうなったら、私も頑張って付き合います"_s, &V().Warai, nullptr, 0},
        {"omHenzi", "omYes", {1}, u"くすくす　分かりました・・・忘れないようにしますねたろう君！！"_s, &V().Nikottosuru, Kusukusu, 0},
        {"Talk20", "mGomenne", {5}, u"知りませんっ！（・・・ちょっとだけなら、許してあげてもいいかな）"_s, &T().Punpunsuru, Sirimasen, 0},
        {"Talk20", "mNandeokoruno", {1}, u"だって・・・"_s, &T().Metenninaru, Mou, 0},
        {"omHenzi", "omYes", {4}, u"了解！・・・これからもよろしくね！"_s, &V().Nikottosuru, Wakattawa, 0},
    });
    // clang-format on
}

TEST_F(TalkMenus, TheSetMealAndTheGoodNightsStayLonger) {
    for (const char* item : {"mOyasumi", "mMadanenaide"}) {
        SCOPED_TRACE(item);
        stopAnimations();
        answer("Talk21", item, {0});
        EXPECT_EQ(V().KaiwaCount, 5);
        EXPECT_EQ(V().KaiwaOffCount, 8);
    }
    stopAnimations();
    answer("Talk7", "mNetakunai", {0});
    EXPECT_EQ(V().KaiwaCount, 4);
    EXPECT_EQ(V().KaiwaOffCount, 7);
}

// Her condition of the day, not a draw, picks how she says she is.
TEST_F(TalkMenus, HowSheIsFollowsHerConditionOfTheDay) {
    const std::pair<int, QString> cases[] = {
        {0, u"今日は・・・もーーう、絶好調ーーーっ！"_s},
        {3, u"今日は・・・・・・・・・普通かな？"_s},
        {4, u"今日は・・・あんまり良くないの････たろう君"_s},
        {5, u"今日は・・・最悪かな･･･ちょっと風邪引いてるみたい・・・"_s},
    };
    for (const auto& [condition, line] : cases) {
        SCOPED_TRACE(condition);
        V().MirunenoTyousi = static_cast<qint16>(condition);
        for (int twice = 0; twice < 2; ++twice) {
            stopAnimations();
            answer("Talk1", "mImanotyousi");
            EXPECT_EQ(V().Message->text(), line);
            EXPECT_EQ(V().Popupnosyurui, 0);
        }
    }
}

// While she is busy a choice changes nothing but how long the shown line stays: the story and
// the offer stay, so the user can choose again.
TEST_F(TalkMenus, ABusyChoiceChangesOnlyTheCounters) {
    const std::pair<const char*, const char*> items[] = {
        {"Talk1", "mKawaiikami"}, {"Talk1", "mHennakami"}, {"Talk5", "mHee"}, {"Talk7", "mBenkyoutyuu"}};
    for (const auto& [menu, item] : items) {
        SCOPED_TRACE(item);
        T().MesRes = 17;
        const int logged = chatLines().size();
        const qint16 moodBefore = mood();
        question(menu);
        V().Coffireru.setEnabled(true);
        V().KaiwaCount = 1;
        pick(item);
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_EQ(V().Message->text(), u"（問いかけ）"_s);
        EXPECT_EQ(V().Popupnosyurui, kindOf(QString::fromLatin1(menu)));
        EXPECT_EQ(T().MesRes, 17);
        EXPECT_EQ(chatLines().size(), logged);
        EXPECT_EQ(mood(), moodBefore);
        EXPECT_EQ(V().KaiwaCount, 4);
        EXPECT_EQ(V().KaiwaOffCount, 7);
    }
}

// Each opener of her day or her plans leaves its story; the listening noises tell it step by
// step, whichever of the two the user picks, until the last step ends it.
TEST_F(TalkMenus, EveryStoryRunsFromItsOpenerToItsEnd) {
    struct Walk {
        const char* opener;
        int draw;
        std::vector<int> stories; // MesRes after the opener and after each step but the last
        QString last;             // the last line, where it is quoted exactly
    };
    const Walk walks[] = {
        {"mKyounodekigoto", 0, {17, 22}, {}},
        {"mKyounodekigoto", 1, {18, 19}, u"でも、カルシウムだと思って全部食べちゃいました（笑）"_s},
        {"mKyounodekigoto", 3, {24}, {}},
        {"mKyounodekigoto", 4, {25}, u"ふふふ・・・たこ焼き食べます？たろう君"_s},
        {"mKorekara", 0, {26}, {}},
        {"mKorekara", 1, {27}, {}},
        {"mKorekara",
         2,
         {28},
         u"でも、人気があって人がたくさん入ったからといって面白い・・・とは限らないのね・・・たろう君"_s},
        {"mKorekara", 3, {29}, {}},
        {"mKorekara", 4, {30}, u"ふふふ・・・今日前半見て、明日後半を見よっと・・・ああ贅沢よねーたろう君"_s},
        {"mKorekara", 5, {31}, u"今日は夜更かししちゃおっと！・・・・いっしょに見ましょうか　たろう君"_s},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(testing::Message() << w.opener << " " << w.draw);
        stopAnimations();
        answer("Talk4", w.opener, {w.draw});
        QStringList said{V().Message->text()};
        for (size_t step = 0; step < w.stories.size(); ++step) {
            EXPECT_EQ(T().MesRes, w.stories[step]);
            ASSERT_EQ(V().Popupnosyurui, 105);
            stopAnimations();
            const char* noise = step % 2 ? "mFuun1" : "mHee";
            core::globals(app()).PopupCaptionMode = 0;
            popups->expect(u"Talk5"_s, QString::fromLatin1(noise));
            mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
            EXPECT_FALSE(said.contains(V().Message->text()));
            said << V().Message->text();
            EXPECT_EQ(lastSaid(2), (QStringList{caption(noise), said.back()}));
        }
        EXPECT_EQ(T().MesRes, 0);
        EXPECT_EQ(V().Popupnosyurui, 0);
        if (!w.last.isEmpty()) {
            EXPECT_EQ(said.back(), w.last);
        }
    }
}

// With no story running (a right click dropped it) a listening noise gets no line of hers:
// only the user's word is logged, the balloon stays as it is and the offer ends.
TEST_F(TalkMenus, AListeningNoiseWithoutAStoryLogsOnlyTheUsersWord) {
    V().Message->setText(u"そしたら、そのすずめがじーっとこっちを見てて・・・目が合っちゃったの"_s);
    V().Messageft->setText(u"（前の行）"_s);
    V().Popupnosyurui = 105;
    T().MesRes = 0;
    const QStringList before = chatLines();
    const qint16 moodBefore = mood();
    pick("mFuun1");
    EXPECT_EQ(V().Message->text(), u"そしたら、そのすずめがじーっとこっちを見てて・・・目が合っちゃったの"_s);
    EXPECT_EQ(V().Messageft->text(), u"（前の行）"_s);
    ASSERT_EQ(chatLines().size(), before.size() + 1);
    EXPECT_TRUE(chatLines().back().endsWith(u"＜たろう＞ふーん・・・"_s));
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(T().MesRes, 0);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_EQ(mood(), moodBefore + 10);
}

// Each accepted "・・・" counts one sheep; a few counts have a line of their own, the others
// say the number in plain digits.
TEST_F(TalkMenus, SheepAreCountedFromOneWithSpecialLinesAtSomeCounts) {
    EXPECT_EQ(T().Zzz, 1); // every start counts from one
    const auto count = [this] {
        stopAnimations();
        sound->clear();
        answer("Talk19", "mTenten2");
        EXPECT_EQ(lastSaid(2).front(), u"・・・"_s);
        return V().Message->text();
    };
    QStringList heard;
    for (int i = 0; i < 10; ++i)
        heard << count();
    EXPECT_EQ(heard,
              (QStringList{u"ひつじが 1匹・・・"_s, u"ひつじが 2匹・・・"_s, u"ひつじが 3匹・・・"_s,
                           u"ひつじが 4匹・・・"_s, u"・・・・ふいーーー  ひつじが５匹"_s, u"ひつじが 6匹・・・"_s,
                           u"ひつじが 7匹・・・"_s, u"ひつじが 8匹・・・"_s, u"ひつじが 9匹・・・"_s,
                           u"ひつじが１０匹・・・　くすくす、本当に不眠症みたいですね"_s}));
    EXPECT_EQ(voicesPlayed(), QStringList{QString::fromLatin1(Aha)});
    EXPECT_TRUE(V().Syaberi1.enabled());
    EXPECT_EQ(T().Zzz, 11);
    EXPECT_EQ(V().Popupnosyurui, 119);

    T().Zzz = 60;
    EXPECT_EQ(count(), u"ひつじが６０匹　まだまだ・・・"_s);
    EXPECT_EQ(count(), u"ひつじが６１匹　ふえーーまだ続くの？・・・"_s);
    EXPECT_TRUE(T().Gaantosuru.enabled());
    EXPECT_EQ(count(), u"ひつじが 62匹・・・"_s);
    T().Zzz = 117;
    EXPECT_EQ(count(), u"ひつじが１１７匹　無理しないでね・・・"_s);
    EXPECT_TRUE(V().Ureiwo.enabled());
}

TEST_F(TalkMenus, AtAThousandSheepSheGivesUpAndTheNextCountingStartsFromZero) {
    T().Zzz = 999;
    answer("Talk19", "mTenten2");
    EXPECT_EQ(V().Message->text(), u"ひつじが 999匹・・・"_s);
    stopAnimations();
    answer("Talk19", "mTenten2");
    EXPECT_EQ(V().Message->text(), u"ひつじが１０００匹　・・・・ふえ・・・ここまで来たかたはメールしてね！"_s);
    EXPECT_TRUE(T().Nikottosuru2.enabled());
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_EQ(T().Zzz, 0);
    stopAnimations();
    answer("Talk19", "mTenten2");
    EXPECT_EQ(V().Message->text(), u"ひつじが 0匹・・・"_s);
    EXPECT_EQ(T().Zzz, 1);
}

TEST_F(TalkMenus, FallingAsleepOrABusyCountKeepsTheCount) {
    T().Zzz = 42;
    answer("Talk19", "mZZZ", {0});
    EXPECT_EQ(T().Zzz, 42);
    stopAnimations();
    const int logged = chatLines().size();
    question("Talk19");
    V().Coffireru.setEnabled(true);
    pick("mTenten2");
    EXPECT_EQ(T().Zzz, 42);
    EXPECT_EQ(V().Popupnosyurui, 119);
    EXPECT_EQ(chatLines().size(), logged);
}

// Sorry mends her mood by 50 and starts its recovery; asking why she is angry takes 200
// away. Both happen whether or not she answers, within -1000 to 1000.
TEST_F(TalkMenus, ApologiesMoveHerMoodWhetherOrNotSheAnswers) {
    const struct {
        const char* item;
        int before;
        bool busy;
        int after;
    } cases[] = {
        {"mGomenne", 50, false, 110},       {"mGomenne", 50, true, 100},       {"mGomenne", 990, false, 1000},
        {"mNandeokoruno", 50, false, -140}, {"mNandeokoruno", 50, true, -150}, {"mNandeokoruno", -900, false, -1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.before << (c.busy ? " busy" : ""));
        stopAnimations();
        T().KigenCount.setEnabled(false);
        mood() = static_cast<qint16>(c.before);
        const int logged = chatLines().size();
        if (c.busy)
            V().Coffireru.setEnabled(true);
        else
            app().random().script({3});
        pick(c.item);
        EXPECT_EQ(mood(), c.after);
        EXPECT_EQ(T().KigenCount.enabled(), QString::fromLatin1(c.item) == u"mGomenne"_s);
        EXPECT_EQ(chatLines().size(), logged + (c.busy ? 0 : 2));
    }
}

// A question while she reads: she puts the book away with a line of her own, without a face
// or a voice, and the talk gate then refuses because the book is closing.
TEST_F(TalkMenus, AnApologyThatFindsHerReadingClosesTheBookFirst) {
    const QString lines[] = {u"なんでしょう・・・・？ "_s,
                             u"・・・ちょっと待って下さいね"_s,
                             u"そういえば・・・呼びました？たろう君 "_s,
                             u"はいはい　本しまいますのでちょっと待って下さいね"_s,
                             u"あ　すいません・・・・・・"_s,
                             u"何か御用ですか？たろう君"_s};
    for (const char* item : {"mGomenne", "mNandeokoruno"}) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << item << " " << k);
            stopAnimations();
            sound->clear();
            V().Khonwoyomu.setEnabled(true);
            V().Popupnosyurui = 105;
            mood() = 50;
            app().random().script({k});
            pick(item);
            EXPECT_EQ(app().random().scriptedLeft(), 0);
            EXPECT_EQ(V().Message->text(), lines[k]);
            EXPECT_EQ(lastSaid(2), (QStringList{caption(item), lines[k]}));
            EXPECT_TRUE(V().Honwotoziru.enabled());
            for (platform::Timer* face : {&T().Punpunsuru, &T().Metenninaru, &V().Syaberi1})
                EXPECT_FALSE(face->enabled());
            EXPECT_TRUE(voicesPlayed().isEmpty());
            EXPECT_EQ(V().Popupnosyurui, 0);
            EXPECT_EQ(T().HonyomuDousaFrag, 0);
            EXPECT_EQ(mood(), QString::fromLatin1(item) == u"mGomenne"_s ? 100 : -150);
        }
    }
}

// "おやすみ！！" lets the program end five seconds later, even when she is too busy to answer.
TEST_F(TalkMenus, GoodNightEndsTheProgramFiveSecondsLater) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        TearDown();
        SetUp();
        calm();
        T().ZidouSyuuryou.setEnabled(true);
        advance(44'999);
        calm();
        app().random().script({0, 0});
        advance(1); // her third tick's good-night offers Talk21
        ASSERT_EQ(V().Popupnosyurui, 121);
        stopAnimations();
        const qint16 starts = core::userData(app()).KidouCount;
        if (busy)
            V().Coffireru.setEnabled(true);
        else
            app().random().script({2});
        popups->expect(u"Talk21"_s, u"mOyasumi"_s);
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
        if (!busy) {
            EXPECT_EQ(V().Message->text(), u"それじゃあ、Ｇｏｏｄ　Ｎｉｇｈｔ！！"_s);
        }
        EXPECT_FALSE(ends([this] { advance(4'999); }));
        EXPECT_TRUE(ends([this] { advance(1); }));
        EXPECT_EQ(core::userData(app()).KidouCount, starts + 1); // the main window's unload ran
    }
}

// Staying up stops the automatic exit and a pending immediate exit, and closes the exit's
// call-up window, whatever she answers.
TEST_F(TalkMenus, StayingUpStopsEveryExitTimer) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        calm();
        T().ZidouSyuuryou.setEnabled(true);
        T().ZidouSyuuryouCount = 5;
        T().SokuSyuuryou.setEnabled(true); // "おやすみ！！" was chosen just before
        T().SokuSyuuryouCount = 1;
        media::LoadYobidasiGazou(app()); // the exit's farewell call-up
        if (busy)
            V().Coffireru.setEnabled(true);
        else
            app().random().script({2});
        pick("mMadanenaide");
        EXPECT_FALSE(app().loaded<timekeeping::MiruneYobidasiForm>());
        EXPECT_FALSE(T().ZidouSyuuryou.enabled());
        EXPECT_EQ(T().ZidouSyuuryouCount, 0);
        EXPECT_FALSE(T().SokuSyuuryou.enabled());
        EXPECT_EQ(T().SokuSyuuryouCount, 0);
        if (!busy) {
            EXPECT_EQ(V().Message->text(), u"しょうがないわねー（笑）　ちょっとだけですよ"_s);
        }
        EXPECT_FALSE(ends([this] { advance(200'000); }));
    }
}

// "Ｎｏ" asks for the name again and keeps the confirmation on offer.
TEST_F(TalkMenus, NoOpensTheNameEntryAgainOnlyWhenSheAnswers) {
    question("omHenzi");
    V().Coffireru.setEnabled(true);
    pick("omNo");
    EXPECT_FALSE(app().loaded<dialogue::InputUserDataForm>());
    stopAnimations();
    app().random().script({1});
    pick("omNo");
    EXPECT_EQ(V().Message->text(), u"あれれ？　じゃあ何とお呼びすればいいんですか？　もう一度入力して下さいね"_s);
    EXPECT_TRUE(V().Nikottosuru.enabled());
    EXPECT_EQ(V().Popupnosyurui, 59);
    ASSERT_TRUE(app().loaded<dialogue::InputUserDataForm>());
    EXPECT_TRUE(app().form<dialogue::InputUserDataForm>().widget()->isVisible());
}

// Meals: a comment on the meal and back to the talk menu; no voice.
TEST_F(TalkMenus, Meals) {
    // clang-format off
    expectAnswered({
        {"Talk9", "mGohan", {0}, u"日本人の主食ですね・・・"_s, &T().Metenninaru, nullptr, 0},
        {"Talk9", "mMizu", {2}, u"いけませんよ　朝食はちゃんととらなきゃ・・・"_s, &V().Ureiwo, nullptr, 0},
        {"Talk9", "mTyousyokunuki", {2}, u"いけませんよ　朝食はちゃんととらなきゃ・・・"_s, &V().Ureiwo, nullptr, 0},
        {"Talk9", "mSonota1", {1}, u"分かった！　朝からカレー・・・でしょ？"_s, &T().Metenninaru, nullptr, 0},
        {"Talk13", "mTeisyoku", {0}, u"それって海老フライ定食？　それともやきそば定食？"_s, &T().Metenninaru, nullptr, 0},
        {"Talk13", "mKare", {0}, u"日本人の主食ですね・・・"_s, &T().Metenninaru, nullptr, 0},
        {"Talk13", "mNomazu", {2}, u"そんな生活してちゃだめですよ・・・体こわしちゃいます"_s, &V().Uruurusuru, nullptr, 0},
        {"Talk13", "mSonota2", {1}, u"もしかして、誰かのお家でごちそうになったとか？"_s, &V().Syaberi1, nullptr, 0},
        {"Talk18", "mYousyoku", {1}, u"カレーって・・・洋食かな？"_s, &T().Nikottosuru2, nullptr, 0},
        {"Talk18", "mDanziki", {2}, u"本当にーー？　なんだか怪しいですよ（笑）"_s, &V().Nikottosuru, nullptr, 0},
    });
    // clang-format on
    // The set meal's reply stays a second longer.
    EXPECT_EQ(caption("mSonota1"), caption("mSonota2"));
    stopAnimations();
    answer("Talk13", "mTeisyoku", {1});
    EXPECT_EQ(V().KaiwaCount, 5);
    EXPECT_EQ(V().KaiwaOffCount, 8);
}

TEST_F(TalkMenus, LooksAndCondition) {
    // clang-format off
    expectAnswered({
        {"Talk10", "mKawaii", {1}, u"ありがとう！　すっごくうれしいです"_s, &T().Nikottosuru2, Arigatou, 0},
        {"Talk10", "mBizin", {5}, u"あははっ　やっと私の魅力に気付いてくれたんですね！"_s, &V().Nikottosuru, Ahaha, 0},
        {"Talk10", "mHen", {0}, u"があん！"_s, &T().Gaantosuru, Gaan, 0},
        {"Talk10", "mDonkusai", {0}, u"があん！"_s, &T().Gaantosuru, Gaan, 0},
        {"Talk10", "mDonkusai", {4}, u"もう・・・そんな風に見てたんですね！"_s, &T().Punpunsuru, Mou, 0},
        {"Talk11", "mWahahaha", {1}, u"あ・・・ひどーーい　たろう君！！"_s, &T().Metenninaru, nullptr, 0},
        {"Talk11", "mGomen", {0}, u"本当にそう思っています？たろう君"_s, &T().Metenninaru, nullptr, 0},
        {"Talk11", "mGomen", {3}, u"・・・そ・・・そうですよね、たろう君そんな事言いませんよね・・・普通・・・"_s, &T().Nikottosuru2, Aha, 0},
        {"Talk12", "mZetufutyou", {4}, u"泣いちゃだめ・・・・・ですよ　たろう君"_s, &V().Uruurusuru, nullptr, 0},
        {"Talk12", "mZasetutyuu", {4}, u"悩みがあったら、話してね！たろう君"_s, &V().Uruurusuru, nullptr, 0},
        {"Talk12", "mNemuiyo", {5}, u"あははっ　最近そればっかり言ってますね"_s, &V().Nikottosuru, Ahaha, 0},
    });
    // clang-format on
    // Without a name the lines carry the honorific alone, or end at the fixed text.
    setUserName(QString(), u"さん"_s);
    stopAnimations();
    answer("Talk12", "mZasetutyuu", {4});
    EXPECT_EQ(V().Message->text(), u"悩みがあったら、話してね！さん"_s);
    setUserName(QString());
    stopAnimations();
    answer("Talk11", "mWahahaha", {1});
    EXPECT_EQ(V().Message->text(), u"あ・・・ひどーーい　！！"_s);
}

// Laughing at her takes 400 off her mood once she has answered; from 469 or less she ends up
// sulking and the next click offers only the apologies.
TEST_F(TalkMenus, LaughingAtHerSpoilsHerMood) {
    const struct {
        int before;
        bool busy;
        int after;
    } cases[] = {{1000, false, 600}, {470, false, 80}, {469, false, 79}, {-900, false, -1000}, {1000, true, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.busy ? " busy" : ""));
        stopAnimations();
        question("Talk11");
        mood() = static_cast<qint16>(c.before);
        if (c.busy)
            V().Coffireru.setEnabled(true);
        else
            app().random().script({0});
        pick("mWahahaha");
        EXPECT_EQ(mood(), c.after);
        EXPECT_EQ(V().Popupnosyurui, c.busy ? 111 : 0);
        if (c.after > 79) continue;
        stopAnimations();
        popups->expect(u"Talk20"_s);
        mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    }
    // Taking it back costs her nothing: only the gate's step.
    stopAnimations();
    question("Talk11");
    mood() = 500;
    app().random().script({5});
    pick("mGomen");
    EXPECT_EQ(mood(), 510);
    EXPECT_EQ(V().Popupnosyurui, 0);
}

TEST_F(TalkMenus, Health) {
    // clang-format off
    expectAnswered({
        {"Talk14", "mGenkidayo", {0}, u"くすくす、それを聞いて安心しました"_s, &T().Nikottosuru2, Kusukusu, 0},
        {"Talk14", "mGenkidayo", {3}, u"でも、風邪には気を付けて下さいね"_s, &V().Kamiwokakiageru, nullptr, 0},
        {"Talk14", "mMaamaa", {5}, u"あはっ　はいはい、まあまあですね"_s, &V().Nikottosuru, Aha, 0},
        {"Talk14", "mAtamaga", {4}, u"今日は無理しないで、ゆっくりして下さいね"_s, &V().Syaberi1, nullptr, 0},
        {"Talk14", "mOnakaga", {5}, u"くすくす・・・お大事に！　早く良くなって下さいね"_s, &V().Nikottosuru, nullptr, 0},
        {"Talk14", "mSinisou", {1}, u"いったい何があったんですか・・・？"_s, &V().Ureiwo, nullptr, 0},
        {"Talk14", "mIzyounasi", {4}, u"よかった・・・異常ありだったらどうしようかと思いましたよ！（ﾒﾆｭｰに無いけど）"_s, &V().Syaberi1, nullptr, 0},
    });
    // clang-format on
}

// "ｷﾞｬｸﾞが受けた" leads on to the kind of joke, which she laughs at, groans at or scores.
TEST_F(TalkMenus, EventsAndJokes) {
    // clang-format off
    expectAnswered({
        {"Talk16", "mOkorareta", {0}, u"成功は失敗の元・・・・じゃなかった、失敗は成功の元・・・ですよ（笑）"_s, &T().Nikottosuru2, Aha, 0},
        {"Talk16", "mTokuninasi", {0}, u"なんだー　つまんないのーーー・・・"_s, &T().Nikottosuru2, Aha, 0},
        {"Talk16", "mGyagu", {2}, u"それって、狙い通りのギャグでした？"_s, &V().Nikottosuru, nullptr, 117},
        {"Talk17", "mIppatugyagu", {0}, u"なんだー　つまんないのーーー・・・"_s, &T().Nikottosuru2, Aha, 0},
        {"Talk17", "mBeta", {2}, u"５０点"_s, &V().Nikottosuru, nullptr, 0},
        {"Talk17", "mMania", {2}, u"・・・・・・・３０点"_s, &V().Nikottosuru, nullptr, 0},
        {"Talk17", "mDazyare", {0}, u"あははっ　そういうの大好きです！"_s, &V().Nikottosuru, Ahaha, 0},
    });
    // clang-format on
    // The gag's reply offers the joke menu at the next click on her.
    stopAnimations();
    answer("Talk16", "mGyagu", {0});
    stopAnimations();
    app().random().script({2});
    answerOnHer(u"Talk17"_s, u"mDazyare"_s);
    EXPECT_EQ(V().Message->text(), u"８０点をあげましょう！"_s);
}

} // namespace
