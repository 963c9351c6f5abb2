/*
 * Holds the chest-poke lines. Eight willing reactions each name a key of the willing rows, how the
 * line's sub is chosen and what the reaction costs her mood. The willing rows hold six lines per
 * key, except key 7, which has a single row. Six low-mood rows are keyed by a draw of 6, and a
 * line family describes both groups for the lines tool.
 */
#include "mascot/ChestPokeLines.h"

#include "forms/Voices.h"

namespace mascot {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;

namespace {

// One row a line, keyed by the first draw that takes the set; the sub is the line's own pick.
// clang-format off
const ReplyRow WillingRows[] = {
    // draw 0
    {0, 0, Face::Gaantosuru, u"きゃあ・・・", Voice::Kya},
    {0, 1, Face::Gaantosuru, u"わ　びっくりしたー", Voice::Gaan},
    {0, 2, Face::Gaantosuru, u"な・・何？{name}", Voice::Kya},
    {0, 3, Face::Gaantosuru, u"ふみゅっ", Voice::Gaan},
    {0, 4, Face::Gaantosuru, u"ひゃっ・・・！？", Voice::Kya},
    {0, 5, Face::Gaantosuru, u"きゃ？　やめて下さい　{name}", Voice::Kya},
    // draws 1 to 3
    {1, 0, Face::Kyattosuru, u"きゃーっ！きゃー", Voice::Kya},
    {1, 1, Face::Kyattosuru, u"えっちね！", Voice::Iyan},
    {1, 2, Face::Kyattosuru, u"いやっ！{name}", Voice::Iyan},
    {1, 3, Face::Kyattosuru, u"もう　おこりますよ！！", Voice::None},
    {1, 4, Face::Kyattosuru, u"こらこら！", Voice::None},
    {1, 5, Face::Kyattosuru, u"だめー{name}！", Voice::Dame},
    // draws 4 and 5
    {4, 0, Face::Kyattosurua, u"きゃーっ！", Voice::Kya},
    {4, 1, Face::Kyattosurua, u"えっちね！もう", Voice::None},
    {4, 2, Face::Kyattosurua, u"いやっ！{name}", Voice::Iyan},
    {4, 3, Face::Kyattosurua, u"やめてくださいってば・・・", Voice::None},
    {4, 4, Face::Kyattosurua, u"こらこら！", Voice::None},
    {4, 5, Face::Kyattosurua, u"だめー！{name}", Voice::Dame},
    // draw 6
    {6, 0, Face::Punpunsuru, u"もう・・・やめて・・下さい・・・", Voice::Mou},
    {6, 1, Face::Punpunsuru, u"どうしてそういうことするんですか？", Voice::None},
    {6, 2, Face::Punpunsuru, u"やめて・・・もらえませんか{name}", Voice::None},
    {6, 3, Face::Punpunsuru, u"・・・そんなことしないで・・・", Voice::None},
    {6, 4, Face::Punpunsuru, u"もう　そんなことしないで・・・", Voice::Sirimasen},
    {6, 5, Face::Punpunsuru, u"もう・・・やめて下さい　{name}", Voice::Mou},
    // draw 7
    {7, 0, Face::Uruurusuru, u"やめて・・・もらえませんか{name}", Voice::None},
};
// clang-format on

} // namespace

// Indexed by the second draw of 8. Draws 1 to 3 share key 1 and draws 4 and 5 share key 4, so
// those take their line from the first draw, while keys 0 and 6 draw again. Key 7 has only sub 0,
// which is what Only returns.
const std::array<PokeReaction, 8>& willingPokeReactions() {
    using P = PokeLinePick;
    using F = PokeMoodFall;
    static const std::array<PokeReaction, 8> rows{{
        {0, P::OwnDraw, F::Step},
        {1, P::First, F::Step},
        {1, P::First, F::Step},
        {1, P::First, F::Step},
        {4, P::First, F::Step},
        {4, P::First, F::Step},
        {6, P::OwnDraw, F::Pout},
        {7, P::Only, F::None},
    }};
    return rows;
}

// A span over a static table, so it stays valid for the life of the program.
std::span<const ReplyRow> willingPokeRows() { return WillingRows; }

std::span<const ReplyRow> angryPokeRows() {
    // Keys 0 to 5 match a draw of 6, with one row each, so every sub is -1.
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Punpunsuru, u"・・・・・・・・・・{name}", Voice::Mou},
        {1, -1, Face::Punpunsuru, u"もう、私怒りましたよ・・・・・・・・・・{name}", Voice::Mou},
        {2, -1, Face::Punpunsuru, u"もうやめて・・・{name}", Voice::Sirimasen},
        {3, -1, Face::Ureiwo, u"エッチ！", Voice::None},
        {4, -1, Face::Metenninaru, u"わ　変態・・・", Voice::None},
        {5, -1, Face::Metenninaru, u"すけべ！", Voice::None},
    }};
    return rows;
}

stage::LineFamily chestPokeFamily() {
    // The willing group is described as two draws, 6 then 8, in the order willing() makes them;
    // the low-mood group is described as a single draw of 6.
    return {QStringLiteral("a poke at her chest"),
            {stage::lineGroup(QStringLiteral("in a willing mood"), {.pick = stage::Pick::TwoDraws, .n = 6, .m = 8},
                              willingPokeRows(),
                              QStringLiteral("the second draw names the rows: 0; 1 to 3 the rows of 1; 4 and 5 those of 4; 6; 7. "
                                             "The line by the first draw (1 to 5), a draw of its own (0, 6) or the only one (7)")),
             stage::lineGroup(QStringLiteral("in a low mood"), stage::drawOf(6), angryPokeRows())}};
}

} // namespace mascot
