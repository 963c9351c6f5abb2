#include "chatbot/ChatCommandLines.h"

namespace chatbot {
namespace {

using stage::VoicedLine;
using forms::Voice;

constexpr VoicedLine Memo[6] = {
    {u"あ、メモを見たいんですね　{name}？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"},
    {u"メモ帳ですね　ちょっと待って下さい・・・ごそごそ"},
    {u"はい、メモ帳ですね！　今お持ちします☆", Voice::Hai},
    {u"お待たせしました～　忘れないうちに書き留めておきましょうね", Voice::Omatase},
    {u"思いついた事は、すぐにメモするのが一番ですよ（＾＾"},
    {u"ごそごそ・・・あっ、これこれ！このメモですね！", Voice::Wakattawa},
};

constexpr VoicedLine Schedule[6] = {
    {u"うん、スケジュール帳ですね　ちょっと待って下さいね", Voice::Un},
    {u"はい、スケジュール帳を開きますね☆　予定はちゃんと書いてありますか？", Voice::Hai},
    {u"お待たせしました　今日の予定もしっかり確認しましょうね☆", Voice::Omatase},
    {u"お待たせしました～　スケジュール帳、持ってきましたよ（＾＾", Voice::Omatase},
    {u"えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。", Voice::Un},
    {u"ごそごそ・・・ありました！　大事な予定、忘れないで下さいね～"},
};

constexpr VoicedLine Launcher[6] = {
    {u"了解！べるもりねランチャーを発進します", Voice::Wakattawa},
    {u"はーい！ランチャーを起動します", Voice::Hai},
    {u"ちょっと待って下さいね・・・はい、どうぞ☆", Voice::Un},
    {u"分かったわ、起動・・・しました・・・", Voice::Wakattawa},
    {u"ランチャー起動ミュージック！あれ？無かったっけ？・・・"},
    {u"はい！　みるねちゃん特製ランチャー発進しました", Voice::Hai},
};

constexpr VoicedLine Manual[6] = {
    {u"べるもりね・みるねちゃんの説明書を表示します～", Voice::Hai},
    {u"分かりました・・・本ソフトの説明書を表示いたします♪", Voice::Wakattawa},
    {u"うん・・・ソフトの説明書を表示します～", Voice::Un},
    {u"分からない事が有りましたら、こちらをごらん下さいね", Voice::Omatase},
    {u"くすくす　ソフトの説明書を表示しますので一度見てくださいね☆", Voice::Aha},
    {u"じゃあ、ソフトの説明書を表示しますーー", Voice::Un},
};

constexpr VoicedLine Mail[6] = {
    {u"はい、作者さんへのメールですね　ご意見・ご感想、お待ちしてます☆", Voice::Hai},
    {u"分かりました～　メーラーを起動しますね", Voice::Wakattawa},
    {u"うん、作者さんにメールするんですね　バグの報告も大歓迎ですよ（＾＾；", Voice::Un},
    {u"はい、お待たせしました　作者のとるてさん宛にメールしますね", Voice::Omatase},
    {u"あはっ、作者さん、きっと喜びますよ～　お気軽にどうぞ☆", Voice::Aha},
    {u"うん・・・メールの準備ができました　何を書くんですか？", Voice::Un},
};

} // namespace

CommandLines memoLines() { return Memo; }
CommandLines scheduleLines() { return Schedule; }
CommandLines launcherLines() { return Launcher; }
CommandLines manualLines() { return Manual; }
CommandLines mailLines() { return Mail; }

} // namespace chatbot
