#include "Dialogue.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/UserData.h"
#include "mascot/ClickRouting.h"
#include "timekeeping/WeekdayTopic.h"

#include <QFile>

namespace {

using namespace Qt::StringLiterals;

QString voice(int k) { return QStringLiteral("MMControl2(%1)").arg(k); }
constexpr int Otukare = 6, Nee = 20, Aha = 21, Kusukusu = 22;

// The settings field of each weekday answer, as the settings file holds it.
enum Field { WeekPlan, Mood, Room, Shout, Snack, Health };
QString fieldOf(const core::UserData& u, Field f) {
    switch (f) {
    case WeekPlan:
        return u.WeekPlanAnswer.toString();
    case Mood:
        return u.MoodAnswer.toString();
    case Room:
        return u.RoomAnswer.toString();
    case Shout:
        return u.ShoutAnswer.toString();
    case Snack:
        return u.SnackAnswer.toString();
    case Health:
        return u.HealthAnswer;
    }
    return {};
}
void setField(core::UserData& u, Field f, const QString& text) {
    switch (f) {
    case WeekPlan:
        u.WeekPlanAnswer = core::Value(text);
        break;
    case Mood:
        u.MoodAnswer = core::Value(text);
        break;
    case Room:
        u.RoomAnswer = core::Value(text);
        break;
    case Shout:
        u.ShoutAnswer = core::Value(text);
        break;
    case Snack:
        u.SnackAnswer = core::Value(text);
        break;
    case Health:
        u.HealthAnswer = text;
        break;
    }
}

int kindOf(const QString& menu) { return menu.mid(4).toInt() + 100; }

// She has asked a question of Talk2; the user clicks her while it is shown and picks an answer.
class Talk2Answers : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        setUserName(u"たろう"_s, u"君"_s);
    }
    void asked(const QString& menu) {
        // The click's caption refresh draws nothing.
        core::globals(app()).PopupCaptionMode = 0;
        stopAnimations();
        T().DousaFrag = 0;
        V().Message->setText(u"（問いかけ）"_s);
        V().Messageft->setText(V().Message->text());
        V().Popupnosyurui = static_cast<qint16>(kindOf(menu));
        sound->clear();
    }
    void answer(const QString& menu, const QString& item, std::initializer_list<int> draws) {
        asked(menu);
        app().random().script(draws);
        answerOnHer(menu, item);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(popups->pending(), 0);
    }
    // The same pick while one of her faces still plays: the gate refuses.
    void answerWhileBusy(const QString& menu, const QString& item) {
        asked(menu);
        T().Punpunsuru.setEnabled(true);
        answerOnHer(menu, item);
        T().Punpunsuru.setEnabled(false);
    }
    QString caption(const QString& item) { return T2().menus[item].caption; }
    core::UserData& settings() { return core::userData(app()); }
    core::UserData fromFile() {
        core::UserData read;
        EXPECT_TRUE(core::readUserData(folder(), read));
        return read;
    }
};

// Every answer of the weekday menus answers when picked.
TEST_F(Talk2Answers, EveryItemOfTheWeekdayMenusAnswers) {
    for (const char* menu : {"Talk32", "Talk33", "Talk34", "Talk35", "Talk36", "Talk37", "Talk38"}) {
        const platform::Menu& m = T2().menus[QString::fromLatin1(menu)];
        ASSERT_GT(m.count(), 0) << menu;
        for (const auto& item : m.items())
            EXPECT_TRUE(item->onClick) << menu << " " << item->name().toStdString();
    }
}

