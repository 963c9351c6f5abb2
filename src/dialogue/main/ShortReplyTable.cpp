/*
 * Defines one row table for each short-reply menu item and lists them in Items, which
 * shortReplyItems exposes. mUn and mIyanaiyo each have a single row picked outright; every other
 * item picks by story, so it answers with the row whose key equals the current story. A row's kind
 * names the next menu and its story gives the next number: a new value, Same to keep the current
 * one, or often 10 with kind mOhanasi on a closing line. Rows with a sub come six to a key, sub 0
 * to 5, under keys 16 to 18 (the song) and key 11 (the points game).
 */
#include "dialogue/main/ShortReplyTable.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// Her little stories, told one short reply at a time. Each row continues the story whose
// number FollowUpTopic holds (the key) and opens the menu of the user's next short reply.
// mUn and mIyanaiyo answer her question whether something worries the user; mUnc and
// mTentena also draw in a few stories: the song and the luck charm's points.

// clang-format off
constexpr ReplyRow Un[] = {
    {.key = 0, .face = Syaberi1, .line = u"心配事ね・・・・・みるねも以前ね、なぜか全然眠れなくなっちゃった時があったの・・・", .kind = kind::mHe, .story = 1},
};

// The single row keeps the story number rather than setting one.
constexpr ReplyRow Iyanaiyo[] = {
    {.key = 0, .face = Syaberi1, .line = u"そうですか・・・それならいいんですけど・・・", .kind = kind::mOhanasi, .story = Same},
};

// Key 6 has rows in several tables. Each of them sets story 6 again, except the closing one in
// Naruhodoa, which sets 10.
constexpr ReplyRow Funa[] = {
    {.key = 3, .face = Ureiwo, .line = u"それでね、ある日勇気を出してその先輩になんでそんなに私ばかり注意するんですか？って聞いたの", .kind = kind::mHe, .story = Same},
    {.key = 4, .face = Nikottosuru, .line = u"注意する気にならない娘よりはマシでしょ・・って　それから注意するのにはね勇気も要るしエネルギーも要るんだから！って言われたの", .kind = kind::mNaruhodo, .story = Same},
    {.key = 6, .face = Syaberi1, .line = u"だけど、５６話だけ録画に失敗しちゃって全話揃ってなかったの・・・・よくある話だけど・・・", .kind = kind::mSoudane, .story = 6},
    {.key = 7, .face = Nikottosuru, .line = u"それで・・・勝手に星座を考えたりするの・・・・・アイスクリーム座、ジュース座、メロン座・・・とか", .kind = kind::mHaha, .story = 7},
    {.key = 12, .face = Syaberi1, .line = u"なんか優柔不断なのかしら？", .kind = kind::mSonnakoto, .story = Same},
};

// No row sets a face; the item passes Syaberi1 in Items. Key 3 moves the story to 4, where Funa,
// Naruhodoa and Soudanea have rows.
constexpr ReplyRow Hea[] = {
    {.key = 1, .line = u"なんか自分でも私、変な病気にかかったんじゃないかって心配になって・・・", .kind = kind::mUnb, .story = Same},
    {.key = 2, .line = u"そしたらとうとう朝になっちゃったけど、次の日はもう眠くて眠くてしょうがなかったわ", .kind = kind::mHaha, .story = Same},
    {.key = 3, .line = u"そしたら・・あなたはまだ注意する気になる娘なんだから・・・だって", .kind = kind::mFun, .story = 4},
    {.key = 7, .line = u"ちっちゃい頃はね・・・お父さんとよく近くの野原行って、そこで寝転がって星を見たの", .kind = kind::mSorede, .story = 7},
};

constexpr ReplyRow Naruhodoa[] = {
    {.key = 4, .face = Syaberi1, .line = u"そう考えると、その先輩も私のために勇気とエネルギーを使ってくれてるんだなーと思って・・・", .kind = kind::mSoudane, .story = Same},
    {.key = 6, .face = Nikottosuru, .line = u"んふふふ・・・", .kind = kind::mOhanasi, .story = 10},
};

