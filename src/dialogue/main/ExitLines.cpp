#include "dialogue/main/ExitLines.h"

#include "forms/VelmorineForm.h"

namespace dialogue {

using V = forms::VelmorineForm;

// clang-format off
const std::array<LinePair, 6> GoodbyeLines{{
    {{{u"あっ？もう　さよならですね", &V::KoeSayounara},
      {u"そうですか？もう　さよならですか・・・", &V::KoeSayounara}}},
    {{{u"あ・・　また今度ですね{name}", &V::KoeOtukare},
      {u"・・・・・ぐっすん・・お休みなさい", &V::KoeOyasumi}}},
    {{{u"さよーならーーーっ", &V::KoeSayounara},
      {u"うるうる・・・うるうる・・・", &V::KoeSayounara}}},
    {{{u"それじゃあ・・・おつかれ様でした", &V::KoeOtukare},
      {u"それじゃあ・・・またですね", &V::KoeHai}}},
    {{{u"分かりました　終了して下さいませ", &V::KoeUn},
      {u"分かりました　終了して下さいませ", &V::KoeUn}}},
    {{{u"はい・・・・・・さようなら", &V::KoeSayounara},
      {u"・・・・・・さようならっ！", &V::KoeSayounara}}},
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
    {{{u"じゃあ　もう少し一緒にいましょ！", &V::KoeHai},
      {u"じゃあ　もう少し一緒にいましょ！　まだまだこれからです", &V::KoeHai}}},
    {{{u"くすっ　さっき終了するって言ってたのに", &V::KoeKusukusu},
      {u"ＯＫ！ＯＫ！　まだまだ、やる事はいっぱいあるものね！", &V::KoeKusukusu}}},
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
    {{{u"それじゃあ、そろそろソフトを終了しますよー！", &V::KoeOtukare},
      {u"そろそろソフトを終了します　お先に寝ちゃいますよー！！後はよろしくっ！！", &V::KoeOyasumi}}},
    {{{u"では、ソフトの終了作業に入ります　また今度ですね{name}", &V::KoeOyasumi},
      {u"ソフトの終了時間が来ました　お休みなさい・・・また明日もがんばろーー！！", &V::KoeOyasumi}}},
    {{{u"さよーならーーーっ！　もう寝ます（＾＾　Ｇｏｏｄ　Ｎｉｇｈｔ！", &V::KoeSayounara},
      {u"それじゃあ、ソフトを終了します　いい夢が見られますように・・・！{name}", &V::KoeOtukare}}},
    {{{u"それじゃあ・・・おつかれ様でした　もうすぐソフトを終了します", &V::KoeOtukare},
      {u"あ、そろそろソフトを終了します　それじゃあ・・・またですね　{name}", &V::KoeOyasumi}}},
    {{{u"じゃあ、もうすぐソフトを終了しますよー　いいですか？・・・{name}", &V::KoeOyasumi},
      {u"おやすみなさーーい　今日も無事にソフト終了の時間が来ました", &V::KoeOyasumi}}},
    {{{u"明日の準備は出来ていますか？{name}", &V::KoeOyasumi},
      {u"・・・・・・お疲れ様でした　あんまり無理しないでね・・・{name}", &V::KoeOtukare}}},
}};
// clang-format on

} // namespace dialogue