// Each answer leaves its own keyword, not its caption, in its field; the file holds it at once,
// so the next start reads it back.
TEST_F(Talk2Answers, EachAnswerStoresItsKeywordAndSavesAtOnce) {
    struct Case {
        const char* menu;
        const char16_t* item;
        Field field;
        const char16_t* keyword;
        int off; // KaiwaOffCount of the answer
    };
    // clang-format off
    const Case cases[] = {
        {"Talk32", u"mTanosii", WeekPlan, u"楽しい", 9},       {"Talk32", u"mGanbaru", WeekPlan, u"がんばる", 9},
        {"Talk32", u"mSetuyakusuru", WeekPlan, u"節約する", 9}, {"Talk32", u"mFutuu", WeekPlan, u"", 9},
        {"Talk32", u"mNetesugosu", WeekPlan, u"寝てすごす", 9}, {"Talk32", u"mE", WeekPlan, u"", 9},
        {"Talk32", u"mKyuuyou", WeekPlan, u"休養する", 9},     {"Talk32", u"mTokuninasi", WeekPlan, u"", 9},
        {"Talk33", u"mIeei", Mood, u"いえ～～い！", 9},         {"Talk33", u"mNotteru", Mood, u"のってるよ～！", 9},
        {"Talk33", u"mGuuguu", Mood, u"ぐーぐー", 9},           {"Talk33", u"mSayounara", Mood, u"", 9},
        {"Talk33", u"mHoe", Mood, u"", 9},
        {"Talk34", u"mPikkapika", Room, u"ピッカピカ！", 9},    {"Talk34", u"mMaakirei", Room, u"まあまあきれい", 9},
        {"Talk34", u"mArehoudai", Room, u"荒れ放題", 10},       {"Talk34", u"mAhaha", Room, u"", 10},
        {"Talk34", u"mKorekara", Room, u"", 9},                {"Talk34", u"mUttu1", Room, u"", 9},
        {"Talk35", u"mYahoo", Shout, u"やっほーーーー！", 9},   {"Talk35", u"mKyaa", Shout, u"きゃーーーーっ！", 9},
        {"Talk35", u"mKnekaese", Shout, u"金返せーーーー！", 9}, {"Talk35", u"mKusoo", Shout, u"くっそーーーー！", 9},
        {"Talk35", u"mSukida", Shout, u"好きだーーー！", 9},     {"Talk35", u"mBosoboso", Shout, u"ぼそぼそ・・・", 10},
        {"Talk36", u"mOnigiri", Snack, u"おにぎり", 9},         {"Talk36", u"mRaamen", Snack, u"ラーメン", 9},
        {"Talk36", u"mSandoitti", Snack, u"サンドイッチ", 9},   {"Talk36", u"mOtyaduke", Snack, u"お茶漬け", 9},
        {"Talk36", u"mOkasi", Snack, u"お菓子", 9},             {"Talk36", u"mYameteoku", Snack, u"", 9},
        {"Talk38", u"mMenotukare", Health, u"目の疲れ", 9},     {"Talk38", u"mKatanokori", Health, u"肩のコリ", 9},
        {"Talk38", u"mNebusoku", Health, u"寝不足", 9},         {"Talk38", u"mInomotare", Health, u"胃のもたれ", 9},
        {"Talk38", u"mAtamagawarui", Health, u"頭が悪い", 10},  {"Talk38", u"mSutoresu", Health, u"ストレス", 9},
        {"Talk38", u"mIzyounasi", Health, u"", 9},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString item = QString::fromUtf16(c.item), menu = QString::fromLatin1(c.menu);
        SCOPED_TRACE(item.toStdString());
        setField(settings(), c.field, u"（前の答え）"_s);
        QFile::remove(file(u"User07.vlm"_s));
        answer(menu, item, {1});
        EXPECT_EQ(V().KaiwaCount, 8);
        EXPECT_EQ(V().KaiwaOffCount, c.off);
        EXPECT_EQ(lastSaid(2).value(0), caption(item));
        EXPECT_EQ(lastSaid(1).value(0), V().Message->text());
        EXPECT_EQ(T().DousaFrag, 0);
        EXPECT_TRUE(voicesPlayed().isEmpty());
        EXPECT_EQ(fieldOf(settings(), c.field), QString::fromUtf16(c.keyword));
        EXPECT_EQ(fieldOf(fromFile(), c.field), QString::fromUtf16(c.keyword));
    }
}

TEST_F(Talk2Answers, ARefusedAnswerSaysStoresAndSavesNothing) {
    setField(settings(), Snack, u"おにぎり"_s);
    QFile::remove(file(u"User07.vlm"_s));
    const int logged = chatLines().size();
    answerWhileBusy(u"Talk36"_s, u"mYameteoku"_s);
    EXPECT_EQ(V().Message->text(), u"（問いかけ）"_s);
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().Popupnosyurui, 136);
    EXPECT_EQ(chatLines().size(), logged);
    EXPECT_EQ(settings().SnackAnswer.toString(), u"おにぎり"_s);
    EXPECT_FALSE(QFile::exists(file(u"User07.vlm"_s)));
}

TEST_F(Talk2Answers, SayingGoodbyeOffersTheQuitMenuAndShoutsMayOfferTheShoutsAgain) {
    answer(u"Talk33"_s, u"mSayounara"_s, {5});
    EXPECT_EQ(V().Message->text(), u"ちょっと待ってください、なんで終了しちゃうんですか？"_s);
    EXPECT_EQ(V().Popupnosyurui, 2);
    answer(u"Talk35"_s, u"mKnekaese"_s, {5});
    EXPECT_EQ(V().Message->text(), u"わっ！！びっくりしたなー"_s);
    EXPECT_TRUE(V().Kyattosurua.enabled());
    EXPECT_EQ(V().Popupnosyurui, 0);
    answer(u"Talk35"_s, u"mBosoboso"_s, {4});
    EXPECT_EQ(V().Popupnosyurui, 135);
}

