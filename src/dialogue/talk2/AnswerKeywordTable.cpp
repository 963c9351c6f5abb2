#include "dialogue/talk2/Talk2Tables.h"

namespace dialogue {
namespace {

using enum WeekdayAnswer;

// What each answer to a weekday question leaves in the settings. The keywords are texts of
// their own, not the captions: the week review compares the plan character by character, and
// the start-up report puts it before "週にする".
constexpr AnswerKeyword Keywords[] = {
    {u"mTanosii", WeekPlan, u"楽しい"},
    {u"mGanbaru", WeekPlan, u"がんばる"},
    {u"mSetuyakusuru", WeekPlan, u"節約する"},
    {u"mFutuu", WeekPlan, u""},
    {u"mNetesugosu", WeekPlan, u"寝てすごす"},
    {u"mE", WeekPlan, u""},
    {u"mKyuuyou", WeekPlan, u"休養する"},
    {u"mTokuninasi", WeekPlan, u""},
    {u"mIeei", Mood, u"いえ～～い！"},
    {u"mNotteru", Mood, u"のってるよ～！"},
    {u"mGuuguu", Mood, u"ぐーぐー"},
    {u"mSayounara", Mood, u""},
    {u"mHoe", Mood, u""},
    {u"mPikkapika", Room, u"ピッカピカ！"},
    {u"mMaakirei", Room, u"まあまあきれい"},
    {u"mArehoudai", Room, u"荒れ放題"},
    {u"mAhaha", Room, u""},
    {u"mKorekara", Room, u""},
    {u"mUttu1", Room, u""},
    {u"mYahoo", Shout, u"やっほーーーー！"},
    {u"mKyaa", Shout, u"きゃーーーーっ！"},
    {u"mKnekaese", Shout, u"金返せーーーー！"},
    {u"mKusoo", Shout, u"くっそーーーー！"},
    {u"mSukida", Shout, u"好きだーーー！"},
    {u"mBosoboso", Shout, u"ぼそぼそ・・・"},
    {u"mOnigiri", Snack, u"おにぎり"},
    {u"mRaamen", Snack, u"ラーメン"},
    {u"mSandoitti", Snack, u"サンドイッチ"},
    {u"mOtyaduke", Snack, u"お茶漬け"},
    {u"mOkasi", Snack, u"お菓子"},
    {u"mYameteoku", Snack, u""},
    {u"mMenotukare", Health, u"目の疲れ"},
    {u"mKatanokori", Health, u"肩のコリ"},
    {u"mNebusoku", Health, u"寝不足"},
    {u"mInomotare", Health, u"胃のもたれ"},
    {u"mAtamagawarui", Health, u"頭が悪い"},
    {u"mSutoresu", Health, u"ストレス"},
    {u"mIzyounasi", Health, u""},
};

} // namespace

std::span<const AnswerKeyword> answerKeywords() { return Keywords; }

} // namespace dialogue
