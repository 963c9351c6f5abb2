/*
 * Holds the reply tables for Talk32 and returns them as one span of eight menu items. Seven are
 * plain answers: rememberedAnswer draws one of six rows, then storeAnswer saves the item's keyword
 * if answerKeywords lists it. The week review of Talk37 later reads the stored plan back and
 * compares it by exact text with 楽しい, がんばる, 休養する and 節約する. So the stored keywords must match those
 * strings to reach any branch but OtherPlan. The eighth item, mE, is a dodge, and its count lives
 * in core::globals rather than in the per-run Talk2Dodges.
 */
#include "dialogue/talk2/Talk2Tables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Talk32: the user's plan for the new week, asked on Sundays. "え？" plays dumb: she asks again
// three times, then sulks.

constexpr const char16_t* NotJustThreeDays = u"三日坊主にならないように、気をつけてくださいね（＾＾；";
// DoYourBest and NotJustThreeDays stand at the same keys, 4 and 3, in both Ganbaru and
// Setuyakusuru.
constexpr const char16_t* DoYourBest = u"頑張ってくださいね　{name}";

// clang-format off
constexpr ReplyRow Tanosii[] = {
    reply(0, Nikottosuru2, u"・・・くすくす　そうなると良いですね！{name}"),
    reply(1, Nikottosuru, u"いいなー、きっと何か楽しい予定があるんですね"),
    reply(2, Nikottosuru, u"楽しい週って・・・もしかして旅行とか行くんですか？"),
    reply(3, Metenninaru, u"遊園地に映画にカラオケに・・・あとは食べて寝るだけ、ですね（＾＾；"),
    reply(4, Syaberi1, u"じゃあ、そうなるように頑張らないと・・・ね　{name}"),
    reply(5, Nikottosuru, u"よーし、じゃあ楽しい一週間にしちゃいましょう！"),
};

constexpr ReplyRow Ganbaru[] = {
    reply(0, Nikottosuru, u"じゃあ、しっかりがんばりましょ！{name}"),
    reply(1, Nikottosuru, u"おおっ、なんだかやる気まんまんですね！"),
    reply(2, Ureiwo, u"でも、あんまり無理はしないでくださいね・・・"),
    reply(3, Metenninaru, NotJustThreeDays),
    reply(4, Syaberi1, DoYourBest),
    reply(5, Nikottosuru, u"ファイトです！　みるねも応援してますからね！"),
};

constexpr ReplyRow Setuyakusuru[] = {
    reply(0, Nikottosuru, u"くすくす　どうしたんです？{name}"),
    reply(1, Nikottosuru, u"節約かぁ・・・みるねも無駄遣いしないように気をつけようっと"),
    reply(2, Metenninaru, u"もしかして・・・お財布がピンチなんですか？"),
    reply(3, Metenninaru, NotJustThreeDays),
    reply(4, Syaberi1, DoYourBest),
    reply(5, Nikottosuru, u"衝動買いはダメですよ～？"),
};

constexpr ReplyRow Futuu[] = {
    reply(0, Nikottosuru, u"普通に過ごすのって、実は結構難しいんですよね"),
    reply(1, Kamiwokakiageru, u"平和な一週間になるといいですね"),
    reply(2, Metenninaru, u"うーん、普通って・・・どういう事なんでしょう？"),
    reply(3, Metenninaru, u"じゃあ、いつも通りの一週間って事ですか？"),
    reply(4, Nikottosuru2, u"食べて、寝て、起きて、また食べて・・・の繰り返しですね（笑）"),
    reply(5, Nikottosuru2, u"普通の過ごし方にも、いろいろありますもんね"),
};

constexpr ReplyRow Netesugosu[] = {
    reply(0, Uruurusuru, u"え、え、ええっ？　ほ、本当に寝て過ごすんですか・・・？"),
    reply(1, Warai, u"くすくす、それって本気で言ってます？"),
    reply(2, Metenninaru, u"それでは一週間お休みなさい  ・・・って本当ですか？{name}"),
    reply(3, Metenninaru, u"うーーん、冬眠ってやつですね　{name}"),
    reply(4, Nikottosuru2, u"じゃあ、一週間たったらみるねが起こしてあげますね"),
    reply(5, Nikottosuru2, u"それはそれで、贅沢な過ごし方かもしれませんね"),
};