// The puzzled answers ask again for the first three clicks of a run, refused clicks counted,
// and are annoyed from the fourth; "え？" offers its menu again, "ほえ？" does not, and only the
// annoyed "は？？？" forgets the plan.
TEST_F(Talk2Answers, PuzzledAnswersTurnAnnoyedFromTheFourthClick) {
    struct Case {
        const char* menu;
        const char16_t* item;
        const char16_t* askAgain; // reply 2 of the ask-again set
        int askKind;
        const char16_t* planAfterAsking; // the plan "楽しい" after an ask-again reply
        const char16_t* planWhenAnnoyed;
    };
    const Case cases[] = {
        {"Talk32", u"mE", u"あのー？今週はどんな週にするつもりです？？たろう君", 132, u"", u""},
        {"Talk33", u"mHoe", u"あのー？たろう君", 0, u"楽しい", u"楽しい"},
        {"Talk37", u"mHa", u"あのー？今週はどんな週でした？？たろう君", 137, u"楽しい", u""},
    };
    const QString annoyed = u"もーう、からかわないでください・・・たろう君"_s;
    for (const Case& c : cases) {
        const QString item = QString::fromUtf16(c.item), menu = QString::fromLatin1(c.menu);
        SCOPED_TRACE(item.toStdString());
        settings().WeekPlanAnswer = core::Value(u"楽しい"_s);
        answer(menu, item, {2});
        EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.askAgain));
        EXPECT_EQ(V().Popupnosyurui, c.askKind);
        EXPECT_EQ(settings().WeekPlanAnswer.toString(), QString::fromUtf16(c.planAfterAsking));
        answerWhileBusy(menu, item);
        answer(menu, item, {2});
        EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.askAgain));
        EXPECT_EQ(settings().WeekPlanAnswer.toString(), QString::fromUtf16(c.planAfterAsking));
        for (int click = 4; click <= 6; ++click) {
            answer(menu, item, {2});
            EXPECT_EQ(V().Message->text(), annoyed) << "click " << click;
            EXPECT_EQ(V().Popupnosyurui, 0);
            EXPECT_TRUE(T().Metenninaru.enabled());
            EXPECT_EQ(settings().WeekPlanAnswer.toString(), QString::fromUtf16(c.planWhenAnnoyed));
            EXPECT_EQ(fromFile().WeekPlanAnswer.toString(), QString::fromUtf16(c.planWhenAnnoyed));
        }
    }
    // Saturated, not wrapped: they stay annoyed however often the user plays dumb.
    EXPECT_EQ(core::globals(app()).PlanDodgeCount, 3);
}

