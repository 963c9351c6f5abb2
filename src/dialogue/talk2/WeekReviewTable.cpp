/*
 * Holds the Talk37 reply tables and returns them as five menu items. Four answers use review:
 * reviewBranch picks a branch from the stored week plan, then one of that branch's six rows is
 * drawn. None of the four stores anything afterwards. Rows that quote the plan carry the Plan
 * hook, which splices the stored text into the line. After mHa has cleared the plan, every later
 * review answer falls to its NoPlan rows until a new plan is stored.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk37: how the week went, weighed against the plan the user gave on Sunday. Each answer
// compares the stored plan with the plans it expects, in order; "%1" is the plan as stored.
// "は？？？" asks again three times, then she sulks and forgets the plan.

// The plans each answer expects, in the order they are tested after the empty plan.
qint16 TanosiisyuuBranch(platform::App& app) { return reviewBranch(app, u"楽しい"); }
// Like TanosiisyuuBranch it expects one plan only, so the second argument stays null and
// SecondPlan is never returned; neither answer has SecondPlan rows.
qint16 MaamaaBranch(platform::App& app) { return reviewBranch(app, u"がんばる"); }
// Example: a stored 休養する fails the がんばる test and matches the second, so SecondPlan (2) selects
// Tukareta's SecondPlan rows. がんばる gives FirstPlan, an empty plan NoPlan, anything else OtherPlan.
qint16 TukaretaBranch(platform::App& app) { return reviewBranch(app, u"がんばる", u"休養する"); }
// Tests 楽しい before 節約する; the comparison is exact, so a plan with a trailing space or a different
// character width lands in OtherPlan.
qint16 WasuretaBranch(platform::App& app) { return reviewBranch(app, u"楽しい", u"節約する"); }

// Each plan-quoting line holds one %1. splicePlan splits on it, passes each fixed piece through
// withName, and joins the pieces with the stored plan. Example: plan 休養する makes this line
// そういえば、休養する一週間にする…, while the plan text itself never goes through withName.
constexpr const char16_t* DidItWork = u"そういえば、%1一週間にするって言ってましたけど、うまくいきました？　{name}";
constexpr const char16_t* DidItBecome = u"あ、そういえば、%1一週間にはなりました？";
// Row 2 of both the shared good-week OtherPlan rows and Tukareta's OtherPlan rows; it has no %1
// and needs no hook.
constexpr const char16_t* ThanksForTheWeek = u"なにはともあれ、今週もお疲れ様でした";
constexpr const char16_t* HowDidItGo = u"そういえば、%1一週間にするという話はどうでした？";
constexpr const char16_t* SameNextWeek = u"来週も、同じようにいくといいですね";
constexpr const char16_t* ThisPaceNextWeek = u"来週も、このペースでいけるといいですね";
// Row 3 of the OtherPlan branch in both Tukareta and Wasureta.
constexpr const char16_t* HowWillNextWeekGo = u"来週は、どんな週になるんでしょうね";
// Row 4 of both the NoPlan and SecondPlan branches of Wasureta.
constexpr const char16_t* ForgetfulIllness = u"もしかして・・・忘れっぽい病気ですか？";

// Every row whose line holds %1 passes this as its amend hook. All such rows are OtherPlan rows,
// where reviewBranch has already ruled out an empty plan.
constexpr TurnHook Plan = splicePlan;

// clang-format off
// Another plan than the one the answer expects: the good answers ask about it alike.
constexpr ReplyRow AnotherPlanAfterAGoodWeek[] = {
    branchReply(OtherPlan, 0, Nikottosuru2, DidItWork, kind::mOhanasi, Plan),
    branchReply(OtherPlan, 1, Nikottosuru, DidItBecome, kind::mOhanasi, Plan),
    branchReply(OtherPlan, 2, Nikottosuru, ThanksForTheWeek),
    branchReply(OtherPlan, 3, Nikottosuru, SameNextWeek),
    branchReply(OtherPlan, 4, Nikottosuru2, ThisPaceNextWeek),
    branchReply(OtherPlan, 5, Nikottosuru, HowDidItGo, kind::mOhanasi, Plan),
};

// Holds only NoPlan and FirstPlan rows; the OtherPlan rows come from the shared table, and
// SecondPlan is never chosen for this answer.
constexpr ReplyRow TanosiisyuuOwn[] = {
    branchReply(NoPlan, 0, Nikottosuru2, u"そう言えば今週何か楽しい事をやるっていってましたっけ？{name}"),
    branchReply(NoPlan, 1, Nikottosuru, u"楽しい一週間だったんですね、よかった！"),
    branchReply(NoPlan, 2, Nikottosuru, u"いいなー、うらやましいです"),
    branchReply(NoPlan, 3, Metenninaru, u"そうだったんですか？　みるね、全然知りませんでした"),
    branchReply(NoPlan, 4, Nikottosuru2, u"何をしたのか、後でみるねにも教えてくださいね"),
    branchReply(NoPlan, 5, Nikottosuru, u"楽しく終われて、よかったですね！"),
    branchReply(FirstPlan, 0, Nikottosuru2, u"わー、以前言ってた通りになりましたねー　{name}"),
    branchReply(FirstPlan, 1, Nikottosuru, u"そういえば、楽しい週にしたいって言ってましたもんね"),
    branchReply(FirstPlan, 2, Nikottosuru, u"宣言通りの楽しい週になって、よかったですね！"),
    branchReply(FirstPlan, 3, Nikottosuru, u"来週も、そうなるといいですね"),
    branchReply(FirstPlan, 4, Nikottosuru2, u"来週も、この調子でいっちゃいます？"),
    branchReply(FirstPlan, 5, Nikottosuru, u"言ってた通りになりましたね！"),
};

constexpr ReplyRow MaamaaOwn[] = {
    branchReply(NoPlan, 0, Nikottosuru2, u"良かったですね　このこの～　{name}"),
    branchReply(NoPlan, 1, Nikottosuru, u"充実した一週間でした？"),
    branchReply(NoPlan, 2, Nikottosuru, u"今週は特に予定、なかったんでしたっけ？"),
    branchReply(NoPlan, 3, Metenninaru, u"良くも悪くもなく・・・って感じですか"),
    branchReply(NoPlan, 4, Nikottosuru2, u"何をしてたのか、聞かせてくださいね"),
    branchReply(NoPlan, 5, Nikottosuru, u"今週も一週間、お疲れ様でした"),
    branchReply(FirstPlan, 0, Nikottosuru2, u"おおっと、言ってた通りがんばりましたね！えらいえらい　{name}"),
    branchReply(FirstPlan, 1, Nikottosuru, u"宣言通り、けっこうがんばったんですね"),
    branchReply(FirstPlan, 2, Nikottosuru, u"みるねも嬉しいです！"),
    branchReply(FirstPlan, 3, Nikottosuru, u"来週もそうなるといいですね"),
    branchReply(FirstPlan, 4, Nikottosuru2, u"えらいです！　来週もこの調子でいけそうですか？"),
    branchReply(FirstPlan, 5, Nikottosuru, u"言ってた通りになりましたね、すごいです！"),
};

// Each good-week answer gets its own twelve rows and the six shared OtherPlan rows, covering every
// branch its one-plan test can return.
constexpr auto Tanosiisyuu = joinRows(TanosiisyuuOwn, AnotherPlanAfterAGoodWeek);
constexpr auto Maamaa = joinRows(MaamaaOwn, AnotherPlanAfterAGoodWeek);

// All four branches are written out, six rows each, since TukaretaBranch can return any of them.
constexpr ReplyRow Tukareta[] = {
    branchReply(NoPlan, 0, Nikottosuru2, u"あれ？　今週は特に予定はなかったんですよね？　なのに、どうして疲れたんですか？"),
    branchReply(NoPlan, 1, Nikottosuru, u"みるねの勘だと・・・遊びすぎですね？"),
    branchReply(NoPlan, 2, Nikottosuru, u"予定は何も聞いてませんでしたけど・・・お疲れなんですか？"),
    branchReply(NoPlan, 3, Metenninaru, u"何事もやりすぎは、体に負担がかかりますよ"),
    branchReply(NoPlan, 4, Nikottosuru2, u"それって、心地よい疲れですか？"),
    branchReply(NoPlan, 5, Nikottosuru, u"今週もお疲れ様でした"),
    branchReply(FirstPlan, 0, Nikottosuru2, u"おおっと、言ってた通りがんばりましたね！それで疲れたのかしら　{name}"),
    branchReply(FirstPlan, 1, Nikottosuru, u"宣言通りにがんばりすぎて、疲れちゃったんですね"),
    branchReply(FirstPlan, 2, Nikottosuru, u"がんばりすぎた反動が来ちゃいましたね"),
    branchReply(FirstPlan, 3, Nikottosuru, u"来週は、少しペースを落としましょうね"),
    branchReply(FirstPlan, 4, Nikottosuru2, u"ぐっすり寝て、元気をためてくださいね"),
    branchReply(FirstPlan, 5, Nikottosuru, u"働きすぎには気をつけてくださいね"),
    branchReply(SecondPlan, 0, Nikottosuru2, u"ありゃ、今週は休養するとか言っていたのに・・　{name}"),
    branchReply(SecondPlan, 1, Nikottosuru, u"休養の予定が、狂っちゃったんですね"),
    branchReply(SecondPlan, 2, Nikottosuru, u"おいしい物でも食べて、またがんばりましょう"),
    branchReply(SecondPlan, 3, Nikottosuru, u"今週は休養する週って、言ってませんでした？"),
    branchReply(SecondPlan, 4, Nikottosuru2, u"お仕事ですか？　それとも、お勉強で疲れたんですか？"),
    branchReply(SecondPlan, 5, Nikottosuru, u"なかなか思うようには休めないものですよね"),
    branchReply(OtherPlan, 0, Nikottosuru2, DidItWork, kind::mOhanasi, Plan),
    branchReply(OtherPlan, 1, Nikottosuru, DidItBecome, kind::mOhanasi, Plan),
    branchReply(OtherPlan, 2, Nikottosuru, ThanksForTheWeek),
    branchReply(OtherPlan, 3, Nikottosuru, HowWillNextWeekGo),
    branchReply(OtherPlan, 4, Nikottosuru2, u"来週は思い切って、休養する週にしてみては？"),
    branchReply(OtherPlan, 5, Nikottosuru, HowDidItGo, kind::mOhanasi, Plan),
};

// Also four full branches; here the OtherPlan rows word their own %1 quotes instead of reusing the
// shared lines.
constexpr ReplyRow Wasureta[] = {
    branchReply(NoPlan, 0, Nikottosuru2, u"今週は、特に予定はなかったはずですよ"),
    branchReply(NoPlan, 1, Nikottosuru, u"予定は特にないって、言ってましたよ？"),
    branchReply(NoPlan, 2, Nikottosuru, u"よーく思い出してみてください"),
    branchReply(NoPlan, 3, Metenninaru, u"何かするって話は、みるね聞いてませんよ"),
    branchReply(NoPlan, 4, Nikottosuru2, ForgetfulIllness),
    branchReply(NoPlan, 5, Nikottosuru, u"まさか、一週間ずっと寝てたりして・・・"),
    branchReply(FirstPlan, 0, Nikottosuru2, u"え～？確か今週は楽しい週にするっていってましたよ　{name}"),
    branchReply(FirstPlan, 1, Nikottosuru, u"楽しい週にするって、ちゃんと言ってましたよ"),
    branchReply(FirstPlan, 2, Nikottosuru, u"楽しい週にする予定だったのに、変ですね～"),
    branchReply(FirstPlan, 3, Nikottosuru, u"来週は、楽しい週になるといいですね"),
    branchReply(FirstPlan, 4, Nikottosuru2, u"来週は、ちゃんと覚えててくださいね"),
    branchReply(FirstPlan, 5, Nikottosuru, u"はぁ・・・びっくりです"),
    branchReply(SecondPlan, 0, Nikottosuru2, u"ありゃ、今週は節約するとか言っていたのに・・　{name}"),
    branchReply(SecondPlan, 1, Nikottosuru, u"節約の予定、くずれちゃったみたいですね"),
    branchReply(SecondPlan, 2, Nikottosuru, u"思い出してください、節約する週だったんですよ"),
    branchReply(SecondPlan, 3, Nikottosuru, u"節約するって、言ってませんでした？"),
    branchReply(SecondPlan, 4, Nikottosuru2, ForgetfulIllness),
    branchReply(SecondPlan, 5, Nikottosuru, u"確か節約するって言ってましたよ・・・たぶん９０％くらいの確率で"),
    branchReply(OtherPlan, 0, Nikottosuru2, u"そういえば、%1一週間にするって言ってましたよ！　{name}", kind::mOhanasi, Plan),
    branchReply(OtherPlan, 1, Nikottosuru, u"あ、そういえば、%1一週間にしたいって言ってましたよ・・・", kind::mOhanasi, Plan),
    branchReply(OtherPlan, 2, Nikottosuru, u"忘れちゃったんですか？　なにはともあれ、今週もお疲れ様でした"),
    branchReply(OtherPlan, 3, Nikottosuru, HowWillNextWeekGo),
    branchReply(OtherPlan, 4, Nikottosuru2, u"来週は、忘れられない一週間にしたいですね"),
    branchReply(OtherPlan, 5, Nikottosuru, u"そういえば、%1一週間にするという話をしていたような気がするんですけど・・・？", kind::mOhanasi, Plan),
};

// Branch 0 asks the Saturday question again and offers the menu once more; branch 1 sulks.
constexpr ReplyRow Ha[] = {
    branchReply(0, 0, Syaberi1, u"あのー？今週はどんな週でした？？", kind::Talk37),
    branchReply(0, 1, Syaberi1, u"どんな一週間だったか、教えてくださいよー", kind::Talk37),
    branchReply(0, 2, Metenninaru, u"あのー？今週はどんな週でした？？{name}", kind::Talk37),
    branchReply(0, 3, Metenninaru, u"うーーんと、今週はどんな週だったんでしょうか？{name}", kind::Talk37),
    branchReply(0, 4, Syaberi1, u"今週、何かいい事ありました？", kind::Talk37),
    branchReply(0, 5, Syaberi1, u"今週を振り返ってみて、どんな感じでした？", kind::Talk37),
    branchReply(1, 0, Metenninaru, u"もしもーし？　もしもーし？"),
    branchReply(1, 1, Punpunsuru, u"むっ・・・"),
    branchReply(1, 2, Metenninaru, DontTeaseMe),
    branchReply(1, 3, Punpunsuru, u"からかってませんか～？"),
    branchReply(1, 4, Metenninaru, u"くすん・・・"),
    branchReply(1, 5, Uruurusuru, u"あの・・・聞いてますか・・・？"),
};

// A state-picked turn with the default counters that sets no afterFinish or last hook, unlike
// rememberedAnswer and dodge.
constexpr ReplyTurn review(std::span<const ReplyRow> rows, qint16 (*branch)(platform::App&)) {
    return {.counters = AnswerCounters, .selector = {.pick = Pick::State, .state = branch}, .rows = rows};
}

// mHa counts its clicks in the per-run ReviewDodgeCount. Its afterFinish, forgetPlanWhenAnnoyed,
// clears and saves the plan only when the drawn row has key 1, the sulking branch. Branch 0 rows
// reopen Talk37 instead.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mTanosiisyuu", review(Tanosiisyuu, TanosiisyuuBranch)},
    {OnTalk2, u"mMaamaa", review(Maamaa, MaamaaBranch)},
    {OnTalk2, u"mTukareta", review(Tukareta, TukaretaBranch)},
    {OnTalk2, u"mWasureta", review(Wasureta, WasuretaBranch)},
    {OnTalk2, u"mHa", dodge(Ha, reviewDodged, countReviewDodge, forgetPlanWhenAnnoyed)},
};
// clang-format on

} // namespace

// A view over the static array, valid for the whole run.
std::span<const ReplyItem> weekReviewItems() { return Items; }

} // namespace dialogue
