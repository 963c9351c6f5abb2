/*
 * Checks the answers the user picks from menus that her balloon question opens. Each question kind
 * opens one menu. Scripted random draws then choose her line, the face timer, the voice, the next
 * popup kind, the follow-up story and the two conversation counters. An Answer row lists one pick
 * and its whole expected outcome, and expectAnswered replays the rows from the same starting
 * story. Other tests cover weekday and name splicing in a reply turn, and walking a story from
 * answer to answer until it ends.
 */
#include "Dialogue.h"

#include "core/Settings.h"
#include "stage/ReplyTurn.h"
#include "dialogue/main/ReplyMenuTable.h"

#include <map>

namespace {

using namespace Qt::StringLiterals;

// One answer of the user from a menu her question opened, and what she says to it.
struct Answer {
    const char* menu;
    const char* item;
    std::initializer_list<int> draws; // in the order the item draws them
    QString line;
    // The face timer that must be running after her reply.
    platform::Timer* face;
    const char* voice; // nullptr: none
    // The expected Popupnosyurui after the reply, which is the menu her next click opens; 0
    // appears where no menu follows.
    int kind;
    int topic; // -1: the story stays as it was
    // The expected KaiwaCount and KaiwaOffCount after the reply.
    int count, off;
};

// The kind that opens each question's menu.
int kindOf(const QString& menu) {
    // Built once. at() throws for a menu not listed, so a row naming an unknown menu fails loudly
    // instead of using a default kind.
    static const std::map<QString, int> kinds = {
        {u"mHomeru"_s, 51}, {u"mMiru"_s, 52}, {u"mTenki"_s, 54}, {u"mTyousi"_s, 55}, {u"mDekigoto"_s, 56}};
    return kinds.at(menu);
}

class ReplyMenus : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        // The name and honorific are what the expected lines show as たろう君.
        setUserName(QStringLiteral("たろう"), QStringLiteral("君"));
    }

    // Her question is in the balloon; the user clicks it and answers.
    void answer(const QString& menu, const QString& item, std::initializer_list<int> draws) {
        // Both balloon labels get the question text, so the click is taken as a click on a shown
        // question.
        V().Message->setText(QStringLiteral("（問いかけ）"));
        V().Messageft->setText(V().Message->text());
        // The kind decides which menu the balloon click opens.
        V().Popupnosyurui = static_cast<qint16>(kindOf(menu));
        app().random().script(draws);
        answerOnBalloon(menu, item);
        // Every scripted draw must be used, so a row's draws list exactly what the item takes.
        EXPECT_EQ(app().random().scriptedLeft(), 0);
    }

    void expectAnswered(const std::initializer_list<Answer>& answers) {
        // 4 differs from every topic the rows expect, so a reply that leaves the story alone can
        // be told apart from one that sets it.
        constexpr qint16 StoryBefore = 4;
        for (const Answer& a : answers) {
            const QString item = QString::fromLatin1(a.item);
            SCOPED_TRACE(testing::Message() << a.item << " " << a.line.toStdString());
            // Stopping faces and clearing sounds keeps a timer or voice from the previous row from
            // satisfying this row's checks.
            stopAnimations();
            sound->clear();
            V().FollowUpTopic = StoryBefore;
            answer(QString::fromLatin1(a.menu), item, a.draws);
            EXPECT_EQ(V().Message->text(), a.line);
            // The last two things said are the chosen item's caption and then her line.
            EXPECT_EQ(lastSaid(2), (QStringList{V().menu(item).caption, a.line}));
            EXPECT_TRUE(a.face->enabled());
            EXPECT_EQ(voicesPlayed(), a.voice ? QStringList{QString::fromLatin1(a.voice)} : QStringList{});
            EXPECT_EQ(V().Popupnosyurui, a.kind);
            // A topic of -1 means the story must still be StoryBefore.
            EXPECT_EQ(V().FollowUpTopic, a.topic < 0 ? StoryBefore : a.topic);
            EXPECT_EQ(V().KaiwaCount, a.count);
            EXPECT_EQ(V().KaiwaOffCount, a.off);
        }
    }
};

// These strings are what voicesPlayed records for each voice.
constexpr const char* Aha = "MMControl2(21)";
constexpr const char* Kusukusu = "MMControl2(22)";
constexpr const char* Ahaha = "MMControl2(23)";
constexpr const char* Arigatou = "MMControl2(13)";