// The review compares the stored plan with the plans each answer expects, whole text against
// whole text, and quotes any other plan as it stands. It changes neither the plan nor the file.
TEST_F(Talk2Answers, TheWeekReviewTakesTheBranchOfThePlan) {
    struct Case {
        const char16_t* plan; // nullptr: never set
        const char16_t* item;
        int draw;
        const char16_t* line;
        platform::Timer* face;
    };
    // clang-format off
    const Case cases[] = {
        {nullptr, u"mTanosiisyuu", 0, u"そう言えば今週何か楽しい事をやるっていってましたっけ？たろう君", &T().Nikottosuru2},
        {u"", u"mWasureta", 3, u"何かするって話は、みるね聞いてませんよ", &T().Metenninaru},
        {u"楽しい", u"mTanosiisyuu", 0, u"わー、以前言ってた通りになりましたねー　たろう君", &T().Nikottosuru2},
        {u"楽しい", u"mMaamaa", 1, u"あ、そういえば、楽しい一週間にはなりました？", &V().Nikottosuru},
        {u"楽しい", u"mWasureta", 0, u"え～？確か今週は楽しい週にするっていってましたよ　たろう君", &T().Nikottosuru2},
        {u"がんばる", u"mTanosiisyuu", 1, u"あ、そういえば、がんばる一週間にはなりました？", &V().Nikottosuru},
        {u"がんばる", u"mMaamaa", 0, u"おおっと、言ってた通りがんばりましたね！えらいえらい　たろう君", &T().Nikottosuru2},
        {u"がんばる", u"mTukareta", 0, u"おおっと、言ってた通りがんばりましたね！それで疲れたのかしら　たろう君", &T().Nikottosuru2},
        {u"休養する", u"mTukareta", 0, u"ありゃ、今週は休養するとか言っていたのに・・　たろう君", &T().Nikottosuru2},
        {u"休養する", u"mMaamaa", 5, u"そういえば、休養する一週間にするという話はどうでした？", &V().Nikottosuru},
        {u"節約する", u"mWasureta", 0, u"ありゃ、今週は節約するとか言っていたのに・・　たろう君", &T().Nikottosuru2},
        {u"寝てすごす", u"mTukareta", 0, u"そういえば、寝てすごす一週間にするって言ってましたけど、うまくいきました？　たろう君", &T().Nikottosuru2},
        {u"寝てすごす", u"mWasureta", 5, u"そういえば、寝てすごす一週間にするという話をしていたような気がするんですけど・・・？", &V().Nikottosuru},
        {u"楽しい ", u"mTanosiisyuu", 3, u"来週も、同じようにいくといいですね", &V().Nikottosuru},
        {u"ｶﾞﾝﾊﾞﾙ", u"mMaamaa", 1, u"あ、そういえば、ｶﾞﾝﾊﾞﾙ一週間にはなりました？", &V().Nikottosuru},
        {u"{name}%1", u"mWasureta", 1, u"あ、そういえば、{name}%1一週間にしたいって言ってましたよ・・・", &V().Nikottosuru},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        settings().WeekPlanAnswer = c.plan ? core::Value(QString::fromUtf16(c.plan)) : core::Value();
        const core::Value plan = settings().WeekPlanAnswer;
        QFile::remove(file(u"User07.vlm"_s));
        for (int twice = 0; twice < 2; ++twice) {
            answer(u"Talk37"_s, QString::fromUtf16(c.item), {c.draw});
            EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.line));
            EXPECT_TRUE(c.face->enabled());
            EXPECT_EQ(V().Popupnosyurui, 0);
            EXPECT_EQ(settings().WeekPlanAnswer, plan);
            EXPECT_FALSE(QFile::exists(file(u"User07.vlm"_s)));
        }
    }
}

// Sunday's answer, read back by the next start, is what Saturday's review weighs.
TEST_F(Talk2Answers, SaturdayReviewsThePlanSavedOnSunday) {
    answer(u"Talk32"_s, u"mNetesugosu"_s, {3});
    EXPECT_EQ(V().Message->text(), u"うーーん、冬眠ってやつですね　たろう君"_s);
    settings().WeekPlanAnswer = core::Value();
    V().ReadUserData();
    answer(u"Talk37"_s, u"mMaamaa"_s, {0});
    EXPECT_EQ(V().Message->text(),
              u"そういえば、寝てすごす一週間にするって言ってましたけど、うまくいきました？　たろう君"_s);
}

// The program started on a given weekday: the question of that day, and only that one.
struct Weekday {
    QDate date;
    const char* timer;
    int interval;
    const char16_t* line; // her question 0, with the name
    int voice;
    int kind;
    int count, off;
};

// ctest lists a test with its value; the day's timer is a name that stays the same from build to build.
void PrintTo(const Weekday& day, std::ostream* os) { *os << day.timer; }

class WeekdayQuestions : public DialogueTest, public testing::WithParamInterface<Weekday> {
protected:
    void SetUp() override {
        // The clock is set before the main window's start-up reads the weekday.
        TestApp::SetUp();
        clock->setNow(QDateTime(GetParam().date, QTime(10, 0)));
        setUserName(u"たろう"_s, u"君"_s);
        V();
        mood() = 900;
        core::globals(app()).SizukaFrag = 1;
    }
    // Nothing of hers stands in the way of the next tick.
    void quiet() {
        calm();
        V().Message->clear();
        V().Messageft->clear();
        V().Popupnosyurui = 0;
        sound->clear();
    }
    std::vector<platform::Timer*> questionTimers() {
        std::vector<platform::Timer*> out;
        for (const timekeeping::WeekdayTopic& row : timekeeping::weekdayTopics())
            out.push_back(&T2().timerNamed(QString::fromUtf16(row.timer)));
        return out;
    }
};