// Key 7 sets story 7 explicitly rather than using Same. Since the row only matches while the story
// is 7, both leave the number as it was.
constexpr ReplyRow Soredea[] = {
    {.key = 5, .face = Syaberi1, .line = u"スカートの後ろの方はバッ、とめくれちゃったの　慌てて周りを見渡したけど誰もいなくて・・・", .kind = kind::mYokattane, .story = Same},
    {.key = 7, .face = Syaberi1, .line = u"うん・・・ずっとみているとだんだん暗い星まで見えてきてね・・・", .voice = KoeUn, .kind = kind::mFun, .story = 7},
    {.key = 8, .face = Uruurusuru, .line = u"・・・それでその日はね・・上半身何も付けずに寝ちゃったの（アホねー）", .kind = kind::mEttu, .story = Same},
};

// Keys 4 and 13 end with story 10; key 13 has no row in any other table here.
constexpr ReplyRow Soudanea[] = {
    {.key = 4, .face = Nikottosuru, .line = u"・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 6, .face = Nikottosuru, .line = u"・・・・で、この前再放送でついに５６話が録画出来てとっても嬉しかったの！・・・", .kind = kind::mNaruhodo, .story = 6},
    {.key = 8, .face = Syaberi1, .line = u"クーラーが故障した日があってその日はね、とても暑かったの", .kind = kind::mSorede, .story = Same},
    {.key = 12, .face = Ureiwo, .line = u"いつも同じ事やっているとか、いつも変わろうとしないとか、このままでいいのかなー・・・って", .kind = kind::mTenten, .story = Same},
    {.key = 13, .face = Nikottosuru, .line = u"全く・・・いつになったら政治改革するのかしら・・・？", .kind = kind::mOhanasi, .story = 10},
};

// The face comes from the item (Nikottosuru). Trace: Un sets story 1, and Hea's and Unc's key 1
// rows keep it. This key 1 row then moves it to 2, where Hea, Unc and Hahaa have rows.
constexpr ReplyRow Yokattanea[] = {
    {.key = 1, .line = u"ありがと　・・・それでね　直るきっかけは何だったかっていうと・・・", .voice = KoeArigatou, .kind = kind::mUnb, .story = 2},
    {.key = 5, .line = u"たすかったーーって思ったんだけど　・・・何かすっごく恥ずかしかったわ", .kind = kind::mOhanasi, .story = 10},
};

// Key 14 appears in no other table here; key 6 opens kind mUnb and keeps story 6.
constexpr ReplyRow Hahaa[] = {
    {.key = 2, .face = Warai, .line = u"くすくす　なんかおかしいんだけど、その後はもうぐっすり眠れるようになったわ", .voice = KoeKusukusu, .kind = kind::mOhanasi, .story = 10},
    {.key = 6, .face = Syaberi1, .line = u"私もね・・・この前最高に気分がよかった事があるの　聞きたい？", .kind = kind::mUnb, .story = 6},
    {.key = 7, .face = Syaberi1, .line = u"ふふふ・・・今じゃそんなふうに思い付かないな・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 14, .face = Uruurusuru, .line = u"うるうる・・・・・・", .kind = kind::mOhanasi, .story = 10},
};

// Keeps story 15; Tentena's key 15 row then sets 11, which starts the points rows.
constexpr ReplyRow Arigatoua[] = {
    {.key = 15, .face = Nikottosuru, .line = u"むにゃむにゃむにゃ・・・ぴょこぴょこぴょこ・・・", .kind = kind::mTenten, .story = 15},
};

// Key 8 moves the story to 9 and key 9 keeps it, so the key 9 rows here and in Anoneea, Unc and
// Tentena are the ones that can match next.
constexpr ReplyRow Ettua[] = {
    {.key = 8, .face = Nikottosuru, .line = u"・・・でもね　夜中に蚊に刺されて起きちゃった！・・・でも・・どこを刺されたかは内緒です", .kind = kind::mEttu, .story = 9},
    {.key = 9, .face = Warai, .line = u"くすくす・・・なんか知りたそうですね", .voice = KoeKusukusu, .kind = kind::mUnb, .story = 9},
};

constexpr ReplyRow Anoneea[] = {
    {.key = 9, .face = Nikottosuru, .line = u"にゃははは・・・えっち！胸の先っぽを刺されたと思いました？でも足の小指っていうのもかゆいんですよーー", .voice = KoeAhaha, .kind = kind::mOhanasi, .story = 10},
};

// Sonnakotoa and Und both answer key 12 and keep the story; no key 12 row in this file moves the
// story off 12.
constexpr ReplyRow Sonnakotoa[] = {
    {.key = 12, .face = Nikottosuru, .line = u"・・・うん、そうね　いつか本当にやりたい事が分かると思う", .voice = KoeUn, .kind = kind::mOhanasi, .story = Same},
};

constexpr ReplyRow Und[] = {
    {.key = 12, .face = Uruurusuru, .line = u"・・・そうかなーーー（泣き）", .kind = kind::mOhanasi, .story = Same},
};

// Keys 16, 17 and 18 each hold six alternatives, sub 0 to 5. Under 16, subs 0, 4 and 5 move on to
// 17 and the rest set 10. Under 17, subs 0, 3, 4 and 5 move to 18 and the rest set 10. Every 18
// row sets 10.
constexpr ReplyRow Unc[] = {
    {.key = 1, .face = Syaberi1, .line = u"その時はこの事、誰にも話せなかったんだけど・・・でも今は全然平気だし", .kind = kind::mYokattane, .story = Same},
    {.key = 2, .face = Syaberi1, .line = u"眠れない日が続いたある日、いっそのこと開き直ってもう眠らなくてもいいわっ！と思って夜中ずっと本を読んでいたの・・・", .kind = kind::mHe, .story = Same},
    {.key = 3, .face = Syaberi1, .line = u"色々よく注意されたりしてなんか嫌だなって思う時があったわ・・・", .kind = kind::mFun, .story = Same},
    {.key = 5, .face = Syaberi1, .line = u"この前なんかひどかったのよ　学校へ行く途中急に強い風が吹いてきて・・・", .kind = kind::mTenten, .story = Same},
    {.key = 6, .face = Syaberi1, .line = u"あのね・・・前に全７４話のアニメがあって、ずーーっと録画していたの", .voice = KoeNee, .kind = kind::mFun, .story = 6},
    {.key = 7, .face = Syaberi1, .line = u"あのね・・・晴れた日には今でも時々寝る前に星空を見るの・・・", .voice = KoeNee, .kind = kind::mHe, .story = 7},
    {.key = 8, .face = Syaberi1, .line = u"そうそう・・曇った日で、とても暑苦しい日って有りますよね", .kind = kind::mSoudane, .story = 8},
    {.key = 9, .face = Syaberi1, .line = u"・・・・・・えーーーと　先っぽの方かしら・・・・・・先っぽというのはですね・・・どこでしょう？", .kind = kind::mTenten, .story = 9},
    {.key = 12, .face = Syaberi1, .line = u"・・・でも　いつも思うんだけど、平凡な日ばかりでいいのかなって考える時がありますね", .kind = kind::mSoudane, .story = Same},
    {.key = 15, .face = Syaberi1, .line = u"そうですか・・・　それじゃあ、みるねが運気を上げるおまじないをしてあげる！", .kind = kind::mArigatou, .story = 15},
    // The song: she hesitates, gives in or declines, then sings.
    {.key = 16, .sub = 0, .face = Nikottosuru, .line = u"えーーと・・・やっぱり聞きたい？", .kind = kind::mUnb, .story = 17},
    {.key = 16, .sub = 1, .face = Ureiwo, .line = u"でも・・・やっぱり気が乗らないなーーーすいません", .kind = kind::mOhanasi, .story = 10},
    {.key = 16, .sub = 2, .line = u"う・・・やっぱりはずかしーーな　また次の機会にお願いします", .kind = kind::mOhanasi, .story = 10},
    {.key = 16, .sub = 3, .face = Ureiwo, .line = u"・・・ごめんなさい・・・今日は喉の調子がちょっと悪くて・・・", .kind = kind::mOhanasi, .story = 10},
    {.key = 16, .sub = 4, .face = Ureiwo, .line = u"困ったなーー困ったなーーそんなに聞きたいんですかーー？", .kind = kind::mUnb, .story = 17},
    {.key = 16, .sub = 5, .face = Nikottosuru, .line = u"どうしようかなーー、やっぱり聞きたいんですか？", .kind = kind::mUnb, .story = 17},
    {.key = 17, .sub = 0, .face = Nikottosuru, .line = u"分かりました！そこまでいわれちゃーー歌うしかないですね（笑）", .voice = KoeWakattawa, .kind = kind::mUnb, .story = 18},
    {.key = 17, .sub = 1, .face = Ureiwo, .line = u"でも・・・やっぱり今日は喉の調子が悪くて・・・すいません", .kind = kind::mOhanasi, .story = 10},
    {.key = 17, .sub = 2, .face = Nikottosuru, .line = u"う・・・やっぱりはずかしーーな　また次の機会にお願いします", .kind = kind::mOhanasi, .story = 10},
    {.key = 17, .sub = 3, .face = Nikottosuru, .line = u"ＯＫ！　それじゃあ・・・・歌っちゃいます！！　せーの！！", .kind = kind::mUnb, .story = 18},
    {.key = 17, .sub = 4, .face = Nikottosuru, .line = u"よーーし！ここはひとつ歌っちゃいましょーー！", .voice = KoeHai, .kind = kind::mUnb, .story = 18},
    {.key = 17, .sub = 5, .face = Warai, .line = u"くすくす・・・ＯＫ！ＯＫ！　じゃあ、歌っちゃいましょう！", .voice = KoeKusukusu, .kind = kind::mUnb, .story = 18},
    {.key = 18, .sub = 0, .face = Nikottosuru, .line = u"もんもんもんもん・ももんがー♪", .kind = kind::mOhanasi, .story = 10},
    {.key = 18, .sub = 1, .face = Nikottosuru, .line = u"どれみふぁそらしれろーー♪", .kind = kind::mOhanasi, .story = 10},
    {.key = 18, .sub = 2, .face = Nikottosuru, .line = u"にゅらりららーー♪（変な歌ばっかでごめんなさい）", .kind = kind::mOhanasi, .story = 10},
    {.key = 18, .sub = 3, .face = Syaberi1, .line = u"ばぐばぐ・でたでた・せーぶする前なのーー♪", .kind = kind::mOhanasi, .story = 10},
    {.key = 18, .sub = 4, .face = Nikottosuru, .line = u"アクセス・サクセス・レスしてグー♪", .kind = kind::mOhanasi, .story = 10},
    {.key = 18, .sub = 5, .face = Nikottosuru, .line = u"録画がきれたー途中できれたー私もきれたー♪", .kind = kind::mOhanasi, .story = 10},
};

// No row sets a face; the item passes Syaberi1. Key 15 sets story 11 for the points rows below,
// each keyed 11 with sub 0 to 5 and amended by pointsLine. pointsLine puts PointsLead and the
// turn's secondDraw in front of the line, so a draw of 3 gives PointsLead, then "3", then the row
// text. Sub 0 sets story 15 again; the other subs set 10.
constexpr ReplyRow Tentena[] = {
    {.key = 5, .line = u"あっ！いけない、スカートがめくれちゃう・・・って前を押さえたの　そしたら前はめくれずに済んだんだけど・・・", .kind = kind::mSorede, .story = Same},
    {.key = 9, .line = u"正解は・・・・足の小指でーーす", .kind = kind::mAnone, .story = 9},
    {.key = 12, .line = u"私も将来、どんなことするかまだ決めていないし・・・", .kind = kind::mFun, .story = Same},
    {.key = 15, .line = u"あなたの運気が上がりますように・・・", .kind = kind::mTenten, .story = 11},
    // The points game: the charm's result, its points drawn.
    {.key = 11, .sub = 0, .line = u"ポイント上がりました！・・・ってあれ？　おかしいな　もう一回やりましょう", .kind = kind::mUnb, .story = 15, .amend = pointsLine},
    {.key = 11, .sub = 1, .line = u"ポイント上がりました！ ・・・うーん　ちょっとすくなかったかな？　今度オマジナイする時はがんばりますっ！", .kind = kind::mOhanasi, .story = 10, .amend = pointsLine},
    {.key = 11, .sub = 2, .line = u"ポイント上がりました！　こんなもんでＯＫ？", .kind = kind::mOhanasi, .story = 10, .amend = pointsLine},
    {.key = 11, .sub = 3, .line = u"ポイント上がりました！ まずまずってとこかしら？　人生いつもこうだといいですけどねーー・・・", .kind = kind::mOhanasi, .story = 10, .amend = pointsLine},
    {.key = 11, .sub = 4, .line = u"ポイント上がりました！　なかなかの数値です！私って才能あるのかしら？", .kind = kind::mOhanasi, .story = 10, .amend = pointsLine},
    {.key = 11, .sub = 5, .line = u"ポイント上がりました！ 出ました！最高得点です　{name}！！やったーーー！", .kind = kind::mOhanasi, .story = 10, .amend = pointsLine},
};
// clang-format on

constexpr Selector One{Pick::One};
constexpr Selector Story{Pick::Story};

// Positional fields are counters, selector and rows, then, for three items, a face; those three
// tables leave the face unset in their rows.
constexpr ReplyItem Items[] = {
    {OnVelmorine, u"mUn", {{5, 8}, One, Un}},
    {OnVelmorine, u"mIyanaiyo", {{3, 5}, One, Iyanaiyo}},
    {OnVelmorine, u"mFuna", {{8, 9}, Story, Funa}},
    {OnVelmorine, u"mHea", {{8, 9}, Story, Hea, Syaberi1}},
    {OnVelmorine, u"mNaruhodoa", {{7, 8}, Story, Naruhodoa}},
    {OnVelmorine, u"mUnc", {{5, 7}, Story, Unc}},
    {OnVelmorine, u"mSoredea", {{5, 8}, Story, Soredea}},
    {OnVelmorine, u"mSoudanea", {{5, 8}, Story, Soudanea}},
    {OnVelmorine, u"mYokattanea", {{8, 9}, Story, Yokattanea, Nikottosuru}},
    {OnVelmorine, u"mHahaa", {{8, 9}, Story, Hahaa}},
    {OnVelmorine, u"mTentena", {{5, 8}, Story, Tentena, Syaberi1}},
    {OnVelmorine, u"mArigatoua", {{8, 9}, Story, Arigatoua}},
    {OnVelmorine, u"mEttua", {{8, 9}, Story, Ettua}},
    {OnVelmorine, u"mAnoneea", {{3, 5}, Story, Anoneea}},
    {OnVelmorine, u"mSonnakotoa", {{5, 8}, Story, Sonnakotoa}},
    {OnVelmorine, u"mUnd", {{5, 8}, Story, Und}},
};

} // namespace

// Defined outside the anonymous namespace so that pointsLine in ShortReplies.cpp can read it.
const char16_t PointsLead[] = u"あなたの運気が";

// Span over the Items array, which lives for the whole run of the program.
std::span<const ReplyItem> shortReplyItems() { return Items; }

} // namespace dialogue
