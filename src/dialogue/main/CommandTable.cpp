/*
 * Holds the reply rows and item entries for the talk menu's commands and the request menu, as
 * plain data played by the shared reply-turn runner. Each row table lists her answers by key, and
 * each item entry pairs a main-window menu name with counters, a selector, its rows and any hooks.
 * Most items draw one of six keys at random. The request-asking item draws a wording and then a
 * gesture, and the data registration has a single row and no gate. Hooks placed before or last run
 * even when she refuses the turn, while afterRow and afterFinish hooks run only when it goes
 * through.
 */
#include "dialogue/main/CommandTable.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

namespace dialogue {
namespace {

using namespace names;

// ---- the talk menu's commands ----

// "頼む": the wording is drawn first (the key), then the gesture (the sub): a smile, a toss of
// the hair or talking. Two of the eighteen decline and leave the next click on the talk menu;
// the others offer the request menu (kind 3).
// clang-format off
constexpr ReplyRow Tanomub[] = {
    {.key = 0, .sub = 0, .face = Nikottosuru, .line = u"はい　今日は大サービスデーです　どんな頼みでしょうか？", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 1, .sub = 0, .face = Nikottosuru, .line = u"あ・・はい　はい　はーい！", .kind = kind::mTanomu},
    {.key = 2, .sub = 0, .face = Nikottosuru, .line = u"あっ　ごめんなさい　{name}今、手が離せなくて・・・", .kind = kind::mOhanasi},
    {.key = 3, .sub = 0, .face = Nikottosuru, .line = u"はい　頼みって何でしょうか？", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 4, .sub = 0, .face = Nikottosuru, .line = u"いいですよっ！", .voice = KoeUn, .kind = kind::mTanomu},
    {.key = 5, .sub = 0, .face = Nikottosuru, .line = u"ＯＫ！ＯＫ！", .voice = KoeWakattawa, .kind = kind::mTanomu},
    {.key = 0, .sub = 1, .face = Kamiwokakiageru, .line = u"はい 何でしょうか？{name}？", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 1, .sub = 1, .face = Kamiwokakiageru, .line = u"はーい　どんなことですか？", .kind = kind::mTanomu},
    {.key = 2, .sub = 1, .face = Kamiwokakiageru, .line = u"え・・・と　頼みって何でしょう？", .kind = kind::mTanomu},
    {.key = 3, .sub = 1, .face = Kamiwokakiageru, .line = u"あ・・・どんな事でしょう{name}？", .kind = kind::mTanomu},
    {.key = 4, .sub = 1, .face = Kamiwokakiageru, .line = u"はい　どんなことでしょうか？・・・", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 5, .sub = 1, .face = Kamiwokakiageru, .line = u"ＯＫ！ですよ", .voice = KoeWakattawa, .kind = kind::mTanomu},
    {.key = 0, .sub = 2, .face = Syaberi1, .line = u"あ・・・はい　どんな頼みなんですか　{name}？", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 1, .sub = 2, .face = Syaberi1, .line = u"あ　あの、ちょ・・ちょっと待ってもらえます？", .kind = kind::mOhanasi},
    {.key = 2, .sub = 2, .face = Syaberi1, .line = u"頼みって何でしょう？　", .kind = kind::mTanomu},
    {.key = 3, .sub = 2, .face = Syaberi1, .line = u"はい　何でしょうか？", .voice = KoeHai, .kind = kind::mTanomu},
    {.key = 4, .sub = 2, .face = Syaberi1, .line = u"どうぞ・・・何でも言って下さいませ", .kind = kind::mTanomu},
    {.key = 5, .sub = 2, .face = Syaberi1, .line = u"ＯＫ！ですよ　{name}", .voice = KoeWakattawa, .kind = kind::mTanomu},
};

// "聞く": every answer offers the ask menu of Talk2 (kind 147).
constexpr ReplyRow Toiawaseru[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"あ、はーいっ！　どんな事でしょうか？", .voice = KoeAha, .kind = kind::Talk47},
    {.key = 1, .face = Warai, .line = u"くすくす、どんな事を聞きたいんですか？　変なことを聞かないで下さいね", .voice = KoeKusukusu, .kind = kind::Talk47},
    {.key = 2, .face = RandomReaction, .line = u"え？え？どんな事を聞きたいのですか？", .kind = kind::Talk47},
    {.key = 3, .face = Nikottosuru, .line = u"いいわよ～・・・・どんな事？", .voice = KoeHai, .kind = kind::Talk47},
    {.key = 4, .face = Nikottosuru2, .line = u"わたしに分かる事でしたら、何でもいいですよ・・・！", .voice = KoeUn, .kind = kind::Talk47},
    {.key = 5, .face = Nikottosuru, .line = u"どうぞ聞いて下さいーーー（＾0＾", .voice = KoeWakattawa, .kind = kind::Talk47},
};

// "アプリケーション": the quick-launch menu follows once its captions are read again.
constexpr ReplyRow Appli[] = {
    {.key = 0, .face = Syaberi1, .line = u"了解しました　どのアプリケーションを起動するのでしょうか？", .voice = KoeWakattawa},
    {.key = 1, .face = Kamiwokakiageru, .line = u"アプリケーションを起動しますので選んで下さい", .voice = KoeHai},
    {.key = 2, .face = Nikottosuru, .line = u"はいはいはーいっ！起動したいアプリケーションを選んでね", .voice = KoeUn},
    {.key = 3, .face = Nikottosuru, .line = u"うん！　起動したいアプリをメニューから選んで☆", .voice = KoeUn},
    {.key = 4, .face = Nikottosuru2, .line = u"分かったわ　アプリケーションを起動しますよーーー！", .voice = KoeWakattawa},
    {.key = 5, .face = Nikottosuru2, .line = u"はーーい　アプリケーションを起動します☆", .voice = KoeHai},
};

// The web-collection window opens after any of these, and after the busy line as well.
constexpr ReplyRow InetSyuusyuu[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"それじゃあ、インターネットの色々なホームページから会話データを収集しますね！", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = RandomReaction, .line = u"ＷＷＷサーバーから会話データを自動収集し　人工無能の辞書ファイルに変換します～", .kind = kind::mOhanasi},
    {.key = 2, .face = RandomReaction, .line = u"はーーい、ネットサーフィンに出発します！　いろいろ勉強しなきゃ・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"インターネットへ行きませんか？　わたしも色々、勉強することがあるんです・・・", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 4, .face = Nikottosuru2, .line = u"ＯＫ！　お好みのホームページから会話データを収集することが可能です", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"インターネットへのアクセスーーーーターーイム！！　自動予習機能ＯＮ！！", .voice = KoeAha, .kind = kind::mOhanasi},
};

// The teaching window opens after any of these.
constexpr ReplyRow Munekyun[] = {
    {.key = 0, .face = Nikottosuru2, .line = u"ありがとうございます！　会話を教えていただけるんでしょうか・・・？", .voice = KoeAha, .kind = kind::mOhanasi},
    {.key = 1, .face = RandomReaction, .line = u"今日の勉強はどんなことをするんでしょうか？", .kind = kind::mOhanasi},
    {.key = 2, .face = RandomReaction, .line = u"今日の勉強成果を確認します？・・・", .kind = kind::mOhanasi},
    {.key = 3, .face = Nikottosuru, .line = u"はい、色々教えてくださいね・・・変なこと教えちゃダメですよ（笑）", .voice = KoeHai, .kind = kind::mOhanasi},
    {.key = 4, .face = Nikottosuru2, .line = u"うん、いろいろ勉強してみます～☆・・・", .voice = KoeUn, .kind = kind::mOhanasi},
    {.key = 5, .face = Nikottosuru, .line = u"はーーい、勉強の時間ですね？", .voice = KoeHai, .kind = kind::mOhanasi},
};

// The data registration works whatever she is doing: a notice, no face, no voice.
constexpr ReplyRow DataTouroku[] = {
    {.key = 0, .line = u"＜データの登録を開きます＞"},
};

// ---- the request menu ----

// The coffee animation takes the face's place; her thanks menu (kind 139) follows.
constexpr ReplyRow Coff[] = {
    {.key = 0, .line = u"はい！どーも　お疲れ様です　がんばってますね　{name}！", .voice = KoeOtukare},
    {.key = 1, .line = u"あ・・はい・・・どうぞ！きっと気分転換になりますよ", .voice = KoeHai},
    {.key = 2, .line = u"ちょっと待って下さいね・・・どうですか進み具合は？順調ですか？", .voice = KoeUn},
    {.key = 3, .line = u"え・・っと・・・おいしいですよ・・・たぶん・・・いえきっと（笑）", .voice = KoeOtukare},
    {.key = 4, .line = u"そろそろ飲みたいんじゃないかなーと思って・・・ました はい・・・どうぞ！", .voice = KoeOmatase},
    {.key = 5, .line = u"はい　みるねちゃん特製コーヒーです！・・・味はどうですか？", .voice = KoeHai},
};

// Lending: the take-out animation takes the face's place.
constexpr ReplyRow Honwokasite[] = {
    {.key = 0, .line = u"あ、メモを見たいんですね　{name}？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"},
    {.key = 1, .line = u"そういえば以前、何か色々書き込んでましたね　確かこれでしょ！"},
    {.key = 2, .line = u"あ　これこれ　はいどうぞ！なかなか見つけるの早いでしょ", .voice = KoeHai},
    {.key = 3, .line = u"えーと、これですか？はーい　おまたせっ！", .voice = KoeOmatase},
    {.key = 4, .line = u"あ？・・・・えっと、えーーーと、はい　どうぞ！"},
    {.key = 5, .line = u"ごそごそ・・・あっ、これこれ！このメモですね！", .voice = KoeWakattawa},
};

// Handing over the schedule book: six rows keyed 0 to 5, none setting a face or a kind, so both
// stay as they were when the row is shown. Key 5 has no voice, so only its line appears. The item
// entry adds its own hooks around the row.
constexpr ReplyRow Honmodosu[] = {
    {.key = 0, .line = u"ＯＫＯＫ！ｽｹｼﾞｭｰﾙ帳を見たいんですね。はーい　どうぞ", .voice = KoeUn},
    {.key = 1, .line = u"はい！分かりました　どんなことを書き込むんですか？", .voice = KoeHai},
    {.key = 2, .line = u"あ・・・はいはい、ｽｹｼﾞｭｰﾙ帳を今取り出しますね　また必要な時は言って下さいね", .voice = KoeOmatase},
    {.key = 3, .line = u"えーと　ｽｹｼﾞｭｰﾙ帳ですね。ちゃーんと書き込んだｽｹｼﾞｭｰﾙは守ってますか？", .voice = KoeOmatase},
    {.key = 4, .line = u"えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。", .voice = KoeUn},
    {.key = 5, .line = u"ええっ！・・・{name}まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね・・・って冗談でーーす"},
};

// A song: she never sings at once. Three answers decline; three hesitate and ask back, and
// "うん・・・" (kind 63) carries the song on (story 16).
constexpr ReplyRow Uta[] = {
    {.key = 0, .face = Gaantosuru, .line = u"えーーーっ！　う・・う・・歌！！？？・・・ごめんなさい遠慮しまーーす", .kind = kind::mOhanasi},
    {.key = 1, .face = Nikottosuru, .line = u"歌ですか？・・・ちょっと・・・・はずかしいな・・・うーーーん・・・聞きたいですか？", .kind = kind::mUnb, .story = 16},
    {.key = 2, .face = Warai, .line = u"あははは・・・ははは・・・は・・（しーーん）", .voice = KoeAhaha, .kind = kind::mOhanasi},
    {.key = 3, .face = Syaberi1, .line = u"ど・・・どうしようかな・・・・や・・やっぱり出来ないわ・・・ごめんなさい", .kind = kind::mOhanasi},
    {.key = 4, .face = Gaantosuru, .line = u"こ・・・困ったなーー、みるねの歌が聞きたいんですか　{name}？", .voice = KoeGaan, .kind = kind::mUnb, .story = 16},
    {.key = 5, .face = Nikottosuru, .line = u"あ・・・あの・・・みるねの歌って聞きたいですか？", .kind = kind::mUnb, .story = 16},
};

// Answers for choosing nothing: six rows with faces but no kind, and only keys 1 and 5 carry a
// voice. The item's last hook runs after every pick of this item, including refused turns.
constexpr ReplyRow Nanimo[] = {
    {.key = 0, .face = Nikottosuru, .line = u"あれ？・・・何も頼まないんですか？"},
    {.key = 1, .face = Nikottosuru, .line = u"それじゃあ・・何か用があったらまた言って下さいね", .voice = KoeUn},
    {.key = 2, .face = Metenninaru, .line = u"あ・・・そーーですか・・・"},
    {.key = 3, .face = Metenninaru, .line = u"なんか・・・気が変わったんですね"},
    {.key = 4, .face = Syaberi1, .line = u"あれ・・・用があったんじゃないんですか？{name}？"},
    {.key = 5, .face = Nikottosuru, .line = u"そうですか・・・また何か頼みたい事があれば言って下さいね", .voice = KoeHai},
};
// clang-format on

constexpr Counters Long{8, 9};
// A single draw over n = 6, with m unused and drawn inline by the app's generator. Every table
// that uses it has exactly keys 0 to 5 and no subs, so chooseRow returns the first row of the
// drawn key without a second draw.
constexpr Selector Six{Pick::Draw, 6};

// Long sets KaiwaCount 8 and KaiwaOffCount 9 for most items. mTanomub draws over 6 and then over
// 3, and Tanomub's eighteen rows cover every key from 0 to 5 with subs 0 to 2, so each pair of
// draws finds a row. Example: draws 2 then 0 pick a declining row whose kind is mOhanasi instead
// of mTanomu. mDataTouroku has no selector, so Pick::One takes its only row, and gated false lets
// it run without the gate. mInetSyuusyuu puts showWebCollection in last, so it runs even when she
// refuses.
constexpr ReplyItem Commands[] = {
    {OnVelmorine, u"mTanomub", {.counters = Long, .selector = {Pick::TwoDraws, 6, 3}, .rows = Tanomub}},
    {OnVelmorine, u"mToiawaseru", {.counters = Long, .selector = Six, .rows = Toiawaseru}},
    {OnVelmorine, u"mAppli", {.counters = Long, .selector = Six, .rows = Appli, .afterFinish = showQuickLaunchMenu, .kindAfterFinish = kind::Talk40}},
    {OnVelmorine,
     u"mInetSyuusyuu",
     {.counters = Long, .selector = Six, .rows = InetSyuusyuu, .last = showWebCollection}},
    {OnVelmorine, u"mMunekyun", {.counters = Long, .selector = Six, .rows = Munekyun, .afterFinish = showTeaching}},
    {OnVelmorine,
     u"mDataTouroku",
     {.counters = Long, .rows = DataTouroku, .afterFinish = showDataRegistration, .gated = false}},
};

// Every request draws one of six keys. mUta alone uses shorter counters, 5 and 8. The two lending
// items earn their experience in before, so that step runs whether or not the gate lets the turn
// through. mHonwokasite then lends in afterRow, before the caption is logged, while mHonmodosu
// lends in afterFinish, after the log. mNanimo's askNothing sits in last, so it also follows a
// refused turn.
constexpr ReplyItem Requests[] = {
    {OnVelmorine, u"mCoff", {.counters = Long, .selector = Six, .rows = Coff, .kindAfterFinish = kind::Talk39, .faceAfterFinish = Face::Coffireru}},
    {OnVelmorine,
     u"mHonwokasite",
     {.counters = Long, .selector = Six, .rows = Honwokasite, .before = earnLendingExperience, .afterRow = lendMemo}},
    {OnVelmorine,
     u"mHonmodosu",
     {.counters = Long, .selector = Six, .rows = Honmodosu, .before = earnLendingExperience, .afterFinish = lendSkdl,
      .kindAfterFinish = kind::mOhanasi}},
    {OnVelmorine, u"mUta", {.counters = {5, 8}, .selector = Six, .rows = Uta}},
    {OnVelmorine, u"mNanimo", {.counters = Long, .selector = Six, .rows = Nanimo, .last = askNothing}},
};

} // namespace

// Has external linkage, unlike the tables above. Its text equals InetSyuusyuu's key 1 line without
// the trailing wave dash.
const char16_t WebCollectionBusyLine[] =
    u"ＷＷＷサーバーから会話データを自動収集し　人工無能の辞書ファイルに変換します";

// Both functions return spans over the static arrays, valid for the whole program; the table list
// registers them as the commands and requests tables.
std::span<const ReplyItem> commandItems() { return Commands; }
std::span<const ReplyItem> requestItems() { return Requests; }

} // namespace dialogue