// mItumocoff shows a second draw that keeps the line but changes the face and kind: 4,0 reopens
// praise (51), while 4,1 ends with kind 0.
TEST_F(ReplyMenus, PraiseAndWeather) {
    expectAnswered({
        // Praise draws the row, then the face.
        {"mHomeru",
         "mKawaii",
         {1, 0},
         u"ありがとう  たろう君　でも真顔で言われるとなんか照れちゃうな"_s,
         &V().Warai,
         Arigatou,
         0,
         -1,
         8,
         9},
        {"mHomeru", "mKawaii", {3, 1}, u"にゃはは　本当ですか　たろう君？"_s, &V().Nikottosuru, Aha, 51, -1, 8, 9},
        {"mHomeru",
         "mKireinakami",
         {3, 1},
         u"さらさらの髪でしょっ・・・！"_s,
         &V().Kamiwokakiageru,
         nullptr,
         51,
         -1,
         8,
         9},
        {"mHomeru",
         "mItumocoff",
         {4, 0},
         u"そういえば　お砂糖は入れてるんですか？"_s,
         &V().Nikottosuru,
         nullptr,
         51,
         -1,
         8,
         9},
        {"mHomeru",
         "mItumocoff",
         {4, 1},
         u"そういえば　お砂糖は入れてるんですか？"_s,
         &V().Syaberi1,
         nullptr,
         0,
         -1,
         8,
         9},
        {"mTenki",
         "mIitenki",
         {3},
         u"いい天気っていうと、普通は晴れの日って事ですよね"_s,
         &V().Nikottosuru,
         nullptr,
         63,
         7,
         8,
         9},
        {"mTenki", "mIitenki", {4}, u"ふーーん　そうなんですか"_s, &V().Nikottosuru, nullptr, 0, 10, 8, 9},
        {"mTenki", "mkumori", {3}, u"今日は傘を持っていきました　たろう君？"_s, &V().Syaberi1, nullptr, 63, 8, 8, 9},
        {"mTenki",
         "mAme",
         {5},
         u"明日の天気は晴れるといいですねーっ　たろう君！"_s,
         &V().Syaberi1,
         nullptr,
         0,
         -1,
         6,
         8},
    });
}

// Faces from T() belong to the Talk window. A row can therefore enable a timer that is not on the
// main window.
TEST_F(ReplyMenus, ConditionAndEvents) {
    expectAnswered({
        {"mTyousi",
         "mSaikou",
         {0, 0},
         u"くすくす！良かったですね　たろう君  このまま持続していかなきゃ　うんうん"_s,
         &V().Warai,
         Ahaha,
         68,
         6,
         5,
         10},
        {"mTyousi",
         "mSaikou",
         {4, 2},
         u"あはははっ　やりましたね　たろう君こんな事はいつもあるものじゃないですからねー"_s,
         &T().Nikottosuru2,
         Ahaha,
         0,
         -1,
         5,
         10},
        {"mTyousi", "mMaamaa", {2, 0}, u"よかったですね　たろう君　本当に"_s, &V().Syaberi1, nullptr, 0, -1, 8, 10},
        // Her envy offers a laugh and her own best day.
        {"mTyousi", "mMaamaa", {1, 1}, u"あーーーっ！いいないいな"_s, &V().Nikottosuru, nullptr, 68, 6, 8, 10},
        {"mTyousi", "mImaiti", {4, 0}, u"なんか　良くない事でもあったんですか？"_s, &V().Ureiwo, nullptr, 63, 15, 8, 9},
        {"mTyousi",
         "mImaiti",
         {4, 2},
         u"なんか　良くない事でもあったんですか？"_s,
         &T().Metenninaru,
         nullptr,
         0,
         -1,
         8,
         9},
        {"mTyousi",
         "mImaiti",
         {5, 1},
         u"でも　そのくらい何てことないですよねたろう君？"_s,
         &V().Syaberi1,
         nullptr,
         0,
         -1,
         8,
         9},
        // "全然・・・" draws the face first.
        {"mTyousi", "mZenzen", {0, 2}, u"全然・・・・・ですか"_s, &V().Ureiwo, nullptr, 63, 5, 8, 9},
        {"mTyousi", "mZenzen", {1, 5}, u"ｽﾞﾙ･･"_s, &T().Gaantosuru, nullptr, 0, -1, 8, 9},
        {"mDekigoto",
         "mTottemoyoi",
         {7},
         u"よかったですね！今度何かおごってもらおうかしら"_s,
         &V().Warai,
         Ahaha,
         0,
         -1,
         8,
         9},
        {"mDekigoto",
         "mTokuninai",
         {4},
         u"人生の大半は平凡な日ですってば　たろう君"_s,
         &T().Nikottosuru2,
         nullptr,
         63,
         12,
         5,
         8},
        {"mDekigoto",
         "mTyottoiya",
         {1},
         u"いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの"_s,
         &V().Syaberi1,
         nullptr,
         63,
         3,
         5,
         8},
        {"mDekigoto",
         "mTyottoiya",
         {7},
         u"そんなに気にしちゃ損です・・・・と思います"_s,
         &V().Syaberi1,
         nullptr,
         0,
         -1,
         5,
         8},
    });
}

