#include "dialogue/main/ExitLines.h"

#include "forms/Voices.h"

namespace dialogue {
namespace {

using forms::Voice;

// One draw's two lines.
struct LinePair {
    VoicedLine set[2];
};

// The rows of six pairs: key the first draw, sub the second, the face by the set.
constexpr std::array<ReplyRow, 12> pairRows(const std::array<LinePair, 6>& pairs, Face face0, Face face1, qint16 kind,
                                            qint16 story = Unchanged) {
    std::array<ReplyRow, 12> rows{};
    for (size_t i = 0; i < pairs.size(); ++i)
        for (int s = 0; s < 2; ++s) {
            const VoicedLine& l = pairs[i].set[s];
            rows[i * 2 + static_cast<size_t>(s)] = {.key = static_cast<int>(i),
                                                    .sub = s,
                                                    .face = s == 0 ? face0 : face1,
                                                    .line = l.text,
                                                    .voice = l.voice,
                                                    .kind = kind,
                                                    .story = story};
        }
    return rows;
}

// clang-format off
constexpr std::array<LinePair, 6> Goodbye{{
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

constexpr std::array<LinePair, 6> Stay{{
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

constexpr std::array<const char16_t*, 6> BedtimeReading{
    u"あ、もうこんな時間ですね・・・ ",
    u"・・・そういえば、もう寝なきゃあいけないんだったわ",
    u"あ　そういえば、もう寝る時間だわ・・・{name} ",
    u"さーーーーてと・・・そろそろ、ソフトを終了しなきゃあ・・・",
    u"あ　すいません　そろそろソフトを終了します！",
    u"あ、もうそろそろソフトを終了しますけど・・・いいですか？{name}",
};

constexpr std::array<LinePair, 6> Bedtime{{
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

constexpr std::array<ReplyRow, 6> readingRows() {
    std::array<ReplyRow, 6> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {.key = static_cast<int>(i), .line = BedtimeReading[i], .kind = kind::Talk21};
    return rows;
}

} // namespace

const std::array<ReplyRow, 12> GoodbyeRows = pairRows(Goodbye, Face::Nikottosuru, Face::Uruurusuru, kind::mSyuuryou);
const std::array<ReplyRow, 12> StayRows = pairRows(Stay, Face::Nikottosuru, Face::Syaberi1, kind::mOhanasi, 10);
const std::array<ReplyRow, 6> BedtimeReadingRows = readingRows();
const std::array<ReplyRow, 12> BedtimeRows = pairRows(Bedtime, Face::Nikottosuru, Face::Nikottosuru2, kind::Talk21);

LineFamily goodNightFamily() {
    return {QStringLiteral("the automatic exit's good night"),
            {lineGroup(QStringLiteral("while she reads"), drawOf(6), BedtimeReadingRows),
             lineGroup(QStringLiteral("otherwise"), {.pick = Pick::TwoDraws, .n = 6, .m = 2}, BedtimeRows,
                       QStringLiteral("set 0 unlogged"))}};
}

} // namespace dialogue
