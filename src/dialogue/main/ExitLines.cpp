#include "dialogue/main/ExitLines.h"

#include "forms/VelmorineForm.h"
#include "forms/Voices.h"

namespace dialogue {

using forms::Voice;

// clang-format off
const std::array<LinePair, 6> GoodbyeLines{{
    {{{u"あっ？もう　さよならですね", Voice::Sayounara},
      {u"そうですか？もう　さよならですか・・・", Voice::Sayounara}}},
    {{{u"あ・・　また今度ですね{name}", Voice::Otukare},
      {u"・・・・・ぐっすん・・お休みなさい", Voice::Oyasumi}}},
    {{{u"さよーならーーーっ", Voice::Sayounara},
      {u"うるうる・・・うるうる・・・", Voice::Sayounara}}},
    {{{u"それじゃあ・・・おつかれ様でした", Voice::Otukare},
      {u"それじゃあ・・・またですね", Voice::Hai}}},
    {{{u"分かりました　終了して下さいませ", Voice::Un},
      {u"分かりました　終了して下さいませ", Voice::Un}}},
    {{{u"はい・・・・・・さようなら", Voice::Sayounara},
      {u"・・・・・・さようならっ！", Voice::Sayounara}}},
}};

const std::array<LinePair, 6> StayLines{{
    {{{u"あら　そうですか　何かあったら言って下さいね"},
      {u"あらら？　終了するんじゃなかったんですか？"}}},
    {{{u"うふふ　気が変わったんですね{name}"},
      {u"気が変わったんですね{name}そうこなくっちゃ！"}}},
    {{{u"あれ？終了しないんですか？"},
      {u"あ・・・終了しないんですか？"}}},
    {{{u"はーーーい　じゃあ終了しません"},
      {u"はーーーい　じゃあ終了しませんからね！！"}}},
    {{{u"じゃあ　もう少し一緒にいましょ！", Voice::Hai},
      {u"じゃあ　もう少し一緒にいましょ！　まだまだこれからです", Voice::Hai}}},
    {{{u"くすっ　さっき終了するって言ってたのに", Voice::Kusukusu},
      {u"ＯＫ！ＯＫ！　まだまだ、やる事はいっぱいあるものね！", Voice::Kusukusu}}},
}};

const std::array<const char16_t*, 6> BedtimeReadingLines{
    u"あ、もうこんな時間ですね・・・ ",
    u"・・・そういえば、もう寝なきゃあいけないんだったわ",
    u"あ　そういえば、もう寝る時間だわ・・・{name} ",
    u"さーーーーてと・・・そろそろ、ソフトを終了しなきゃあ・・・",
    u"あ　すいません　そろそろソフトを終了します！",
    u"あ、もうそろそろソフトを終了しますけど・・・いいですか？{name}",
};

const std::array<LinePair, 6> BedtimeLines{{
    {{{u"それじゃあ、そろそろソフトを終了しますよー！", Voice::Otukare},
      {u"そろそろソフトを終了します　お先に寝ちゃいますよー！！後はよろしくっ！！", Voice::Oyasumi}}},
    {{{u"では、ソフトの終了作業に入ります　また今度ですね{name}", Voice::Oyasumi},
      {u"ソフトの終了時間が来ました　お休みなさい・・・また明日もがんばろーー！！", Voice::Oyasumi}}},
    {{{u"さよーならーーーっ！　もう寝ます（＾＾　Ｇｏｏｄ　Ｎｉｇｈｔ！", Voice::Sayounara},
      {u"それじゃあ、ソフトを終了します　いい夢が見られますように・・・！{name}", Voice::Otukare}}},
    {{{u"それじゃあ・・・おつかれ様でした　もうすぐソフトを終了します", Voice::Otukare},
      {u"あ、そろそろソフトを終了します　それじゃあ・・・またですね　{name}", Voice::Oyasumi}}},
    {{{u"じゃあ、もうすぐソフトを終了しますよー　いいですか？・・・{name}", Voice::Oyasumi},
      {u"おやすみなさーーい　今日も無事にソフト終了の時間が来ました", Voice::Oyasumi}}},
    {{{u"明日の準備は出来ていますか？{name}", Voice::Oyasumi},
      {u"・・・・・・お疲れ様でした　あんまり無理しないでね・・・{name}", Voice::Otukare}}},
}};
// clang-format on

} // namespace dialogue