TEST_P(WeekdayQuestions, SheAsksTheQuestionOfTheStartDayAtItsIntervalAndOffersItsAnswers) {
    const Weekday& day = GetParam();
    platform::Timer& timer = T2().timerNamed(QString::fromLatin1(day.timer));
    for (platform::Timer* t : questionTimers())
        EXPECT_EQ(t->enabled(), t == &timer) << t->name().toStdString();
    EXPECT_EQ(timer.interval(), day.interval);

    advance(day.interval - 1);
    quiet();
    const int logged = chatLines().size();
    app().random().script({0});
    advance(1);
    EXPECT_EQ(V().Message->text(), QString::fromUtf16(day.line));
    EXPECT_EQ(V().Messageft->text(), V().Message->text());
    EXPECT_EQ(chatLines().size(), logged + 1);
    EXPECT_EQ(lastSaid(1), QStringList{V().Message->text()});
    EXPECT_TRUE(T().Nikottosuru2.enabled());
    EXPECT_EQ(voicesPlayed(), QStringList{voice(day.voice)});
    EXPECT_EQ(V().KaiwaCount, day.count);
    EXPECT_EQ(V().KaiwaOffCount, day.off);
    EXPECT_EQ(V().Popupnosyurui, day.kind);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_FALSE(timer.enabled());

    // A click on her while the question is shown opens its answers.
    const QString menu = QStringLiteral("Talk%1").arg(day.kind - 100);
    popups->expectDismiss(menu);
    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
    EXPECT_EQ(lastPopup(), menu);

    // Asked once a run: nothing asks again.
    quiet();
    advance(3 * day.interval);
    for (platform::Timer* t : questionTimers())
        EXPECT_FALSE(t->enabled());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryDay, WeekdayQuestions, testing::Values(
    Weekday{QDate(2026, 12, 13), "Donnasyuuka", 21000, u"え～と、今週はどんな週にしたいですか？宜しかったら、教えてくださいね　たろう君", Aha, 132, 7, 9},
    Weekday{QDate(2026, 12, 14), "Norihadouka", 22000, u"今日の気分はどーーですかーー！！！　たろう君", Aha, 133, 7, 9},
    Weekday{QDate(2026, 12, 15), "Heyahadouka", 17000, u"たろう君　部屋はちゃーーんとかたずいてますか？", Aha, 134, 8, 10},
    Weekday{QDate(2026, 12, 16), "Sakebihadouka", 20000, u"今日は水曜日！ストレス発散叫んでみましょーーー！たろう君", Kusukusu, 135, 8, 10},
    Weekday{QDate(2026, 12, 17), "Yasyokuhadouka", 18000, u"あっ、そうそう、そういえば今日夜食を食べるなら何がいいです？たろう君", Kusukusu, 136, 8, 10},
    Weekday{QDate(2026, 12, 18), "Byoukihadouka", 15000, u"体の調子はどうですか？どこか不調なところは有りませんか？たろう君", Nee, 138, 8, 10},
    Weekday{QDate(2026, 12, 19), "Donnasyuudattaka", 14000, u"え～と、今週はどんな週でした？教えてくださいね　たろう君", Aha, 137, 7, 9}),
    [](const testing::TestParamInfo<Weekday>& info) { return std::string(info.param.timer); });
// clang-format on

// The timer turn waits: a shown line holds it back without a trace, a busy gate costs the tick
// but still writes the counters, and the question comes at the first beat that finds both free.
TEST_F(Talk2Answers, TheQuestionWaitsForAnEmptyBalloonAndAFreeGate) {
    platform::Timer& timer = T2().Donnasyuudattaka; // the test's clock starts on a Saturday
    timer.setEnabled(false);
    advance(300);
    timer.setEnabled(true);
    const int logged = chatLines().size();

    // A line of hers is shown for a while: the beats under it pass without a word.
    V().Message->setText(u"（時報）"_s);
    V().Messageft->setText(V().Message->text());
    V().KaiwaCount = 20;
    advance(14000);
    EXPECT_EQ(V().Messageft->text(), u"（時報）"_s);
    EXPECT_EQ(chatLines().size(), logged);
    EXPECT_TRUE(timer.enabled());

    // The balloon has emptied; at the next beat she is busy with a face: refused, counted.
    advance(13999);
    EXPECT_TRUE(V().Messageft->text().isEmpty());
    calm();
    T().Punpunsuru.setEnabled(true);
    V().KaiwaCount = 0;
    V().KaiwaOffCount = 0;
    advance(1);
    EXPECT_EQ(V().KaiwaCount, 7);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(chatLines().size(), logged);
    EXPECT_TRUE(timer.enabled());

    // Free and silent at the next beat: she asks.
    advance(13999);
    calm();
    V().Message->clear();
    V().Messageft->clear();
    app().random().script({3});
    advance(1);
    EXPECT_EQ(V().Message->text(), u"今週は、どんな一週間だったんでしょう？"_s);
    EXPECT_TRUE(T().Metenninaru.enabled());
    EXPECT_EQ(chatLines().size(), logged + 1);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(V().Popupnosyurui, 137);
}

} // namespace
