// The chat-bot's built-in vocabulary: whole sentences she answers by herself, before she asks
// the dictionary. Data only; the responder performs a hit. Each row carries its group's number:
// the groups of the narrated room and its games take the numbers between.
#include "chatbot/PhraseTable.h"

namespace chatbot {
namespace {

using forms::Voice;
using stage::Face;
using enum PhraseReply;

// Said for the windows she cannot open from the chat.
constexpr const char16_t* NotFromChat = u"ごめんなさい、・・・この機能は人工無能から起動できません～";

// Topics she opens when asked to talk.
constexpr const char16_t* TopicOpeners[10] = {
    u"ええと、・・・趣味はなんですか？",
    u"好きな人いるんですか？",
    u"最近、何か面白いアニメ見ました？　わたしにも教えて下さい☆",
    u"今日はどんな一日でしたか？",
    u"好きな食べ物ってなんですか？　わたしは甘いものです（笑）",
    u"休みの日は、何をして過ごしてるんですか？",
    u"子供のころ、どんなアニメを見てました？",
    u"最近、ちゃんと眠れてますか？　夜更かしはだめですよ～",
    u"もしも魔法が一つだけ使えたら、何をしますか？",
    u"行ってみたい場所ってありますか？　わたしは海に行ってみたいです☆",
};

// Her ten little songs, numbered as she sings them.
constexpr const char16_t* Songs[10] = {
    u"＜1/10.激辛の歌＞　あ～、から、からい、辛すぎる～、それじゃ食べるな、明日が怖い♪",
    u"＜2/10.月曜日の歌＞　あ～、月曜日、また来た月曜日～、目覚ましなんて、聞こえない、あと五分だけ♪",
    u"＜3/10.ダイエットの歌＞　今日から始める、ダイエット～、でもケーキは別腹、明日からね♪",
    u"＜4/10.秘書の歌＞　メモして、予定を、確かめて～、うっかり自分の、予定を忘れた♪",
    u"＜5/10.雨降りの歌＞　ぽつぽつ、ざあざあ、傘がない～、走って帰れば、くしゃみが出た♪",
    u"＜6/10.夜更かしの歌＞　もう一話、あと一話だけ～、気づけば外で、すずめが鳴いてる♪",
    u"＜7/10.お腹の歌＞　ぐうぐう、お腹が、歌ってる～、わたしより、ずっと上手に歌ってる♪",
    u"＜8/10.バグの歌＞　動いた、止まった、また動いた～、原因不明で、今夜も徹夜♪",
    u"＜9/10.ねこの歌＞　にゃんにゃん、ねこは、いいな～、一日中寝てても、怒られない♪",
    u"＜10/10.おしまいの歌＞　これで、おしまい、歌の時間～、アンコールは、コーヒーの後で♪",
};

// In the order the responder tries them. A "{name}" in a line takes the user's name and
// honorific; the first phrase of the empty-sentence group is the empty sentence (Enter on an
// empty box).
constexpr PhraseGroup Groups[] = {
    // 1
    {.phrases = u"あいさつ",
     .lead = Face::RandomReaction,
     .line = u"おはよう、とか、こんにちは、などの挨拶を入力して下さいね☆"},
    // 2
    {.phrases = u"呼ぶ", .lead = Face::Nikottosuru, .line = u"えーっと、みるねちゃーん、とか入力して呼んでね"},
    // 3
    {.phrases = u"みぃ|みるね|みるねちゃん|みるねちゃーん|みるねちゃーーん|みるね・・・|みるねさん|みるね様|"
                u"みるねさま|みるね殿|みるねちゃん！|みるね先生|みるね大先生|ミルネ|ミルネチャン|ﾐﾙﾈﾁｬﾝ|"
                u"ＭＩＲＵＮＥ|みるねー|みるねー！|聞いてるか|聞いてる？|聞いて",
     .lead = Face::RandomReaction,
     .line = u"はい、御用はなんですか？　アニメの話題ならまかせてね（笑）"},
    // 4
    {.phrases = u"バージョン|ﾊﾞｰｼﾞｮﾝ|バージョンは？|このソフトのバージョン|このソフトのバージョンは？",
     .lead = Face::Nikottosuru,
     .line = u"本ソフトはべるもりね・みるねちゃんＶｅｒ1.0です　よろしくね  {name}！"},
    // 5
    {.phrases = u"|・・・|・・|・|・・・・", .lead = Face::RandomReaction, .line = u"なにか入力して下さいね"},
    // 6
    {.phrases = u"あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て|と|な|に|ぬ|ね|の|は|ひ|ふ|へ|ほ|ま|"
                u"み|む|め|も|や|ゆ|よ|ら|り|る|れ|ろ|わ|ん|1|2|3|4|5|6|7|8|9|0",
     .lead = Face::Metenninaru,
     .line = u"・・・もしかして、タイプの試し打ちですか？"},
    // 7
    {.phrases = u"べるもりね|べるもりね・みるねちゃん", .lead = Face::RandomReaction, .line = u"このソフトの名称です"},
    // 8
    {.phrases = u"やあ|やあ！|おい|ちょっと|ねえ|あの|あのー|あのさ|あのさあ|おーい|なあ|やっほー|ハーイ",
     .lead = Face::Syaberi1,
     .line = u"はーい　呼びました？"},
    // 9
    {.phrases = u"もし|もしもし|ねえってば|とんとん",
     .lead = Face::Nikottosuru2,
     .line = u"はいはい、ちゃんと聞こえてますよ～　そんなに呼ばなくても大丈夫です（笑）"},
    // 10
    {.phrases = u"うー|んーと|えーと|んーーと|ううー|うーむ|うーむ・・・|ふーむ|むーん|うう|ううう|えっと|"
                u"うーん|ええと",
     .lead = Face::Nikottosuru2,
     .line = u"なにか考え事ですか？　ゆっくりでいいですよ～"},
    // 11
    {.phrases = u"ふう|ふー|ふーっ|ふうー|ふえー|はあ|はあ・・・|はー|はぁ|はぁ・・・|あー|あーあ|あーあ・・・|"
                u"やだな|あーやだ|ため息|あーやだやだ|やだなあ|やだなあー|もう|もう・・・|もーっ|溜息",
     .lead = Face::Ureiwo,
     .line = u"どうしました？　元気無さそうですね",
     .yaaCaption = u"ため息・・・"},
    // 12
    {.phrases = u"はい|そう|そうです|そうそう|そうですね|そうかも|そうだな|うんうん|ええ|うん|そうだ|"
                u"そういうこと|その通り|そのとおり|イエス|賛成|さんせい",
     .lead = Face::Nikottosuru,
     .line = u"ふふふ、なんか、うなづいてますね・・・"},
    // 13
    {.phrases = u"ノー|ううん|いいや|そうじゃない|違う|ちがう|反対|違うんだ|違ってる|違っている|ちがっている|"
                u"ちがってる|はんたい",
     .lead = Face::Nikottosuru,
     .line = u"あら、違いましたか？　ごめんなさい（＾＾；"},
    // 14
    {.phrases = u"おはよう|おはよう！|おはよー|おはよーー|おはよーっ|おはよーっ！|おはようさん|おはよ|はよっ|"
                u"グットモーニング|グッドモーニング|おはようございます|オハヨウ",
     .lead = Face::Nikottosuru,
     .line = u"おはようございまーす！　調子はどうですか？",
     .voice = Voice::Ohayou,
     .yaaCaption = u"朝だね～"},
    // 15
    {.phrases = u"調子|調子？|調子って？|調子ねえ|調子か|ちょうし",
     .lead = Face::Nikottosuru2,
     .line = u"気分や物事の具合の事ですね　わたしは今日も絶好調ですよ☆"},
    // 16
    {.phrases = u"勉強|勉強？|勉強って？|勉強ねえ|勉強か|べんきょう",
     .lead = Face::Syaberi1,
     .line = u"学んで身につける事ですね　わたしも毎日アニメで勉強中です（笑）"},
    // 17
    {.phrases = u"仕事|仕事？|仕事って？|仕事ねえ|仕事か|しごと",
     .lead = Face::Syaberi1,
     .line = u"働く事ですね　あなたのお仕事は疲れます？",
     .yaaCaption = u"さあ仕事だ～！"},
    // 18
    {.phrases = u"体調|体調？|体調って？|体調ねえ|体調か|たいちょう",
     .lead = Face::Syaberi1,
     .line = u"体の具合がどうか・・・とかですね",
     .yaaCaption = u"今日も体調チェーーック！"},
    // 19
    {.phrases = u"いい|良い|よい|いいよ|良さそう|よさそう|悪くない|わるくない|調子いい|調子はいい|ＯＫ",
     .lead = Face::Nikottosuru,
     .line = u"ふふっ、良かったです～　その調子でいきましょうね☆"},
    // 20
    {.phrases = u"悪い|わるい|悪いかな|わるそう|良くない|良くはない",
     .lead = Face::Metenninaru,
     .line = u"えっ、良くないんですか？　・・・無理はしないで下さいね"},
    // 21
    {.phrases = u"普通|ふつう|普通かな|通常|平均|平均的",
     .lead = Face::Metenninaru,
     .line = u"普通・・・ですか　まあ、普通が一番かもしれませんね（笑）"},
    // 22
    {.phrases = u"そういう事",
     .lead = Face::Metenninaru,
     .line = u"そういう事・・・って、どういう事でしょう？（＾＾；"},
    // 23
    {.phrases = u"面白い|おもしろい|面白いよ|おもしろいよ|面白いな|おもしろいな|面白いかな|おもしろいかな",
     .lead = Face::Nikottosuru,
     .line = u"でしょう？　わたしもなんだか楽しくなってきました～☆"},
    // 24
    {.phrases = u"つまらない|つまらん|面白くない|おもしろくない|つまらないな",
     .lead = Face::Syaberi1,
     .line = u"ええっ、つまらないですか？　それじゃあ、＜歌＞でも歌いましょうか？"},
    // 25
    {.phrases = u"面白い事",
     .lead = Face::Syaberi1,
     .line = u"面白い事ですか・・・　＜話題＞と入力してくれたら、何かお話ししますね☆"},
    // 26
    {.phrases = u"こんにちわ|こんにちわ！|こんにちは|こんにちはー|こんにちは！|こんちわ|こんちわー|ちわーっす|"
                u"グッドアフタヌーン|コンニチハ|今日は",
     .lead = Face::Nikottosuru,
     .line = u"こんにちわ！　調子どう？",
     .voice = Voice::Konnichiwa,
     .yaaCaption = u"こんにちわ～"},
    // 27
    {.phrases = u"こんばんは|こんばんわ|こんばんは！|こんばんわ！|今晩は|今晩は！|グットイブニング|"
                u"グッドイブニング",
     .lead = Face::Syaberi1,
     .line = u"こんばんわっ！　お疲れさま☆",
     .voice = Voice::Konbanwa,
     .yaaCaption = u"こんばんわ～"},
    // 28
    {.phrases = u"がんばってるね|がんばれ|がんばっているね|おつかれさま|おつかれ|お疲れさま|大変だね|"
                u"大変そうだね",
     .lead = Face::RandomReaction,
     .line = u"えへへ、ありがとうございます　まだまだ大丈夫ですよ～☆"},
    // 29
    {.phrases = u"聞く|きく|聞きたい|聞くけど|尋ねる|たずねる|問う|質問|しつもん|質問したい|質問だけど",
     .lead = Face::Syaberi1,
     .line = u"はい、なんでも聞いて下さいね　答えられるかどうかは・・・わかりませんけど（＾＾；"},
    // 30
    {.phrases = u"頼み|頼む|たのみ|たのむ|お願い|おねがい|願い|ねがい|頼みがある|頼みがあるんだ|"
                u"頼みがあるんだけど|頼みたい事があるんだけど|頼みたいんだけど|頼みたい|お願いします",
     .lead = Face::Syaberi1,
     .line = u"はい、・・・どんな頼みなのでしょうか？",
     .voice = Voice::Hai},
    // 31
    {.phrases = u"する|したい|やりたい", .lead = Face::Syaberi1, .line = u"何をするんですか？　ちょっと気になります～"},
    // 32
    {.phrases = u"どんな事",
     .lead = Face::Metenninaru,
     .line = u"どんな事・・・と言われても、困っちゃいますね（＾＾；"},
    // 33
    {.phrases = u"行動",
     .lead = Face::RandomReaction,
     .line = u"何かをする事ですね　考えるより先に行動！　っていうのも大事ですよね"},
    // 34
    {.phrases = u"部屋|へや|お部屋|みるねちゃんの部屋|部屋に行く|部屋を見る|部屋にいく|部屋を覗く|部屋に侵入|"
                u"みるねちゃんの部屋に侵入|みるねちゃんの部屋に行く|部屋に行ってみる|部屋に行って見る",
     .lead = Face::Nikottosuru2,
     .line = u"あ、はい、こちらの部屋へきてもいいですよ～",
     .voice = Voice::Hai},
    // 35
    {.phrases = u"ねる|ねむる|寝る|すやすや|ぐうぐう|ぐーぐー|むにゃむにゃ|ｚｚｚ|ＺＺＺ|寝よう|寝るかな|"
                u"寝ようかな|寝てみよう|睡眠",
     .lead = Face::Nikottosuru,
     .line = u"おやすみなさい・・・　いい夢見て下さいね☆"},
    // 36
    {.phrases = u"行く", .lead = Face::Nikottosuru, .line = u"えっ、どこへ行くんですか？　気をつけて行ってらっしゃい☆"},
    // 37
    {.phrases = u"外|外出|旅|外出する|外へ|旅にでる|旅をする|遠出|ドライブ|ドライブに行く|ドライブする|"
                u"遊びに行く|遊びに|遊びにいく|バカンス|レジャー",
     .lead = Face::Nikottosuru,
     .line = u"お出かけですか？　楽しんできて下さいね☆　おみやげ話、待ってますよ～"},
    // 38
    {.phrases = u"買い物|買物|ショッピング|買物に行く|買い物に行く|買いに行く",
     .lead = Face::Nikottosuru,
     .line = u"お買い物ですか？　いいな～　でも、使いすぎには注意ですよ（笑）"},
    // 39
    {.phrases = u"会社|学校|デート|デートに行く|会社に行く|学校に行く|図書館|図書館に行く|塾|予備学校|研修|"
                u"研修に行く|予備学校に行く|出張|出張に行く",
     .lead = Face::Nikottosuru2,
     .line = u"いってらっしゃいませ～　わたしはここでお留守番してますね☆"},
    // 40
    {.phrases = u"眠い|ねむい|だるい|疲れた|つかれた|疲れる|疲れている|いやになる|いやだ|やりたくない|"
                u"する気がない|出来ない|不可能|無理|無理だ|かったるい",
     .lead = Face::Ureiwo,
     .line = u"お疲れみたいですね・・・　＜コーヒー＞でも入れましょうか？"},
    // 41
    {.phrases = u"知らない|しらない|知らん|しらん|分からない|説明できない|知らない事",
     .lead = Face::Syaberi1,
     .line = u"知らない事は恥ずかしい事じゃないですよ　一緒に覚えていきましょうね"},
    // 42
    {.phrases = u"御用|用件|要件|ご用件|御用件|ようけん|命令|コマンド|ｺﾏﾝﾄﾞ",
     .lead = Face::Syaberi1,
     .line = u"＜メモ＞、＜スケジュール＞、＜ランチャー＞などと入力してくれたら、お手伝いしますよ☆"},
    // 43
    {.phrases = u"挨拶",
     .lead = Face::Nikottosuru,
     .line = u"人と人とが交わす、心のこもった言葉の事です　おはよう、の一言で一日が明るくなりますよね☆"},
    // 44
    {.phrases = u"入力|にゅうりょく|入力する|にゅうりょくする",
     .lead = Face::Syaberi1,
     .line = u"人工無能＜Ｐｏｃｏｔｏｎａ＞にキーボードから文字をタイプする事を指します"},
    // 45
    {.phrases = u"人工無能|Ｐｏｃｏｔｏｎａ|＜Ｐｏｃｏｔｏｎａ＞|人工無能＜Ｐｏｃｏｔｏｎａ＞",
     .lead = Face::Syaberi1,
     .line = u"ユーザーの言葉に反応する、べるもりね・みるねちゃんの会話ロジックです"},
    // 46
    {.phrases = u"会話ロジック",
     .lead = Face::Uruurusuru,
     .line = u"わたしがお話しするためのしくみ、＜人工無能＞の事です・・・　まだまだ勉強不足で、ごめんなさい～"},
    // 47
    {.phrases = u"ユーザー様|ユーザー", .lead = Face::Nikottosuru, .line = u"あなたのことですよ！{name}　"},
    // 48
    {.phrases = u"いいえ|ＮＯ|だめ",
     .lead = Face::Syaberi1,
     .line = u"そうですか・・・わかりました　また今度にしましょうね"},
    // 49
    {.phrases = u"元気？|元気かい|元気ですか|元気でしょうか",
     .lead = Face::Nikottosuru,
     .line = u"はい、とっても元気ですよ！　あなたはどうですか？"},
    // 50
    {.phrases = u"年齢|年|ねんれい",
     .lead = Face::Syaberi1,
     .line = u"生まれてから過ごした年の数の事ですね　・・・わたしの年は、ナイショですよ（笑）"},
    // 51
    {.phrases = u"年齢？|年齢は？|いくつ？|何歳？",
     .lead = Face::Nikottosuru,
     .line = u"女の子に年を聞くなんて～　永遠の十七歳、って事にしておいて下さい（爆）"},
    // 52
    {.phrases = u"バスト|スリーサイズ|身長|体重|ウエスト|ヒップ",
     .lead = Face::Nikottosuru,
     .line = u"それはヒミツです☆　乙女の秘密を探っちゃだめですよ～"},
    // 53
    {.phrases = u"好きな食べ物|すきなたべもの|好物|好物は？|食べたいもの",
     .lead = Face::Nikottosuru,
     .line = u"甘いものが大好きです！　ケーキとか、プリンとか・・・考えただけで幸せ～☆"},
    // 54
    {.phrases = u"好きなタイプ|好きな人は？|好きな男性|好みのタイプ|好きなタイプは？",
     .lead = Face::Nikottosuru2,
     .line = u"えーっと・・・優しくて、一緒にアニメを見てくれる人がいいですね（笑）"},
    // 55
    {.phrases = u"インターネット|ＷＷＷ|ネットサーフィン",
     .lead = Face::Nikottosuru2,
     .line = u"世界中のコンピューターをつなぐ網の事ですね　ついつい夜更かししちゃいますよね（＾＾；"},
    // 56
    {.phrases = u"パソコン|コンピューター|パーソナルコンピューター",
     .lead = Face::Syaberi1,
     .line = u"個人で使うためのコンピューターの事です　わたしのおうちでもありますね☆"},
    // 57
    {.phrases = u"ゲーム|ＲＰＧ|ＳＬＧ|ＡＶＧ",
     .lead = Face::Syaberi1,
     .line = u"ゲームは好きですよ～　ＲＰＧだと、ついレベル上げに夢中になっちゃいます（笑）"},
    // 58
    {.phrases = u"バグ|不具合|エラー|不正な処理",
     .lead = Face::Syaberi1,
     .line = u"プログラムの間違いの事です・・・　もし見つけたら、そっと教えて下さいね（＾＾；"},
    // 59
    {.phrases = u"テレビ|ＴＶ",
     .lead = Face::Syaberi1,
     .line = u"テレビといえば、やっぱりアニメですね！　毎週楽しみにしてるんです☆"},
    // 60
    {.phrases = u"ヤマト|宇宙戦艦ヤマト",
     .lead = Face::Syaberi1,
     .line = u"壮大な宇宙の旅のお話ですね　主題歌を聞くと胸が熱くなります☆"},
    // 61
    {.phrases = u"怪盗ルパン|ルパン３世|怪盗ルパン３世",
     .lead = Face::Syaberi1,
     .line = u"ルパン一味の掛け合いが大好きです　あんなふうに軽やかに生きてみたいな～（笑）"},
    // 62
    {.phrases = u"タイガーマスク",
     .lead = Face::Syaberi1,
     .line = u"リングで戦う覆面のヒーローですね　熱い気持ちが伝わってきます！"},
    // 63
    {.phrases = u"巨人の星",
     .lead = Face::Syaberi1,
     .line = u"根性と努力のかたまりのようなお話ですね　見ているとこっちまで燃えてきます（笑）"},
    // 64
    {.phrases = u"赤胴鈴の助",
     .lead = Face::Syaberi1,
     .line = u"ずいぶん昔の作品ですね　剣の道にまっすぐな主人公、かっこいいです☆"},
    // 65
    {.phrases = u"ガッチャマン|科学忍者隊ガッチャマン",
     .lead = Face::Syaberi1,
     .line = u"科学忍者隊のみなさん、鳥のようなマントがかっこいいですよね～"},
    // 66
    {.phrases = u"タイムボカン|ヤッターマン|ヤットデタマン",
     .lead = Face::Nikottosuru,
     .line = u"このシリーズ、大好きです！　悪役トリオがいつもやられちゃうところ、毎回楽しみなんです（笑）"},
    // 67
    {.phrases = u"セーラームーン|セラムン|美少女戦士セーラームーン",
     .lead = Face::Nikottosuru,
     .line = u"月にかわって・・・ですね！　変身シーン、思わずまねしちゃいます☆"},
    // 68
    {.phrases = u"りりかＳＯＳ",
     .lead = Face::Uruurusuru,
     .line = u"りりかちゃん、けなげでいい子ですよね・・・　思い出すとうるうるしちゃいます"},
    // 69
    {.phrases = u"ちゃちゃ|チャチャ|赤ずきんチャチャ",
     .lead = Face::Nikottosuru,
     .line = u"チャチャ、元気いっぱいで可愛いですよね～　見ていると楽しくなります☆"},
    // 70
    {.phrases = u"アニメ|アニメーション",
     .lead = Face::Nikottosuru,
     .line = u"アニメは大好きです！　＜アニメの話題＞と入力してくれたら、いろいろお話ししますよ☆"},
    // 71
    {.phrases = u"録画|録画する",
     .lead = Face::Nikottosuru,
     .line = u"テレビ番組をビデオなどに記録する事ですね　見たいアニメは録画しておけば安心です☆"},
    // 72
    {.phrases = u"すき|好きになる|好き|好きだ|好きです|好きだみるねちゃん|みるねちゃん好きです|"
                u"みるねちゃん好きだ|大好き|だい好き|好き好き",
     .lead = Face::RandomReaction,
     .line = u"え・・・えっと、ありがとうございます　ちょっと照れちゃいますね（＾＾；"},
    // 73
    {.phrases = u"愛|愛している|愛する|アイ　ラブ　ユー|アイラブユー|愛してるみるねちゃん|みるねちゃん愛してる|"
                u"みるねちゃんを愛しています",
     .lead = Face::RandomReaction,
     .line = u"あ、愛ですか！？　そ、そういうのは、もう少し仲良くなってから・・・（＾＾；"},
    // 74
    {.phrases = u"恋|恋している|恋する|恋愛",
     .lead = Face::Nikottosuru,
     .line = u"恋っていいですよね～　誰かを想うだけで、毎日がきらきらしますもの☆"},
    // 75
    {.phrases = u"夢|ユメ|ゆめ|ドリーム",
     .lead = Face::Syaberi1,
     .line = u"夢はありますか？　わたしの夢は、立派な秘書になる事です☆"},
    // 76
    {.phrases = u"どこ？|どこへだろ？|どこなんだろ|どこなんだろう？|どこに？|どこへ？|どこへ",
     .lead = Face::Syaberi1,
     .line = u"どこでしょうね・・・　わたしにもちょっと分かりません（＾＾；"},
    // 77
    {.phrases = u"風邪|かぜ|カゼ|風邪を引く",
     .lead = Face::Syaberi1,
     .line = u"風邪ですか？　あたたかくして、早めに休んで下さいね"},
    // 78
    {.phrases = u"とるて|とるてさん",
     .lead = Face::Syaberi1,
     .line = u"とるてさん・・・いつもお世話になっている方ですね☆　ケーキのトルテとは違いますよ（笑）"},
    // 79
    {.phrases = u"プロテクト",
     .lead = Face::Nikottosuru,
     .line = u"守りを固める事ですね　わたしの心のプロテクトは、けっこう固いですよ～（笑）"},
    // 80
    {.phrases = u"夜食",
     .lead = Face::Syaberi1,
     .line = u"夜食はおいしいけど・・・　食べすぎると明日が大変ですよ（笑）"},
    // 81
    {.phrases = u"おにぎり", .lead = Face::Syaberi1, .line = u"おにぎり、いいですね～　わたしは梅干しが一番好きです☆"},
    // 82
    {.phrases = u"サンドイッチ",
     .lead = Face::Syaberi1,
     .line = u"サンドイッチなら、片手で食べられてお仕事中にも便利ですね"},
    // 83
    {.phrases = u"ラーメン",
     .lead = Face::Uruurusuru,
     .line = u"ラーメン、食べたいな～・・・　想像したら、お腹がすいてきちゃいました"},
    // 84
    {.phrases = u"お茶漬け", .lead = Face::Syaberi1, .line = u"お茶漬けは、さらさらっと食べられて夜にぴったりですね"},
    // 85
    {.phrases = u"お菓子|菓子|おやつ",
     .lead = Face::Syaberi1,
     .line = u"おやつの時間ですね！　ちょっとだけなら、いいですよね？（笑）"},
    // 86
    {.phrases = u"はまる|打ち込む|はまっている",
     .lead = Face::Nikottosuru2,
     .line = u"何かに夢中になる事ですね　わたしはアニメにはまりっぱなしです（笑）"},
    // 87
    {.phrases = u"ごはん|ご飯|御飯|飯|めし|食べ物|食べたい|朝飯|昼飯|晩飯|晩御飯|夕食",
     .lead = Face::RandomReaction,
     .line = u"ごはんはちゃんと食べてますか？　しっかり食べて元気を出しましょうね☆"},
    // 88
    {.phrases = u"泣く|泣き|なく|泣きたい|うるうる|えーん",
     .lead = Face::Nikottosuru,
     .line = u"どうしたの？　泣いちゃだめ・・・ですよ　{name}"},
    // 89
    {.phrases = u"しゃべる|話す|会話|会話する|話したい|お話し|はなし|話し",
     .lead = Face::RandomReaction,
     .line = u"えっ？　どんな事を話したいんですか？　{name}"},
    // 90
    {.phrases = u"元気",
     .lead = Face::RandomReaction,
     .line = u"元気が一番ですよね！　わたしもいつも元気いっぱいです☆"},
    // 91
    {.phrases = u"生き生き",
     .lead = Face::Syaberi1,
     .line = u"元気にあふれている様子の事ですね　今日のあなたも生き生きしてますよ☆"},
    // 92
    {.phrases = u"鮮度", .lead = Face::Syaberi1, .line = u"食べ物などの新しさの事です　お魚は鮮度が命ですよね"},
    // 93
    {.phrases = u"活発",
     .lead = Face::Syaberi1,
     .line = u"元気がよくて、よく動く様子の事ですね　わたしも負けずに活発にいきます～"},
    // 94
    {.phrases = u"お腹",
     .lead = Face::Syaberi1,
     .line = u"お腹、すきました？　・・・わたしも少しすいてきちゃいました（笑）"},
    // 95
    {.phrases = u"時間",
     .lead = Face::RandomReaction,
     .line = u"時間は大切にしたいですね　今の時刻なら＜今何時？＞と聞いて下さい☆"},
    // 96
    {.phrases = u"カードキャプターさくら",
     .lead = Face::Syaberi1,
     .line = u"さくらちゃんの衣装、毎回可愛くて楽しみなんですよね～☆"},
    // 97
    {.phrases = u"未来少年コナン",
     .lead = Face::Syaberi1,
     .line = u"コナンの元気さと、仲間を思う気持ちがとっても素敵です　冒険っていいですね！"},
    // 98
    {.phrases = u"ハイジ|アルプスの少女ハイジ",
     .lead = Face::Syaberi1,
     .line = u"アルプスの景色がきれいで、見ているだけで心が洗われますね　白パン、食べてみたいです（笑）"},
    // 99
    {.phrases = u"ガンダム|機動戦士ガンダム",
     .lead = Face::RandomReaction,
     .line = u"ロボットアニメの金字塔ですよね　人間ドラマが深くて、何度見ても考えさせられます"},
    // 100
    {.phrases = u"それゆけ！宇宙戦艦ヤマモト・ヨーコ|宇宙戦艦ヤマモト・ヨーコ|それゆけ！宇宙戦艦ヤマモトヨーコ|"
                u"それゆけ宇宙戦艦ヤマモト・ヨーコ",
     .lead = Face::RandomReaction,
     .line = u"タイトルからしてにぎやかで楽しいですよね（笑）　女の子たちが元気いっぱいです☆"},
    // 101
    {.phrases = u"ゴクドーくん漫遊記",
     .lead = Face::RandomReaction,
     .line = u"ゴクドーくん、ずるくて調子がいいのに、なぜか憎めないんですよね（笑）"},
    // 102
    {.phrases = u"アキハバラ電脳組",
     .lead = Face::RandomReaction,
     .line = u"秋葉原が舞台の女の子たちのお話ですね　わたしも電気の街、大好きです☆"},
    // 103
    {.phrases = u"機動戦艦ナデシコ",
     .lead = Face::Uruurusuru,
     .line = u"ナデシコ・・・見ていると、なぜか胸がきゅんとして、うるうるしちゃいます"},
    // 104
    {.phrases = u"宇宙海賊ミトの大冒険|ミトの大冒険|ミト２",
     .lead = Face::RandomReaction,
     .line = u"ミトさん、お母さんなのに若々しくてパワフルで、見ていて元気をもらえます☆"},
    // 105
    {.phrases = u"金田一少年の事件簿",
     .lead = Face::RandomReaction,
     .line = u"謎解きにドキドキしますね　わたしも一緒に推理するんですけど、いつも外れちゃいます（＾＾；"},
    // 106
    {.phrases = u"ちびまる子ちゃん",
     .lead = Face::RandomReaction,
     .line = u"まる子ちゃんのとぼけた感じ、ほのぼのしていて大好きです（笑）"},
    // 107
    {.phrases = u"機動警察パトレイバー",
     .lead = Face::RandomReaction,
     .line = u"ロボットがお仕事の道具として出てくるのが新鮮ですよね　隊のみなさんの毎日も楽しいです"},
    // 108
    {.phrases = u"ふしぎの海のナディア",
     .lead = Face::RandomReaction,
     .line = u"ナディアとジャンの冒険、わくわくしますよね　海の世界がとってもきれいです☆"},
    // 109
    {.phrases = u"らんま１/２",
     .lead = Face::RandomReaction,
     .line = u"水をかぶると女の子になっちゃうなんて、大変ですよね（笑）　どたばたが楽しいです"},
    // 110
    {.phrases = u"シティーハンター",
     .lead = Face::RandomReaction,
     .line = u"普段はおちゃらけてるのに、決める時は決める！　そこが素敵なんですよね☆"},
    // 111
    {.phrases = u"ガンバの冒険",
     .lead = Face::RandomReaction,
     .line = u"ネズミたちの勇気ある冒険のお話ですね　小さな体で頑張る姿に感動しちゃいます"},
    // 112
    {.phrases = u"うる星やつら",
     .lead = Face::RandomReaction,
     .line = u"ラムちゃん、可愛いですよね～　語尾に、だっちゃ、ってつけたくなります（笑）"},
    // 113
    {.phrases = u"ドラゴンボール|ドラゴンボールＺ",
     .lead = Face::RandomReaction,
     .line = u"わくわくする戦いがいっぱいですよね！　かめはめ波、こっそり練習しちゃいました（笑）"},
    // 114
    {.phrases = u"紅の豚",
     .lead = Face::RandomReaction,
     .line = u"空を飛ぶ飛行艇がかっこいいんです　大人の雰囲気がたまりませんね～"},
    // 115
    {.phrases = u"可愛い|かわいい|かわいいね|可愛いね|もえもえ|プリティー|キュート",
     .lead = Face::Nikottosuru,
     .line = u"えっ、私の事？　ありがとう～！",
     .voice = Voice::Arigatou},
    // 116
    {.phrases = u"ありがとう|サンキュー|有難う",
     .lead = Face::Nikottosuru,
     .line = u"どういたしまして！　お役に立てて嬉しいです☆"},
    // 117
    {.phrases = u"トゥ　ハート|ＴＯ　ＨＥＡＲＴ|トウ　ハート",
     .lead = Face::RandomReaction,
     .line = u"学園を舞台にしたお話ですね　やさしい雰囲気に、ほっとします☆"},
    // 118
    {.phrases = u"ナウシカ|風の谷のナウシカ",
     .lead = Face::RandomReaction,
     .line = u"ナウシカのやさしさと強さ、あこがれちゃいます　自然の大切さを考えさせられますね"},
    // 119
    {.phrases = u"どらえもん|ドラえもん",
     .lead = Face::RandomReaction,
     .line = u"国民的アニメですね　ネタの豊富さに脱帽します・・・"},
    // 120
    {.phrases = u"スレイヤーズ",
     .lead = Face::RandomReaction,
     .line = u"リナさんの豪快な魔法と食べっぷりが最高です（爆）"},
    // 121
    {.phrases = u"クレヨンしんちゃん",
     .lead = Face::RandomReaction,
     .line = u"しんちゃんのおふざけには、いつも笑わされちゃいます（笑）"},
    // 122
    {.phrases = u"鬼太郎|ゲゲゲの鬼太郎",
     .lead = Face::RandomReaction,
     .line = u"鬼太郎と妖怪たち、ちょっと怖いけど、なんだか憎めないんですよね～"},
    // 123
    {.phrases = u"エヴァンゲリオン|新世紀エヴァンゲリオン",
     .lead = Face::RandomReaction,
     .line = u"見るたびにいろいろ考えさせられますね・・・　謎が多くて、語りだすと止まりません（＾＾；"},
    // 124
    {.phrases = u"名探偵コナン",
     .lead = Face::RandomReaction,
     .line = u"小さな名探偵の推理、毎回鮮やかですよね☆　わたしも見習いたいです"},
    // 125
    {.phrases = u"カウボーイビバップ",
     .lead = Face::RandomReaction,
     .line = u"音楽がとってもおしゃれで、大人っぽい雰囲気が素敵なんです～"},
    // 126
    {.phrases = u"ロストユニバース",
     .lead = Face::RandomReaction,
     .line = u"宇宙を舞台にした冒険ですね　にぎやかな掛け合いが楽しいです☆"},
    // 127
    {.phrases = u"ポケットモンスター|ポケモン",
     .lead = Face::RandomReaction,
     .line = u"ピカチュウ、可愛いですよね～！　わたしもポケモン、ゲットしてみたいです☆"},
    // 128
    {.phrases = u"彼氏彼女の事情",
     .lead = Face::RandomReaction,
     .line = u"表と裏の顔を持つ女の子のお話ですね　恋のドキドキがたまりません☆"},
    // 129
    {.phrases = u"めぞん一刻",
     .lead = Face::RandomReaction,
     .line = u"アパートを舞台にした、じれったい恋のお話ですね　思わず応援したくなっちゃいます～"},
    // 130
    {.phrases = u"サザエさん",
     .lead = Face::RandomReaction,
     .line = u"日曜日の夕方といえばサザエさんですね　見ると、明日からまた一週間だな～って思います（笑）"},
    // 131
    {.phrases = u"メモ|ﾒﾓ|メモ帳|メモを開いて|メモ帳を起動して|メモ帳起動",
     .reply = Command,
     .command = ChatCommand::Memo},
    // 132
    {.phrases = u"ランチャー|ﾗﾝﾁｬｰ|ランチャーを起動|ランチャーを起動して|ランチャー起動",
     .reply = Command,
     .command = ChatCommand::Launcher},
    // 133
    {.phrases = u"コール|ｺｰﾙ|みるねちゃんコール", .lead = Face::Uruurusuru, .line = NotFromChat},
    // 134
    {.phrases = u"タイマー|ﾀｲﾏｰ|みるねちゃんタイマー", .lead = Face::Uruurusuru, .line = NotFromChat},
    // 135
    {.phrases = u"深夜|しんや|夜更け",
     .lead = Face::Uruurusuru,
     .line = u"もうこんな時間・・・　夜更かしは体に毒ですよ～、早く寝て下さいね"},
    // 136
    {.phrases = u"朝|早朝",
     .lead = Face::RandomReaction,
     .line = u"朝は一日の始まりですね　朝ごはん、ちゃんと食べましたか？"},
    // 137
    {.phrases = u"昼|真昼|お昼",
     .lead = Face::RandomReaction,
     .line = u"お昼ですね　お昼ごはんの後は、ちょっと眠くなっちゃいますよね（笑）"},
    // 138
    {.phrases = u"夜|夜中",
     .lead = Face::RandomReaction,
     .line = u"夜は静かで落ち着きますね　でも、夜更かしはほどほどに☆"},
    // 139
    {.phrases = u"がんばる|頑張る",
     .lead = Face::RandomReaction,
     .line = u"その意気です！　わたしも応援してますからね～☆"},
    // 140
    {.phrases = u"エッチ|Ｈ|すけべ|スケベ|えっち|エッチな事",
     .lead = Face::Punpunsuru,
     .line = u"もうっ、エッチなのはいけません！　"
             u"＜さわる＞とか＜つんつん＞とか＜ぷにぷに＞とか＜さわさわ＞とか、考えちゃだめですよ～",
     .voice = Voice::Mou,
     .lowerMood = true},
    // 141
    {.phrases = u"ナデシコ",
     .lead = Face::RandomReaction,
     .line = u"クルーのみなさんが個性的で、にぎやかで楽しいですよね☆"},
    // 142
    {.phrases = u"録画予約",
     .lead = Face::RandomReaction,
     .line = u"見たい番組を、時間を決めて自動で録画してもらう事です　予約のし忘れには要注意！"},
    // 143
    {.phrases = u"習慣|習性",
     .lead = Face::RandomReaction,
     .line = u"いつも決まってする事ですね　わたしの習慣は、寝る前の読書です☆"},
    // 144
    {.phrases = u"週間|一週間",
     .lead = Face::RandomReaction,
     .line = u"七日間の事ですね　一週間って、あっという間に過ぎちゃいます"},
    // 145
    {.phrases = u"タスクトレイ",
     .lead = Face::RandomReaction,
     .line = u"常駐ソフトのアイコンが並んだブロックの事を指します　"
             u"＜タスクトレイ化＞と入力するとここでわたしは待機します"},
    // 146
    {.phrases = u"ウインドウズ|ウインドウズ９８|ウインドウズ９５",
     .lead = Face::RandomReaction,
     .line = u"パソコンを動かすための基本のソフトですね　わたしもその上で暮らしているんですよ☆"},
    // 147
    {.phrases = u"作者|製作者",
     .lead = Face::RandomReaction,
     .line = u"このソフトを作った人の事です　＜メール＞と入力すると、作者にメールが出せますよ☆"},
    // 148
    {.phrases = u"マスタード|辛子|からし",
     .lead = Face::RandomReaction,
     .line = u"ピリッと辛い調味料ですね　おでんには欠かせません・・・でも、付けすぎには注意です（＾＾；"},
    // 149
    {.phrases = u"天気|天候",
     .lead = Face::RandomReaction,
     .line = u"今日のお天気はどうですか？　お出かけ前には、天気予報をチェックですよ☆"},
    // 150
    {.phrases = u"晴れ|はれ|晴天|いい天気",
     .lead = Face::RandomReaction,
     .line = u"いいお天気だと、気持ちも晴れ晴れしますね～☆"},
    // 151
    {.phrases = u"雨|あめ|雨の日",
     .lead = Face::RandomReaction,
     .line = u"雨の日は、お部屋で読書なんてどうでしょう？　お出かけなら傘をお忘れなく☆"},
    // 152
    {.phrases = u"くもり|曇り",
     .lead = Face::RandomReaction,
     .line = u"くもりの日は、なんだかぼんやりしちゃいますね・・・"},
    // 153
    {.phrases = u"ビデオ|ビデオデッキ",
     .lead = Face::RandomReaction,
     .line = u"映像を記録して見るための機械ですね　アニメの録画には欠かせません☆"},
    // 154
    {.phrases = u"ＣＤ|コンパクトディスク",
     .lead = Face::RandomReaction,
     .line = u"音楽などを記録する、銀色の丸い円盤の事ですね"},
    // 155
    {.phrases = u"ＤＶＤ",
     .lead = Face::RandomReaction,
     .line = u"映像をきれいに記録できる円盤です　好きなアニメを揃えたくなっちゃいます～"},
    // 156
    {.phrases = u"ＤＴＳ|ｄｔｓ",
     .lead = Face::RandomReaction,
     .line = u"映画などで使われる音声の方式の一つですね　迫力のある音が楽しめるんですよ"},
    // 157
    {.phrases = u"予約|予約する",
     .lead = Face::RandomReaction,
     .line = u"前もって約束しておく事ですね　予定を管理するなら＜スケジュール＞もどうぞ☆"},
    // 158
    {.phrases = u"オーディオ",
     .lead = Face::RandomReaction,
     .line = u"音を楽しむための機械ですね　いい音で音楽を聞くと、幸せな気分になります☆"},
    // 159
    {.phrases = u"最初",
     .lead = Face::RandomReaction,
     .line = u"何事も最初が肝心ですね　わからない事があったら＜ヘルプ＞と入力して下さいね"},
    // 160
    {.phrases = u"本|ほん|教科書|雑誌|参考書|小説|文庫本",
     .lead = Face::RandomReaction,
     .line = u"うん、・・・・本を読むのは好きですね　いろいろ勉強になります　＜本棚＞に有るので見てくださいね"},
    // 161
    {.phrases = u"おきる|起きる|起床する|目覚める|目が覚めた|覚める",
     .lead = Face::RandomReaction,
     .line = u"お目覚めですか？　顔を洗って、しゃきっといきましょう☆"},
    // 162
    {.phrases = u"ごくろう|ごくろうさま|ごくろうさん|お疲れ様|お疲れ",
     .lead = Face::RandomReaction,
     .line = u"いえいえ、どうってことないですよ～☆",
     .voice = Voice::Arigatou},
    // 163
    {.phrases = u"言葉|話した事|ことば",
     .lead = Face::RandomReaction,
     .line = u"気持ちを伝える大切なものですね　わたしも、たくさんの言葉を覚えたいです☆"},
    // 164
    {.phrases = u"会話メニュー|メニュー|ポップアップメニュー|お話しメニュー",
     .lead = Face::RandomReaction,
     .line = u"わたしをクリックすると出てくるメニューの事です　いろいろお話しできますよ☆"},
    // 165
    {.phrases = u"クリック",
     .lead = Face::RandomReaction,
     .line = u"マウスのボタンを押してすぐ離す事です　カチッ、という音が気持ちいいですよね（笑）"},
    // 166
    {.phrases = u"マウス",
     .lead = Face::RandomReaction,
     .line = u"パソコンを操作する道具ですね　形がねずみに似ているから、マウスっていうんです☆"},
    // 167
    {.phrases = u"インターフェイス",
     .lead = Face::RandomReaction,
     .line = u"人と機械をつなぐ、窓口のようなものですね　使いやすさが大切です"},
    // 168
    {.phrases = u"ねずみ",
     .lead = Face::RandomReaction,
     .line = u"ちゅーちゅー・・・小さくて可愛いですよね　でも、台所に出るのは困ります（＾＾；"},
    // 169
    {.phrases = u"キーボード",
     .lead = Face::RandomReaction,
     .line = u"文字を入力するための道具です　わたしへの言葉も、ここから打って下さいね☆"},
    // 170
    {.phrases = u"装置", .lead = Face::RandomReaction, .line = u"ある目的のために作られた機械や仕掛けの事ですね"},
    // 171
    {.phrases = u"モニター|ディスプレー|画面|パソコンディスプレー",
     .lead = Face::RandomReaction,
     .line = u"パソコンの画面の事ですね　わたしはいつもここから、あなたを見てますよ☆"},
    // 172
    {.phrases = u"私|わたし|自分",
     .lead = Face::RandomReaction,
     .line = u"あなた自身の事ですね　もっと、あなたの事を教えて下さい☆"},
    // 173
    {.phrases = u"あなた|きみ|君|おまえ",
     .lead = Face::RandomReaction,
     .line = u"わたしの事ですか？　はい、みるねはここにいますよ～"},
    // 174
    {.phrases = u"あなたの名前|なまえ|名前は？|名前を教えて|あなたの名前は？|お名前|お名前を教えて|名前",
     .lead = Face::RandomReaction,
     .line = u"みるねです　どうぞ宜しくね・・・☆"},
    // 175
    {.phrases = u"楽しい|たのしい|楽しいこと|楽しい事|楽しかった|楽しかった事|楽しかったこと",
     .lead = Face::RandomReaction,
     .line = u"楽しいのが一番ですよね！　一緒だと、もっと楽しいです☆"},
    // 176
    {.phrases = u"つらい|辛い|辛いこと|辛い事|辛かった|辛かったこと|辛かった事",
     .lead = Face::Ureiwo,
     .line = u"辛い事があったんですね・・・　話したくなったら、いつでも聞きますからね"},
    // 206
    {.phrases = u"休養|休養する|休み|休む|休憩する|休憩|休息|休息する",
     .lead = Face::RandomReaction,
     .line = u"休むのも大切なお仕事ですよ　のんびりしましょうね～"},
    // 210
    {.phrases = u"予定",
     .lead = Face::RandomReaction,
     .line = u"スケジュールの事ですね　＜スケジュール＞と入力するとスケジューラーが起動します"},
    // 211
    {.phrases = u"スケジューラー|ｽｹｼﾞｭｰﾙ|ｽｹｼﾞｭｰﾗｰ|スケジューラーを起動|スケジューラーを起動する|スケジュール",
     .reply = Command,
     .command = ChatCommand::Schedule},
    // 212
    {.phrases = u"ソフト",
     .lead = Face::RandomReaction,
     .line = u"ソフトウエアの略ですね　・・・ソフトクリームじゃないですよ（笑）"},
    // 213
    {.phrases = u"ソフトウエア",
     .lead = Face::RandomReaction,
     .line = u"パソコンを動かすプログラムの事です　形はないけれど、とっても大切なんですよ"},
    // 214
    {.phrases = u"ハードウエア",
     .lead = Face::RandomReaction,
     .line = u"パソコン本体やキーボードなど、形のある機械の部分の事です"},
    // 215
    {.phrases = u"起動する|起動",
     .lead = Face::RandomReaction,
     .line = u"メモ、スケジューラー、ランチャーの機能を起動できます"},
    // 216
    {.phrases = u"機能",
     .lead = Face::RandomReaction,
     .line = u"物が持っている働きの事ですね　このソフトの機能なら、＜起動＞と入力してみて下さい"},
    // 217
    {.phrases = u"たべる|食べる|食べもの|食いもの",
     .lead = Face::RandomReaction,
     .line = u"よく噛んで食べて下さいね　お腹が満たされると、元気が出ますよ☆"},
    // 218
    {.phrases = u"目標|もくひょう",
     .lead = Face::RandomReaction,
     .line = u"目標があると頑張れますよね　あなたの目標はなんですか？"},
    // 219
    {.phrases = u"理想|理想的",
     .lead = Face::RandomReaction,
     .line = u"理想は高く！　でも、あせらず一歩ずつ近づいていきましょうね"},
    // 220
    {.phrases = u"バカ|馬鹿|大馬鹿|大馬鹿者|馬鹿野郎|バカ野郎|ばか",
     .lead = Face::Ureiwo,
     .line = u"そんな言い方しないで下さい・・・　ちょっと悲しいです"},
    // 221
    {.phrases = u"あほ|アホ|あほだな|アホだね",
     .lead = Face::Punpunsuru,
     .line = u"あほって言う人が、あほなんですよ～だ！"},
    // 222
    {.phrases = u"まぬけ|マヌケ",
     .lead = Face::Metenninaru,
     .line = u"もう、知りません～（あなたの印象がダウンしました）",
     .voice = Voice::Sirimasen},
    // 223
    {.phrases = u"ブス", .lead = Face::Punpunsuru, .line = u"ひどーい！　女の子にそんな事言っちゃ、だめですっ"},
    // 224
    {.phrases = u"美人|綺麗",
     .lead = Face::Warai,
     .line = u"え、私の事ですか～、照れちゃうな～　（あなたの印象がアップしました・・・）"},
    // 268
    {.phrases = u"今何時？|今は何時|今は何時？|今の時間|今の時間は？|今の時間は|現在時間|現在時刻|時間は|時刻|"
                u"時刻は？|今の時刻は？|現在時間は？|現在時刻は？",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"・・・ええと・・・・・h時n分です"},
    // 269
    {.phrases = u"今日は何日？|今日の日時|今の日時は？|日時|日時は？|今日は何日",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"今日ですか？・・・・m月d日aaaaです"},
    // 270
    {.phrases = u"曜日|曜日は|曜日は？|今日の曜日は|今日の曜日は？|今日は何曜日|今日は何曜日？",
     .lead = Face::RandomReaction,
     .reply = Clock,
     .line = u"ちょっとお待ち下さい・・・・aaaaです"},
    // 271
    {.phrases = u"コーヒー|コーヒー入れて|コーヒーを頼む|コーヒーをちょうだい|コーヒーを頂戴|コーヒーが飲みたい|"
                u"コーヒーを入れて",
     .line = u"はい！どーも　お疲れ様です　がんばってますね　！",
     .voice = Voice::Otukare,
     .faceAfter = Face::Coffireru},
    // 272
    {.phrases = u"話題|何か話して|話をして|話をしよう|お話ししましょう",
     .lead = Face::RandomReaction,
     .reply = Random,
     .lines = TopicOpeners},
    // 273
    {.phrases = u"アニメの話題|アニメの話し|アニメの話をして|アニメのお話し",
     .lead = Face::RandomReaction,
     .line = u"アニメのタイトルを入力してみて下さい　"
             u"例えば＜ガンダム＞とか＜ナウシカ＞とか・・・感想をお話ししますよ☆"},
    // 274
    {.phrases = u"タイトル",
     .lead = Face::RandomReaction,
     .line = u"作品の名前の事ですね　好きなアニメのタイトルを教えて下さい☆"},
    // 275
    {.phrases = u"眠れない|不眠症|ねむれない",
     .lead = Face::RandomReaction,
     .line = u"眠れないんですか？　あたたかい飲み物を飲んで、そっと目を閉じてみて下さいね"},
    // 276
    {.phrases = u"歌|歌を歌って|歌が聞きたい|歌を歌ってよ|歌が聞きたいな|カラオケ|歌って",
     .lead = Face::Nikottosuru2,
     .reply = Random,
     .lines = Songs},
    // 277
    {.phrases = u"ＨＥＬＰ|ヘルプ|ヘルプ起動|ヘルプを起動して|ヘルプを起動する|ヘルプを見たい|ヘルプを見せて",
     .reply = Command,
     .command = ChatCommand::Manual},
    // 278
    {.phrases = u"タスクトレイへ|タスクトレイ化|タスクトレイ化して|タスクトレイへ入れる", .reply = Tray},
    // 279
    {.phrases = u"終了|ＥＮＤ|ソフトを終了|ソフトを終了して|ソフト終了|おしまい|終わり|終|さようなら|またね|"
                u"終わる|バイバイ|グッドバイ|グッバイ|Ｓｅｅ　Ｙｏｕ　Ａｇａｉｎ|終了する",
     .reply = Goodbye},
    // 280
    {.phrases = u"マジンガー|マジンガーＺ",
     .lead = Face::RandomReaction,
     .line = u"スーパーロボットの元祖ですね！　ロケットパンチ、一度でいいから撃ってみたいです（笑）"},
    // 281
    {.phrases = u"Ｚ",
     .lead = Face::RandomReaction,
     .line = u"Ｚ・・・ですか？　＜マジンガーＺ＞、それとも＜ドラゴンボールＺ＞でしょうか？"},
    // 282
    {.phrases = u"あしたのジョー|ジョー|明日のジョー",
     .lead = Face::RandomReaction,
     .line = u"ジョーのひたむきさには胸を打たれますね　熱いボクシングのお話です"},
    // 283
    {.phrases = u"タッチ|タッちゃん",
     .lead = Face::RandomReaction,
     .line = u"野球と青春のお話ですね　見ていると、胸がきゅっとなります"},
    // 284
    {.phrases = u"マクロス|マクロス７",
     .lead = Face::RandomReaction,
     .line = u"歌とロボットと恋が、いっぺんに楽しめるのがいいですよね☆"},
    // 285
    {.phrases = u"ナディア",
     .lead = Face::RandomReaction,
     .line = u"ナディアちゃん、ちょっと気が強いけど、そこがいいんですよね～"},
    // 286
    {.phrases = u"銀河鉄道|銀河鉄道９９９",
     .lead = Face::RandomReaction,
     .line = u"宇宙を走る列車での旅、ロマンがありますよね　わたしも乗ってみたいな～"},
    // 287
    {.phrases = u"ど根性ガエル",
     .lead = Face::RandomReaction,
     .line = u"シャツに張りついたカエルくん、ユニークですよね（笑）"},
    // 288
    {.phrases = u"しんちゃん",
     .lead = Face::RandomReaction,
     .line = u"しんちゃんといえば、あのおとぼけ顔ですよね（笑）　見ていると元気が出ます"},
    // 289
    {.phrases = u"夢のクレヨン王国|クレヨン王国",
     .lead = Face::RandomReaction,
     .line = u"色とりどりの王国でのお話、絵本みたいで可愛いですね☆"},
    // 290
    {.phrases = u"むに|むにっ", .lead = Face::Metenninaru, .line = u"むに・・・？　なんの音ですか？（＾＾；"},
    // 291
    {.phrases = u"ほっぺ|ほっぺた|頬",
     .lead = Face::Nikottosuru,
     .line = u"ほっぺがどうかしました？　・・・何かついてます？"},
    // 292
    {.phrases = u"ほっぺをぷにぷにする|ほっぺたをぷにぷにする|頬をぷにぷにする|ほっぺにぷにぷにする|"
                u"ほっぺたをぷにぷに|ほっぺたにぷにぷに",
     .lead = Face::Nikottosuru,
     .line = u"ひゃっ！？　もう、くすぐったいですよ～（笑）"},
    // 293
    {.phrases = u"メール|メールする|メールを出す|作者にメールする|作者へメールする",
     .reply = Command,
     .command = ChatCommand::MailAuthor},
    // 316
    {.phrases = u"公開予定日",
     .lead = Face::RandomReaction,
     .line = u"次のバージョンの公開予定日ですか？　それは・・・まだヒミツです（＾＾；"},
    // 317
    {.phrases = u"初心者ユーザー認定書|認定書",
     .lead = Face::RandomReaction,
     .line = u"なぞなぞや探検をいっぱい楽しんだ方は、もう初心者卒業ですね☆　認定書、"
             u"心の中でお渡ししておきます（笑）"},
    // 318
    {.phrases = u"パスワード",
     .lead = Face::Metenninaru,
     .line = u"パスワード・・・ですか？　そんな大事なもの、簡単には教えられませんよ～（＾＾；"},
};

} // namespace

// Returns a read-only view of the whole Groups array, which has static storage and so stays valid
// for the program's lifetime. Entries are read in array order, not by group number, and the
// numbers skip the ranges held by the room and its games. So the position in the span is not the
// row's number minus one past the first gap: group 1 is at index 0, group 176 at index 175, group
// 206 at index 176, and group 210 at index 177.
std::span<const PhraseGroup> phraseGroups() { return Groups; }

} // namespace chatbot
