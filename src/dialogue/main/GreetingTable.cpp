/*
 * Builds the start-up greeting table: four bands of hours, each with a first hour, a last hour and
 * sixteen lines. Together the bands cover every hour from 0 to 23 exactly once (0-3, 4-11, 12-18,
 * 19-23), but they are stored morning first, so the late-night band sits last. The table is a
 * function-local static, built on the first call and shared by every later caller. Nothing here
 * picks a band or a line. A reader matches the hour against each band's first and last hour: hour
 * 15 lies in 12-18, the second entry, and hour 2 lies in 0-3, the fourth.
 */
#include "dialogue/main/GreetingTable.h"

namespace dialogue {

// The lines Mirune greets the user with at start-up, one drawn at random from the band of the
// current hour. In every band the same indices carry the user's name (0-3, 7-9, 11, 12) and the
// rest are fixed, so that the chance of hearing her own name does not depend on the time of day.
// The full-width spaces and punctuation are part of the text: the balloon shows them as they are.
const std::array<GreetingBand, 4>& greetingBands() {
    // Each entry reads as three parts: the text before the name, whether the name goes in, and the
    // text after it. An entry with the flag off keeps its whole line in the first text and leaves
    // the last one empty. An entry whose first text is empty opens with the name. Nine of the
    // sixteen entries in each band carry the name, so adding, dropping or moving a named line in
    // one band has to be mirrored in the other three to keep that share equal.
    static const std::array<GreetingBand, 4> bands{{
        // Morning: "おはよう".
        {4,
         11,
         {{
             /*  0 */ {QStringLiteral("おはようございまーす　　"), true,
                       QStringLiteral("　今日はどんな日になるのかしら？")},
             /*  1 */
             {QStringLiteral("おはようございます　"), true, QStringLiteral("　今日もいいお天気だといいですね")},
             /*  2 */ {QString(), true, QStringLiteral("？　朝だ朝だよっ！！朝ですねーー")},
             /*  3 */
             {QStringLiteral("あ、"), true, QStringLiteral("　おはよーございますっ　今日も一日がんばりましょうね！")},
             /*  4 */
             {QStringLiteral("べるもりね・みるねちゃんver１.１よろしくね！（朝から宣伝モード）"), false, QString()},
             /*  5 */
             {QStringLiteral("ふあぁ・・・あ、おはようございます（＾＾；；　まだちょっと眠いかも"), false, QString()},
             /*  6 */ {QStringLiteral("朝の空気っておいしいですよね　窓、開けてみません？"), false, QString()},
             /*  7 */
             {QStringLiteral("いってらっしゃいの前に　"), true,
              QStringLiteral("　学校やお仕事、遅れないように気をつけてくださいね")},
             /*  8 */
             {QString(), true, QStringLiteral("　おはようございます！　ちゃんと顔洗いました？（お母さんモード）")},
             /*  9 */ {QStringLiteral("今朝の"), true, QStringLiteral("　なんだかいい顔してますね（＾＾")},
             /* 10 */
             {QStringLiteral("朝はやっぱりトーストと牛乳ですよね　・・・え、ごはん派ですか？"), false, QString()},
             /* 11 */
             {QStringLiteral("ねえねえ　"), true, QStringLiteral("　今日の天気予報、チェックしました？傘はいるかな？")},
             /* 12 */ {QString(), true, QStringLiteral("、おはようございまーす　今朝も秘書みるねがお出迎えです（笑）")},
             /* 13 */
             {QStringLiteral("早起きは三文の得って言いますけど、三文っていくらなんでしょうね？"), false, QString()},
             /* 14 */
             {QStringLiteral("朝一番のごあいさつは、やっぱりこのみるねにお任せですよ！（秘書モード）"), false,
              QString()},
             /* 15 */ {QStringLiteral("今日はちゃーーんと朝御飯食べました？"), false, QString()},
         }}},
        // Daytime: "こんにちは".
        {12,
         18,
         {{
             /*  0 */ {QStringLiteral("今日もよろしくね　"), true, QStringLiteral("　今日は何かいいことありました？")},
             /*  1 */ {QStringLiteral("こんにちは　"), true, QStringLiteral("　お昼ごはんはもう食べました？")},
             /*  2 */ {QString(), true, QStringLiteral("、こんにちはーー　午後もはりきっていきましょうね！")},
             /*  3 */
             {QStringLiteral("あっ、"), true,
              QStringLiteral("　いらっしゃいませー　お茶でもいれましょうか？（給湯室モード）")},
             /*  4 */
             {QStringLiteral("午後ってなんだか眠くなっちゃいますよね・・・ふあぁ（＾＾；；"), false, QString()},
             /*  5 */
             {QStringLiteral("今日バグが発生する確率は０．２３％です　・・・ってもちろん冗談ですってば（＾＾；；"),
              false, QString()},
             /*  6 */
             {QStringLiteral("おやつタイムです！　・・・って、わたしは食べられないんですけどね（笑）"), false,
              QString()},
             /*  7 */ {QStringLiteral("おつかれさまです　"), true, QStringLiteral("　ちょっと一息いれませんか？")},
             /*  8 */ {QString(), true, QStringLiteral("　こんにちは！　お仕事や勉強、はかどってます？")},
             /*  9 */ {QStringLiteral("わーい、"), true, QStringLiteral("　来てくれたんですね！こんにちはっ")},
             /* 10 */
             {QStringLiteral("べるもりね・みるねちゃんver１.１、午後もしっかり働きます！（宣伝モード）"), false,
              QString()},
             /* 11 */ {QStringLiteral("ねえねえ　"), true, QStringLiteral("　お昼のあと、眠くなってませんか？（＾＾")},
             /* 12 */ {QStringLiteral("こんにちは　"), true, QStringLiteral("　どーぞゆっくりしていってくださいね")},
             /* 13 */ {QStringLiteral("外はいいお天気ですか？　お散歩なんかもいいかもしれませんね"), false, QString()},
             /* 14 */ {QStringLiteral("３時のおやつはなんにします？　わたしはプリンがいいなーー"), false, QString()},
             /* 15 */
             {QStringLiteral("こんにちはっ！　今日も秘書のみるねがしっかりお手伝いしますね"), false, QString()},
         }}},
        // Evening: "こんばんは" or "おかえりなさい".
        {19,
         23,
         {{
             /*  0 */ {QStringLiteral("こんばんは！　"), true,
                       QStringLiteral("　今日はどんなことがありました、聞きたいな")},
             /*  1 */ {QStringLiteral("お帰りなさい　"), true, QStringLiteral("　今日もお疲れ様でした")},
             /*  2 */
             {QString(), true, QStringLiteral("こんばんは！また会えましたね　ささ、くつろいで下さいね（接待モード）")},
             /*  3 */ {QStringLiteral("こんばんは　"), true, QStringLiteral("　晩ごはんはもう食べましたか？")},
             /*  4 */
             {QStringLiteral("今夜は面白いテレビ、ありましたっけ？　ドラマの続きが気になります"), false, QString()},
             /*  5 */
             {QStringLiteral("べるもりね・みるねちゃんver１.１、夜もがんばって営業中です！（宣伝モード）"), false,
              QString()},
             /*  6 */
             {QStringLiteral("夜はゲームの時間ですよね！　・・・って、ほどほどにしてくださいね（＾＾；；"), false,
              QString()},
             /*  7 */
             {QStringLiteral("おかえりなさーい　"), true,
              QStringLiteral("　お風呂にします？ごはんにします？（お出迎えモード）")},
             /*  8 */ {QString(), true, QStringLiteral("　こんばんは！　今日一日、楽しかったですか？")},
             /*  9 */ {QStringLiteral("待ってましたよ　"), true, QStringLiteral("　こんばんは（＾＾")},
             /* 10 */
             {QStringLiteral("星がきれいに見える季節ですね　・・・え、曇ってます？（＾＾；；"), false, QString()},
             /* 11 */ {QStringLiteral("こんばんはっ　"), true, QStringLiteral("　明日の準備はもう済みました？")},
             /* 12 */
             {QStringLiteral("今日も一日おつかれさまでした　"), true, QStringLiteral("　ゆっくり休んでくださいね")},
             /* 13 */
             {QStringLiteral("夜のニュース、見ました？　みるねはいつも天気予報だけチェックしてます（笑）"), false,
              QString()},
             /* 14 */
             {QStringLiteral("晩ごはんのあとのデザートって、なんであんなにおいしいんでしょうね"), false, QString()},
             /* 15 */
             {QStringLiteral("あわただしい１日が過ぎ、やっとホッとできる時間がやってきましたね"), false, QString()},
         }}},
        // Late night: "おつかれさま".
        {0,
         3,
         {{
             /*  0 */ {QStringLiteral("夜遅くまで大変ですね　"), true,
                       QStringLiteral("　無理しちゃ体に良くないですよ")},
             /*  1 */
             {QStringLiteral("おつかれさまです　"), true, QStringLiteral("　こんな時間までがんばってるんですね")},
             /*  2 */ {QString(), true, QStringLiteral("　まだ起きてたんですか？　夜ふかしさんですねーー")},
             /*  3 */
             {QStringLiteral("おつかれさまでーす　"), true, QStringLiteral("　あったかい飲み物でもいかがですか？")},
             /*  4 */
             {QStringLiteral("ふあぁ・・・もうこんな時間ですよぉ　みるねもちょっと眠いです（＾＾；；"), false,
              QString()},
             /*  5 */ {QStringLiteral("深夜のテレビって、なんだかついつい見ちゃいますよね"), false, QString()},
             /*  6 */
             {QStringLiteral("べるもりね・みるねちゃんver１.１は２４時間営業です！（深夜営業モード）"), false,
              QString()},
             /*  7 */ {QString(), true, QStringLiteral("、おつかれさまです　明日はお休みなんですか？")},
             /*  8 */ {QStringLiteral("こんな夜中に・・・"), true, QStringLiteral("　もしかして眠れないんですか？")},
             /*  9 */
             {QStringLiteral("しーーっ、静かにですよ　"), true,
              QStringLiteral("　みんな寝てますからね（ひそひそモード）")},
             /* 10 */
             {QStringLiteral("だーーれーーもーーーー知らない、とるてのネタ切れーーー（しょっちゅうあります）"), false,
              QString()},
             /* 11 */
             {QStringLiteral("目、疲れてませんか？　"), true,
              QStringLiteral("　たまには遠くを見て休ませてあげてくださいね")},
             /* 12 */ {QString(), true, QStringLiteral("　もうすぐ朝になっちゃいますよ？　ちゃんと寝てくださいね")},
             /* 13 */
             {QStringLiteral("こっそり食べるお夜食は、おいしいけどちょっと危険ですよね（笑）"), false, QString()},
             /* 14 */ {QStringLiteral("こんな時間までゲームですか？　・・・あと１回だけ、ですよ？"), false, QString()},
             /* 15 */
             {QStringLiteral("あわただしい１日が過ぎ、やっと眠れる時間がやってきましたね　お疲れ様です"), false,
              QString()},
         }}},
    }};
    // The reference stays valid for the life of the program because the array is a static local,
    // and C++ runs its initialisation only once even if two threads call at the same moment.
    // Callers may keep the reference instead of calling again, and none can change the table,
    // since it is const. The index a caller sees follows the order here: index 0 is morning (4-11)
    // and index 3 is late night (0-3).
    return bands;
}

} // namespace dialogue