// mNews with draw 1 sets kind 65 and story 13, while draw 8 leaves the story unchanged and the
// kind at 0.
TEST_F(ReplyMenus, Television) {
    expectAnswered({
        {"mMiru",
         "mNews",
         {1},
         u"さっきニュースで政治の事やってましたけど、いつ聞いても同じような内容ですねーーー"_s,
         &V().Nikottosuru,
         nullptr,
         65,
         13,
         7,
         8},
        {"mMiru", "mNews", {8}, u"へえ・・ニュース見るのって好きなんですか？ "_s, &V().Syaberi1, nullptr, 0, -1, 7, 8},
        {"mMiru",
         "mSuports",
         {3},
         u"ポジションとして好きなのは野球ならキャッチャー 、サッカーならキーパーですね"_s,
         &V().Syaberi1,
         nullptr,
         0,
         10,
         5,
         8},
        {"mMiru",
         "mAnime",
         {0},
         u"あっ！・・・今日見たいアニメがあったのに見逃しちゃったわ・・・うるるっ"_s,
         &V().Uruurusuru,
         nullptr,
         68,
         14,
         6,
         8},
        {"mMiru",
         "mMovie",
         {8},
         u"ﾄﾞﾙﾋﾞｰﾌﾟﾛﾛｼﾞｯｸとＡＣ３とﾄﾞﾙﾋﾞｰｻﾗｳﾝﾄﾞってどこがどう違うのかしら？わかんないですね"_s,
         &V().Syaberi1,
         nullptr,
         0,
         10,
         8,
         9},
        {"mMiru",
         "mEtc",
         {0},
         u"うーーーん　ひょっとして天気予報とか、ＣＭとか、深夜番組を見たんじゃないですか？"_s,
         &V().Kamiwokakiageru,
         nullptr,
         0,
         10,
         8,
         9},
        {"mMiru", "mmEtc", {4}, u"うーーーん　よくわかんない "_s, &V().Nikottosuru, nullptr, 0, 10, 8, 9},
        {"mMiru",
         "mmAnime",
         {10},
         u"たろう君！　今晩はどんなアニメを見るんですか？"_s,
         &V().Syaberi1,
         nullptr,
         0,
         10,
         8,
         9},
        {"mMiru",
         "mmMovie",
         {10},
         u"わーー良かったですね！　私は見たい映画を見逃しちゃったからちょっと残念"_s,
         &V().Syaberi1,
         nullptr,
         68,
         14,
         3,
         5},
        {"mMiru",
         "mAdult",
         {7},
         u"今度ビデオテープ見つけたらしまっちゃお・・・"_s,
         &T().Metenninaru,
         nullptr,
         0,
         10,
         3,
         5},
    });
}

