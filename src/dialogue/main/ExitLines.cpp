/*
 * Builds the constant row tables for her lines at the end of the program, and the good-night
 * family for the lines tool. pairRows flattens six LinePairs into twelve rows. It puts pair i's
 * set s at index i*2+s, with key i, sub s, the face chosen by s, and one kind and one story for
 * every row. readingRows turns the six plain bedtime lines into rows keyed 0..5. SayounaraTalk in
 * Farewells.cpp reads BedtimeRows at the same i*2+s, so the two must keep this layout together.
 */
#include "dialogue/main/ExitLines.h"

#include "forms/Voices.h"

namespace dialogue {
namespace {

using forms::Voice;

// One draw's two lines with their voices.
struct LinePair {
    // set[0] becomes sub 0 and set[1] becomes sub 1; pairRows reads only each entry's line and
    // voice, so any face, kind or story written here is ignored.
    ReplyRow set[2];
};

// The rows of six pairs: key the first draw, sub the second, the face by the set.
constexpr std::array<ReplyRow, 12> pairRows(const std::array<LinePair, 6>& pairs, Face face0, Face face1, qint16 kind,
                                            qint16 story = Unchanged) {
    std::array<ReplyRow, 12> rows{};
    for (size_t i = 0; i < pairs.size(); ++i)
        for (int s = 0; s < 2; ++s) {
            const ReplyRow& l = pairs[i].set[s];
            // Example: pair 3, set 1 lands at index 7 as key 3, sub 1 with face1. The two loops
            // fill all 6×2 = 12 slots, so no value-initialized row from rows{} is left over.
            rows[i * 2 + static_cast<size_t>(s)] = {.key = static_cast<int>(i),
                                                    .sub = s,
                                                    .face = s == 0 ? face0 : face1,
                                                    .line = l.line,
                                                    .voice = l.voice,
                                                    .kind = kind,
                                                    .story = story};
        }
    return rows;
}

// clang-format off
constexpr std::array<LinePair, 6> Goodbye{{
    {{{.line = u"あっ？もう　さよならですね", .voice = Voice::Sayounara},
      {.line = u"そうですか？もう　さよならですか・・・", .voice = Voice::Sayounara}}},
    {{{.line = u"あ・・　また今度ですね{name}", .voice = Voice::Otukare},
      {.line = u"・・・・・ぐっすん・・お休みなさい", .voice = Voice::Oyasumi}}},
    {{{.line = u"さよーならーーーっ", .voice = Voice::Sayounara},
      {.line = u"うるうる・・・うるうる・・・", .voice = Voice::Sayounara}}},
    {{{.line = u"それじゃあ・・・おつかれ様でした", .voice = Voice::Otukare},
      {.line = u"それじゃあ・・・またですね", .voice = Voice::Hai}}},
    {{{.line = u"分かりました　終了して下さいませ", .voice = Voice::Un},
      {.line = u"分かりました　終了して下さいませ", .voice = Voice::Un}}},
    {{{.line = u"はい・・・・・・さようなら", .voice = Voice::Sayounara},
      {.line = u"・・・・・・さようならっ！", .voice = Voice::Sayounara}}},
}};

// The first four pairs give no voice, so their rows keep ReplyRow's voice default.
constexpr std::array<LinePair, 6> Stay{{
    {{{.line = u"あら　そうですか　何かあったら言って下さいね"},
      {.line = u"あらら？　終了するんじゃなかったんですか？"}}},
    {{{.line = u"うふふ　気が変わったんですね{name}"},
      {.line = u"気が変わったんですね{name}そうこなくっちゃ！"}}},
    {{{.line = u"あれ？終了しないんですか？"},
      {.line = u"あ・・・終了しないんですか？"}}},
    {{{.line = u"はーーーい　じゃあ終了しません"},
      {.line = u"はーーーい　じゃあ終了しませんからね！！"}}},
    {{{.line = u"じゃあ　もう少し一緒にいましょ！", .voice = Voice::Hai},
      {.line = u"じゃあ　もう少し一緒にいましょ！　まだまだこれからです", .voice = Voice::Hai}}},
    {{{.line = u"くすっ　さっき終了するって言ってたのに", .voice = Voice::Kusukusu},
      {.line = u"ＯＫ！ＯＫ！　まだまだ、やる事はいっぱいあるものね！", .voice = Voice::Kusukusu}}},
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
    {{{.line = u"それじゃあ、そろそろソフトを終了しますよー！", .voice = Voice::Otukare},
      {.line = u"そろそろソフトを終了します　お先に寝ちゃいますよー！！後はよろしくっ！！", .voice = Voice::Oyasumi}}},
    {{{.line = u"では、ソフトの終了作業に入ります　また今度ですね{name}", .voice = Voice::Oyasumi},
      {.line = u"ソフトの終了時間が来ました　お休みなさい・・・また明日もがんばろーー！！", .voice = Voice::Oyasumi}}},
    {{{.line = u"さよーならーーーっ！　もう寝ます（＾＾　Ｇｏｏｄ　Ｎｉｇｈｔ！", .voice = Voice::Sayounara},
      {.line = u"それじゃあ、ソフトを終了します　いい夢が見られますように・・・！{name}", .voice = Voice::Otukare}}},
    {{{.line = u"それじゃあ・・・おつかれ様でした　もうすぐソフトを終了します", .voice = Voice::Otukare},
      {.line = u"あ、そろそろソフトを終了します　それじゃあ・・・またですね　{name}", .voice = Voice::Oyasumi}}},
    {{{.line = u"じゃあ、もうすぐソフトを終了しますよー　いいですか？・・・{name}", .voice = Voice::Oyasumi},
      {.line = u"おやすみなさーーい　今日も無事にソフト終了の時間が来ました", .voice = Voice::Oyasumi}}},
    {{{.line = u"明日の準備は出来ていますか？{name}", .voice = Voice::Oyasumi},
      {.line = u"・・・・・・お疲れ様でした　あんまり無理しないでね・・・{name}", .voice = Voice::Otukare}}},
}};
// clang-format on

constexpr std::array<ReplyRow, 6> readingRows() {
    std::array<ReplyRow, 6> rows{};
    // Each reading row sets only key, line and kind, and leaves face, voice and story at their
    // defaults.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {.key = static_cast<int>(i), .line = BedtimeReading[i], .kind = kind::Talk21};
    return rows;
}

} // namespace

const std::array<ReplyRow, 12> GoodbyeRows = pairRows(Goodbye, Face::Nikottosuru, Face::Uruurusuru, kind::mSyuuryou);
// Only StayRows passes a story (10); the other pair tables keep the Unchanged default.
const std::array<ReplyRow, 12> StayRows = pairRows(Stay, Face::Nikottosuru, Face::Syaberi1, kind::mOhanasi, 10);
const std::array<ReplyRow, 6> BedtimeReadingRows = readingRows();
const std::array<ReplyRow, 12> BedtimeRows = pairRows(Bedtime, Face::Nikottosuru, Face::Nikottosuru2, kind::Talk21);

// The note "set 0 unlogged" only describes the logging; SayounaraTalk does it by passing
// Logged::nothing() when s == 0. The group selectors here mirror that function's draw of 6 while
// reading and its two draws, 6 then 2, otherwise.
LineFamily goodNightFamily() {
    return {QStringLiteral("the automatic exit's good night"),
            {lineGroup(QStringLiteral("while she reads"), drawOf(6), BedtimeReadingRows),
             lineGroup(QStringLiteral("otherwise"), {.pick = Pick::TwoDraws, .n = 6, .m = 2}, BedtimeRows,
                       QStringLiteral("set 0 unlogged"))}};
}

} // namespace dialogue
