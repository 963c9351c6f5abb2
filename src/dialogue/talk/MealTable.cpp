/*
 * Keeps the user's meal answers as constant reply tables of three rows each and lists them in
 * Items under the menu names that select them; mealItems hands that list out unchanged. Each row
 * names a face, a line and kind::mOhanasi, so whichever of the three is drawn, the exchange ends
 * the same way. Two strings hold wording that several tables reuse, so an edit to one of them
 * changes every table that points at it.
 */
#include "dialogue/talk/TalkTables.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Meals: what the user had for breakfast (Talk9), lunch (Talk13) and dinner (Talk18), asked
// by the hour's greeting question; Talk18 also answers her idle question about food. She
// comments and the exchange ends; no reply plays a voice.

// clang-format off
// Lines that several replies share.
constexpr char16_t StapleFoodLine[] = u"日本人の主食ですね・・・";
// Used as row 2 by both Mizu and Tyousyokunuki, the water-only and skipped-breakfast answers, so
// both close on the same words.
constexpr char16_t EatBreakfastLine[] = u"いけませんよ　朝食はちゃんととらなきゃ・・・";

// Talk9, breakfast.
constexpr ReplyRow PantoGyuunyuu[] = {
    {.key = 0, .face = Metenninaru, .line = u"朝はパン派なんですね・・・洋食の方が好きなのかな？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"へえ・・・そうなんですか　パンと牛乳かぁ", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"・・・お野菜もちゃんと食べてます？", .kind = kind::mOhanasi},
};

// Row 0 points at StapleFoodLine, as row 0 of Kare and Ramen does, so all three give the same
// remark whenever key 0 is drawn.
constexpr ReplyRow Gohan[] = {
    {.key = 0, .face = Metenninaru, .line = StapleFoodLine, .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"おみそ汁、おいしかったですか？　具は何だったのかな？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"炊きたてのほかほか御飯って、最高ですよねーー", .kind = kind::mOhanasi},
};

// The faces run Metenninaru, Uruurusuru, then Ureiwo from row 0 to row 2, the same sequence
// Tyousyokunuki and Okasi use.
constexpr ReplyRow Mizu[] = {
    {.key = 0, .face = Metenninaru, .line = u"え・・・水だけですか？　それは体に良くないですよ", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"お願いだから、何か食べて下さい・・・心配です", .kind = kind::mOhanasi},
    {.key = 2, .face = Ureiwo, .line = EatBreakfastLine, .kind = kind::mOhanasi},
};

// Ends on EatBreakfastLine like Mizu; only rows 0 and 1 are its own wording.
constexpr ReplyRow Tyousyokunuki[] = {
    {.key = 0, .face = Metenninaru, .line = u"ええっ・・・朝食抜きなんて、最悪ですよーー", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"どうしたんですか？　何かあったんですか・・・？", .kind = kind::mOhanasi},
    {.key = 2, .face = Ureiwo, .line = EatBreakfastLine, .kind = kind::mOhanasi},
};

// Breakfast sweets, registered as mOkasi; the snack group's Okasi1 is a separate table under
// mOkasi1, so the two can be edited apart despite the near-identical names.
constexpr ReplyRow Okasi[] = {
    {.key = 0, .face = Metenninaru, .line = u"朝からおかし・・・？　変わった人ですねーー", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"まさか、毎朝おかし・・・なんて事ないですよね？", .kind = kind::mOhanasi},
    {.key = 2, .face = Ureiwo, .line = u"ちゃんとしたご飯も食べなきゃだめですよ・・・", .kind = kind::mOhanasi},
};

// Breakfast's catch-all answer; lunch has its own, Sonota2, with different lines.
constexpr ReplyRow Sonota1[] = {
    {.key = 0, .face = Metenninaru, .line = u"うーーん・・・何だろう？　全然想像がつきません", .kind = kind::mOhanasi},
    {.key = 1, .face = Metenninaru, .line = u"分かった！　朝からカレー・・・でしょ？", .kind = kind::mOhanasi},
    {.key = 2, .face = Metenninaru, .line = u"もしかして・・・朝からラーメンとか？", .kind = kind::mOhanasi},
};

// Talk13, lunch. The set meal alone keeps its reply a second longer.
constexpr ReplyRow Teisyoku[] = {
    {.key = 0, .face = Metenninaru, .line = u"それって海老フライ定食？　それともやきそば定食？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"おいしかったですか？　定食っていいですよね", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"お昼をちゃんと食べてるみたいで、安心しました", .kind = kind::mOhanasi},
};

// Row 0 uses Metenninaru and rows 1 and 2 Syaberi1, the face pattern most lunch tables share; only
// Konbini and Nomazu depart from it.
constexpr ReplyRow Obentou[] = {
    {.key = 0, .face = Metenninaru, .line = u"お弁当・・・いいなーー　なんか素敵ですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"おにぎり？　それとも・・・愛妻弁当だったりして（笑）", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"もしかして、自分で作ったんですか？", .kind = kind::mOhanasi},
};

constexpr ReplyRow Konbini[] = {
    {.key = 0, .face = Metenninaru, .line = u"コンビニならいつでも買えるし、困らないですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"でも、栄養のバランスには気を付けて下さいね", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"コンビニのお弁当って種類が多くて、選ぶのに迷っちゃいますよね", .kind = kind::mOhanasi},
};

// A lunch answer, though its row 0 reuses the staple-food line with Gohan and Ramen.
constexpr ReplyRow Kare[] = {
    {.key = 0, .face = Metenninaru, .line = StapleFoodLine, .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"私もカレー大好きなんです！", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"カレーを作るのは得意なんですよ　今度作ってあげましょうか？", .kind = kind::mOhanasi},
};

// Third user of StapleFoodLine; its other two rows are its own.
constexpr ReplyRow Ramen[] = {
    {.key = 0, .face = Metenninaru, .line = StapleFoodLine, .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"ラーメンといえば・・・やっぱりチャーシューメンでした？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"ラーメンって聞くと、みそラーメンが食べたくなっちゃいます", .kind = kind::mOhanasi},
};

// Breaks the lunch face pattern on both later rows: row 1 is Nikottosuru and row 2 Uruurusuru.
constexpr ReplyRow Nomazu[] = {
    {.key = 0, .face = Metenninaru, .line = u"まさか・・・お金がピンチだったりして？", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"ほんとですかーー？　なんかあやしいなぁ（笑）", .kind = kind::mOhanasi},
    {.key = 2, .face = Uruurusuru, .line = u"そんな生活してちゃだめですよ・・・体こわしちゃいます", .kind = kind::mOhanasi},
};

// Keys run 0 to 2 with no gap, matching the 3 in its selector; unlike StorySteps, no table in this
// file has an Otherwise row to catch any other key.
constexpr ReplyRow Sonota2[] = {
    {.key = 0, .face = Metenninaru, .line = u"その他って・・・変な物じゃないですよね？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"もしかして、誰かのお家でごちそうになったとか？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"うーん、何だろう・・・ちょっと当てられないなぁ", .kind = kind::mOhanasi},
};

// Talk18, dinner, and what the user ate when she asks about food.
constexpr ReplyRow Yousyoku[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"洋食ですかーー　おいしかったですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"カレーって・・・洋食かな？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"もしかして、お店で食べてきたんですか？", .kind = kind::mOhanasi},
};

// Same faces as Yousyoku row for row; Tyuuka differs from both only at row 0.
constexpr ReplyRow Wasyoku[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"お刺身？　それとも天ぷらかな？", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"ひょっとして・・・お寿司だったりして？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"和食っていいですよね　おいしかったですか？", .kind = kind::mOhanasi},
};

constexpr ReplyRow Tyuuka[] = {
    {.key = 0, .face = Metenninaru, .line = u"中華かぁ・・・おいしそう", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru2, .line = u"まさか、フカヒレスープとか？　いいなーー", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"中華と洋食だったら、どっちが好きですか？", .kind = kind::mOhanasi},
};

// Shares its face sequence with Danziki: Metenninaru, Uruurusuru, Nikottosuru.
constexpr ReplyRow Zisui[] = {
    {.key = 0, .face = Metenninaru, .line = u"自炊してるんですか！　えらいなーー", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"・・・まさか、わびしい物ばかり食べてるんじゃ・・・", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"続けていれば、お料理の腕もきっと上がりますよ！", .kind = kind::mOhanasi},
};

// Last of the Talk18 answers; the tables after it belong to the snack group.
constexpr ReplyRow Danziki[] = {
    {.key = 0, .face = Metenninaru, .line = u"断食中って・・・あなたはいったい何者ですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Uruurusuru, .line = u"ええっ、もしかして食べる物がないんですか！？", .kind = kind::mOhanasi},
    {.key = 2, .face = Nikottosuru, .line = u"本当にーー？　なんだか怪しいですよ（笑）", .kind = kind::mOhanasi},
};

// Talk15, snacks. Nothing ever offers it; its answers are kept so the menu is whole.
constexpr ReplyRow Okasi1[] = {
    {.key = 0, .face = Metenninaru, .line = u"おかしですかーー　食べすぎ注意ですよ？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"何のおかしだったんですか？　チョコかな？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"私もおかし、大好きなんです", .kind = kind::mOhanasi},
};

// Row 2 is the only row in the file that uses the Kamiwokakiageru face.
constexpr ReplyRow Keki[] = {
    {.key = 0, .face = Metenninaru, .line = u"ケーキ！？　いいなーー、ずるいです・・・", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"ショートケーキ？　それともチーズケーキ？", .kind = kind::mOhanasi},
    {.key = 2, .face = Kamiwokakiageru, .line = u"ケーキは別腹・・・ですよね（＾＾", .kind = kind::mOhanasi},
};

// Like this, Otya, Kudamono and Tabetenai all open on Metenninaru and follow with Syaberi1 twice.
constexpr ReplyRow Zyusu[] = {
    {.key = 0, .face = Metenninaru, .line = u"ジュースだけ・・・ですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"オレンジ？　りんご？　何のジュースかな？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"甘いジュースの飲みすぎには気を付けて下さいね", .kind = kind::mOhanasi},
};

constexpr ReplyRow Otya[] = {
    {.key = 0, .face = Metenninaru, .line = u"お茶ですか・・・渋いですねーー", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"緑茶？紅茶？　それともウーロン茶？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"私はお茶よりコーヒー派かな？", .kind = kind::mOhanasi},
};

constexpr ReplyRow Kudamono[] = {
    {.key = 0, .face = Metenninaru, .line = u"果物ですかーー　ヘルシーですね", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"りんご？みかん？　それともいちご？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"果物はビタミンたっぷりで、体にいいですよね", .kind = kind::mOhanasi},
};

constexpr ReplyRow Tabetenai[] = {
    {.key = 0, .face = Metenninaru, .line = u"あれ・・・何も食べてないんですか？", .kind = kind::mOhanasi},
    {.key = 1, .face = Syaberi1, .line = u"もしかして、ダイエット中ですか？", .kind = kind::mOhanasi},
    {.key = 2, .face = Syaberi1, .line = u"お腹がすいたら、我慢しないで何か食べて下さいね", .kind = kind::mOhanasi},
};

// One entry per table, each an OnTalk reply named "m" plus the table's name; all use TalkCounters
// except mTeisyoku, and every selector draws with 3, which equals each table's row count, so a
// table and its count must change together.
constexpr ReplyItem Items[] = {
    {OnTalk, u"mPantoGyuunyuu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = PantoGyuunyuu}},
    {OnTalk, u"mGohan", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Gohan}},
    {OnTalk, u"mMizu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Mizu}},
    {OnTalk, u"mTyousyokunuki", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Tyousyokunuki}},
    {OnTalk, u"mOkasi", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Okasi}},
    {OnTalk, u"mSonota1", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Sonota1}},
    {OnTalk, u"mTeisyoku", {.counters = LongerTalkCounters, .selector = {Pick::Draw, 3}, .rows = Teisyoku}},
    {OnTalk, u"mObentou", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Obentou}},
    {OnTalk, u"mKonbini", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Konbini}},
    {OnTalk, u"mKare", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Kare}},
    {OnTalk, u"mRamen", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Ramen}},
    {OnTalk, u"mNomazu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Nomazu}},
    {OnTalk, u"mSonota2", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Sonota2}},
    {OnTalk, u"mYousyoku", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Yousyoku}},
    {OnTalk, u"mWasyoku", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Wasyoku}},
    {OnTalk, u"mTyuuka", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Tyuuka}},
    {OnTalk, u"mZisui", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Zisui}},
    {OnTalk, u"mDanziki", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Danziki}},
    {OnTalk, u"mOkasi1", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Okasi1}},
    {OnTalk, u"mKeki", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Keki}},
    {OnTalk, u"mZyusu", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Zyusu}},
    {OnTalk, u"mOtya", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Otya}},
    {OnTalk, u"mKudamono", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Kudamono}},
    {OnTalk, u"mTabetenai", {.counters = TalkCounters, .selector = {Pick::Draw, 3}, .rows = Tabetenai}},
};
// clang-format on

} // namespace

// Returns a view of Items; the array has static storage duration, so the span stays valid for the
// whole run.
std::span<const ReplyItem> mealItems() { return Items; }

} // namespace dialogue