// The user's name is not a clock pattern, whatever letters it has.
TEST_F(ReplyMenus, AWeekdayLineKeepsTheNameAsTyped) {
    // Both rows use weekdayLine, so aaaa and the m月d日 pattern are filled in from the clock.
    static constexpr stage::ReplyRow Rows[] = {
        {.line = u"今日はaaaaですね　{name}", .amend = dialogue::weekdayLine},
        {.key = 1, .line = u"{name、}今日はm月d日aaaaですよ", .amend = dialogue::weekdayLine},
    };
    // A single draw out of 2 picks the row by key: 0 is the first row and 1 the second.
    const stage::ReplyTurn turn{.selector = {stage::Pick::Draw, 2}, .rows = Rows};
    // The fake clock's day supplies the weekday and the month and day that fill both patterns.
    clock->setNow(QDateTime(QDate(2026, 12, 16), QTime(21, 5)));
    struct Case {
        QString name, honorific;
        int draw;
        QString line;
    };
    // The second name contains the pattern letters but stays as typed. An empty name drops {name、}
    // together with its comma.
    const Case cases[] = {
        {u"daniel"_s, u"さん"_s, 0, u"今日は水曜日ですね　danielさん"_s},
        {u"hmnd aaaa"_s, QString(), 1, u"hmnd aaaa、今日は12月16日水曜日ですよ"_s},
        {QString(), QString(), 1, u"今日は12月16日水曜日ですよ"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        stopAnimations();
        setUserName(c.name, c.honorific);
        app().random().script({c.draw});
        // The turn is run directly with mAnime as its item, bypassing the balloon and menu.
        stage::runReplyTurn(app(), forms::MenuOwner::Velmorine, V().menu(u"mAnime"_s), turn);
        EXPECT_EQ(V().Message->text(), c.line);
    }
}

TEST_F(ReplyMenus, TelevisionLinesNameTodaysWeekday) {
    struct Case {
        QDate day;
        const char* item;
        int draw;
        QString line;
    };
    const Case cases[] = {
        {QDate(2026, 12, 16), "mAnime", 1,
         u"そうそう、今日は水曜日でしたっけ・・・今日は楽しみにしてたアニメがあってですねー、これが面白いんですよ"_s},
        {QDate(2026, 12, 20), "mAnime", 1,
         u"そうそう、今日は日曜日でしたっけ・・・今日は楽しみにしてたアニメがあってですねー、これが面白いんですよ"_s},
        {QDate(2026, 12, 19), "mmEtc", 2, u"今日は土曜日でしたね・・・ひょっとしてあの番組を見たんじゃないですか？"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        stopAnimations();
        // Only the day changes between cases, and the expected lines differ only in the weekday.
        clock->setNow(QDateTime(c.day, QTime(21, 0)));
        answer(u"mMiru"_s, QString::fromLatin1(c.item), {c.draw});
        EXPECT_EQ(V().Message->text(), c.line);
        // Her line is the last thing said, matching what the balloon shows.
        EXPECT_EQ(lastSaid(1), QStringList{c.line});
    }
}

// The user answers each of her next lines from the balloon until the story ends.
TEST_F(ReplyMenus, AStoryStartedHereRunsToItsEnd) {
    struct Step {
        const char* menu;
        const char* item;
    };
    // A story's opening answer, then the balloon answers that continue it, and the line, kind and
    // topic it ends on.
    struct Walk {
        const char* story;
        const char* menu;
        const char* item;
        std::initializer_list<int> draws;
        std::vector<Step> steps;
        QString last;
        int endKind, endTopic;
    };
    // clang-format off
    const Walk walks[] = {
        {"the stars, after a sunny day", "mTenki", "mIitenki", {0},
         {{"mUnb", "mUnc"}, {"mHe", "mHea"}, {"mSorede", "mSoredea"}, {"mFun", "mFuna"}, {"mHaha", "mHahaa"}},
         u"ふふふ・・・今じゃそんなふうに思い付かないな・・・"_s, 0, 10},
        {"her best day, after a so-so one", "mTyousi", "mMaamaa", {1, 1},
         {{"mHaha", "mHahaa"}, {"mUnb", "mUnc"}, {"mFun", "mFuna"}, {"mSoudane", "mSoudanea"}, {"mNaruhodo", "mNaruhodoa"}},
         u"んふふふ・・・"_s, 0, 10},
        {"politics on the news", "mMiru", "mNews", {2}, {{"mSoudane", "mSoudanea"}},
         u"全く・・・いつになったら政治改革するのかしら・・・？"_s, 0, 10},
    };
    // clang-format on
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.story);
        // The opening answer starts the story. Each step then answers her next question.
        answer(QString::fromLatin1(w.menu), QString::fromLatin1(w.item), w.draws);
        for (const Step& s : w.steps) {
            SCOPED_TRACE(s.item);
            // Lets her current line and faces finish, so the balloon holds the next question
            // before it is answered.
            settle();
            const QString shown = V().Message->text();
            answerOnBalloon(QString::fromLatin1(s.menu), QString::fromLatin1(s.item));
            // Each answer must bring a new line, so a step that leaves the story stuck fails here.
            EXPECT_NE(V().Message->text(), shown);
        }
        EXPECT_EQ(V().Message->text(), w.last);
        EXPECT_EQ(V().Popupnosyurui, w.endKind);
        // Every walk ends with kind 0 and topic 10.
        EXPECT_EQ(V().FollowUpTopic, w.endTopic);
        // Settles before the next walk, so that walk starts from a quiet balloon.
        settle();
    }
}

} // namespace