constexpr ReplyRow Kyuuyou[] = {
    reply(0, Nikottosuru, u"じゃあ、しっかり休養しましょ！{name}"),
    reply(1, Nikottosuru, u"ゆっくり体を休めてくださいね"),
    reply(2, Ureiwo, u"もしかして、お疲れなんですか・・・？"),
    reply(3, Metenninaru, u"あれ？いつも休養してるような気が・・・なーんてね"),
    reply(4, Syaberi1, u"それじゃあ、じっくり休めますね　{name}"),
    reply(5, Nikottosuru, u"でも、休みすぎてだらけちゃダメですよ！"),
};

// These rows suggest a plan instead of reacting to one; like the rest of the plain answers they
// name no menu, so the offer ends.
constexpr ReplyRow Tokuninasi[] = {
    reply(0, Nikottosuru, u"んーーと、例えばダイエットに挑戦してみるとか　{name}"),
    reply(1, Nikottosuru, u"それなら、インターネット５０時間耐久に挑戦！・・・なんてどうです？"),
    reply(2, Nikottosuru2, u"たまってる宿題を片付けちゃうとか、どうです？"),
    reply(3, Metenninaru, u"何もしないで後悔する一週間にだけは、しないでくださいね"),
    reply(4, Syaberi1, u"お部屋の大掃除なんて、どうですか？"),
    reply(5, Nikottosuru, u"まあ、そういうのもいいですよね"),
};

// Branch 0 asks the Sunday question again and offers the menu once more; branch 1 sulks.
constexpr ReplyRow E[] = {
    branchReply(0, 0, Syaberi1, u"あのー？今週はどんな週にするつもりです？？", kind::Talk32),
    branchReply(0, 1, Syaberi1, u"今週の目標、教えてくださいよー", kind::Talk32),
    branchReply(0, 2, Metenninaru, u"あのー？今週はどんな週にするつもりです？？{name}", kind::Talk32),
    branchReply(0, 3, Metenninaru, u"うーーん、今週はどんな週だったらいいです？{name}", kind::Talk32),
    branchReply(0, 4, Syaberi1, u"今週の予定は、もう立てました？", kind::Talk32),
    branchReply(0, 5, Syaberi1, u"今週は、どんなペースで毎日を過ごすつもりですか？", kind::Talk32),
    branchReply(1, 0, Metenninaru, u"もしもしー？"),
    branchReply(1, 1, Punpunsuru, u"もう！"),
    branchReply(1, 2, Metenninaru, DontTeaseMe),
    branchReply(1, 3, Punpunsuru, u"ぶーぶー・・・"),
    branchReply(1, 4, Metenninaru, u"むー・・・"),
    branchReply(1, 5, Uruurusuru, u"ちゃんとみるねのお話、聞いてください・・・"),
};

// mE takes its branch from planDodged: 0 while PlanDodgeCount is below 3, and 1 from then on.
// countPlanDodge raises the count on each click and holds it at 3. storeAnswer still runs after
// the reply. Because the count sits in core::globals and not in Talk2Dodges, it is not one of the
// counts kept for a single run.
constexpr ReplyItem Items[] = {
    {OnTalk2, u"mTanosii", rememberedAnswer(Tanosii)},
    {OnTalk2, u"mGanbaru", rememberedAnswer(Ganbaru)},
    {OnTalk2, u"mSetuyakusuru", rememberedAnswer(Setuyakusuru)},
    {OnTalk2, u"mFutuu", rememberedAnswer(Futuu)},
    {OnTalk2, u"mNetesugosu", rememberedAnswer(Netesugosu)},
    {OnTalk2, u"mE", dodge(E, planDodged, countPlanDodge, storeAnswer)},
    {OnTalk2, u"mKyuuyou", rememberedAnswer(Kyuuyou)},
    {OnTalk2, u"mTokuninasi", rememberedAnswer(Tokuninasi)},
};
// clang-format on

} // namespace

// Returns a view of the static array; it stays valid for the whole run.
std::span<const ReplyItem> weekPlanItems() { return Items; }

} // namespace dialogue
