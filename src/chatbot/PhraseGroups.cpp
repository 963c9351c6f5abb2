// The chat-bot's built-in vocabulary: whole sentences she answers by herself, before she asks
// the dictionary. Data only; the responder performs a hit.
#include "chatbot/PhraseTable.h"

namespace chatbot {
namespace {

using forms::Voice;
using mascot::Face;
using enum PhraseReply;

constexpr const char16_t* TopicOpeners[10] = {
    u"ええと、・・・趣味はなんですか？",
    u"好きな人いるんですか？",
    u"最近、何か面白い事ありました？",
    u"好きな食べ物って何ですか？　わたしはケーキかな☆",
    u"休みの日は何をして過ごしてるんですか？",
    u"最近見たアニメで面白かったのは何ですか？",
    u"ええと・・・お仕事の調子はどうですか？",
    u"好きな音楽ってありますか？　わたしは歌うのが好きなんです～",
    u"最近、よく眠れてますか？　夜更かしはだめですよ（＾＾；",
    u"今、一番欲しい物って何ですか？",
};

// In the order the responder tries them.
constexpr PhraseGroup Groups[] = {
    {.phrases = u"あいさつ",
     .lead = Face::RandomReaction,
     .line = u"おはよう、とか、こんにちは、などの挨拶を入力して下さいね☆"},
    {.phrases = u"呼ぶ", .lead = Face::Nikottosuru, .line = u"えーっと、みるねちゃーん、とか入力して呼んでね"},
    {.phrases = u"みぃ|みるね|みるねちゃん|みるねちゃーん|みるねちゃーーん|みるね・・・|みるねさん|みるね様|みるねさま|"
                u"みるね殿|みるねちゃん！|みるね先生|みるね大先生|ミルネ|ミルネチャン|ﾐﾙﾈﾁｬﾝ|ＭＩＲＵＮＥ|みるねー|"
                u"みるねー！|聞いてるか|聞いてる？|聞いて",
     .lead = Face::RandomReaction,
     .line = u"はい、御用はなんですか？　アニメの話題ならまかせてね（笑）"},
    {.phrases = u"バージョン|ﾊﾞｰｼﾞｮﾝ|バージョンは？|このソフトのバージョン|このソフトのバージョンは？",
     .lead = Face::Nikottosuru,
     .line = u"本ソフトはべるもりね・みるねちゃんＶｅｒ1.0です　よろしくね  {name}！"},
    // The first phrase is the empty sentence: Enter on an empty box.
    {.phrases = u"|・・・|・・|・|・・・・", .lead = Face::RandomReaction, .line = u"なにか入力して下さいね"},
    {.phrases =
         u"あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て|と|な|に|ぬ|ね|の|は|ひ|ふ|へ|ほ|ま|み|む|め|"
         u"も|や|ゆ|よ|ら|り|る|れ|ろ|わ|ん|1|2|3|4|5|6|7|8|9|0",
     .lead = Face::Metenninaru,
     .line = u"・・・もしかして、タイプの試し打ちですか？"},
    {.phrases = u"おはよう|おはよう！|おはよー|おはよーー|おはよーっ|おはよーっ！|おはようさん|おはよ|はよっ|"
                u"グットモーニング|グッドモーニング|おはようございます|オハヨウ",
     .lead = Face::Nikottosuru,
     .line = u"おはようございまーす！　調子はどうですか？",
     .voice = Voice::Ohayou,
     .yaaCaption = u"朝だね～"},
    {.phrases = u"いい|良い|よい|いいよ|良さそう|よさそう|悪くない|わるくない|調子いい|調子はいい|ＯＫ",
     .lead = Face::Nikottosuru,
     .line = u"ふふっ、良かったです～　その調子でいきましょうね☆"},
    {.phrases = u"こんにちわ|こんにちわ！|こんにちは|こんにちはー|こんにちは！|こんちわ|こんちわー|ちわーっす|"
                u"グッドアフタヌーン|コンニチハ|今日は",
     .lead = Face::Nikottosuru,
     .line = u"こんにちわ！　調子どう？",
     .voice = Voice::Konnichiwa,
     .yaaCaption = u"こんにちわ～"},
    {.phrases = u"こんばんは|こんばんわ|こんばんは！|こんばんわ！|今晩は|今晩は！|グットイブニング|グッドイブニング",
     .lead = Face::Syaberi1,
     .line = u"こんばんわっ！　お疲れさま☆",
     .voice = Voice::Konbanwa,
     .yaaCaption = u"こんばんわ～"},
    {.phrases = u"聞く|きく|聞きたい|聞くけど|尋ねる|たずねる|問う|質問|しつもん|質問したい|質問だけど",
     .lead = Face::Syaberi1,
     .line = u"はい、なんでも聞いて下さいね　分かる事ならお答えしますよ～"},
    {.phrases = u"頼み|頼む|たのみ|たのむ|お願い|おねがい|願い|ねがい|頼みがある|頼みがあるんだ|頼みがあるんだけど|"
                u"頼みたい事があるんだけど|頼みたいんだけど|頼みたい|お願いします",
     .lead = Face::Syaberi1,
     .line = u"はい、・・・どんな頼みなのでしょうか？",
     .voice = Voice::Hai},
    {.phrases = u"行動",
     .lead = Face::RandomReaction,
     .line = u"わたしの行動ですか？　本を読んだり、コーヒーを入れたり・・・いつもここで待機してますよ（＾＾"},
    {.phrases = u"行く", .lead = Face::Nikottosuru, .line = u"えっ、どこへ行くんですか？　気をつけて行ってらっしゃい☆"},
    {.phrases = u"可愛い|かわいい|かわいいね|可愛いね|もえもえ|プリティー|キュート",
     .lead = Face::Nikottosuru,
     .line = u"えっ、私の事？　ありがとう～！",
     .voice = Voice::Arigatou},
    {.phrases = u"ごくろう|ごくろうさま|ごくろうさん|お疲れ様|お疲れ",
     .lead = Face::RandomReaction,
     .line = u"いえいえ、どうってことないですよ～☆",
     .voice = Voice::Arigatou},
    {.phrases = u"起動する|起動",
     .lead = Face::RandomReaction,
     .line = u"メモ、スケジューラー、ランチャーの機能を起動できます"},
    {.phrases = u"まぬけ|マヌケ",
     .lead = Face::Metenninaru,
     .line = u"もう、知りません～（あなたの印象がダウンしました）",
     .voice = Voice::Sirimasen},
    {.phrases = u"美人|綺麗",
     .lead = Face::Warai,
     .line = u"え、私の事ですか～、照れちゃうな～　（あなたの印象がアップしました・・・）"},
    {.phrases = u"今何時？|今は何時|今は何時？|今の時間|今の時間は？|今の時間は|現在時間|現在時刻|時間は|時刻|時刻は？|"
                u"今の時刻は？|現在時間は？|現在時刻は？",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"・・・ええと・・・・・h時n分です"},
    {.phrases = u"今日は何日？|今日の日時|今の日時は？|日時|日時は？|今日は何日",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"今日ですか？・・・・m月d日aaaaです"},
    {.phrases = u"曜日|曜日は|曜日は？|今日の曜日は|今日の曜日は？|今日は何曜日|今日は何曜日？",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"ちょっとお待ち下さい・・・・aaaaです"},
    {.phrases = u"コーヒー|コーヒー入れて|コーヒーを頼む|コーヒーをちょうだい|コーヒーを頂戴|コーヒーが飲みたい|"
                u"コーヒーを入れて",
     .line = u"はい！どーも　お疲れ様です　がんばってますね　！",
     .voice = Voice::Otukare,
     .faceAfter = Face::Coffireru},
    {.phrases = u"話題|何か話して|話をして|話をしよう|お話ししましょう",
     .lead = Face::RandomReaction,
     .reply = Random,
     .lines = TopicOpeners},
    {.phrases = u"タスクトレイへ|タスクトレイ化|タスクトレイ化して|タスクトレイへ入れる", .reply = Tray},
    {.phrases = u"終了|ＥＮＤ|ソフトを終了|ソフトを終了して|ソフト終了|おしまい|終わり|終|さようなら|またね|終わる|"
                u"バイバイ|グッドバイ|グッバイ|Ｓｅｅ　Ｙｏｕ　Ａｇａｉｎ|終了する",
     .reply = Goodbye},
};

} // namespace

std::span<const PhraseGroup> phraseGroups() { return Groups; }

} // namespace chatbot
