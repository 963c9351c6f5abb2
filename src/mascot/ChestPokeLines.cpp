#include "mascot/ChestPokeLines.h"

#include "forms/Voices.h"

namespace mascot {

using forms::Voice;
namespace {

// One line a row, as she says them.
// clang-format off
const stage::VoicedLine Startled[] = {
    {u"きゃーっ！きゃー", Voice::Kya},
    {u"えっちね！", Voice::Iyan},
    {u"いやっ！{name}", Voice::Iyan},
    {u"もう　おこりますよ！！"},
    {u"こらこら！"},
    {u"だめー{name}！", Voice::Dame},
};

const stage::VoicedLine StartledAgain[] = {
    {u"きゃーっ！", Voice::Kya},
    {u"えっちね！もう"},
    {u"いやっ！{name}", Voice::Iyan},
    {u"やめてくださいってば・・・"},
    {u"こらこら！"},
    {u"だめー！{name}", Voice::Dame},
};

const stage::VoicedLine Shocked[] = {
    {u"きゃあ・・・", Voice::Kya},
    {u"わ　びっくりしたー", Voice::Gaan},
    {u"な・・何？{name}", Voice::Kya},
    {u"ふみゅっ", Voice::Gaan},
    {u"ひゃっ・・・！？", Voice::Kya},
    {u"きゃ？　やめて下さい　{name}", Voice::Kya},
};

const stage::VoicedLine Pouting[] = {
    {u"もう・・・やめて・・下さい・・・", Voice::Mou},
    {u"どうしてそういうことするんですか？"},
    {u"やめて・・・もらえませんか{name}"},
    {u"・・・そんなことしないで・・・"},
    {u"もう　そんなことしないで・・・", Voice::Sirimasen},
    {u"もう・・・やめて下さい　{name}", Voice::Mou},
};

const stage::VoicedLine Plea[] = {{u"やめて・・・もらえませんか{name}"}};
// clang-format on

} // namespace

const std::array<PokeReaction, 8>& willingPokeReactions() {
    using P = PokeLinePick;
    using F = PokeMoodFall;
    static const std::array<PokeReaction, 8> rows{{
        {stage::Face::Gaantosuru, Shocked, P::OwnDraw, F::Step},
        {stage::Face::Kyattosuru, Startled, P::First, F::Step},
        {stage::Face::Kyattosuru, Startled, P::First, F::Step},
        {stage::Face::Kyattosuru, Startled, P::First, F::Step},
        {stage::Face::Kyattosurua, StartledAgain, P::First, F::Step},
        {stage::Face::Kyattosurua, StartledAgain, P::First, F::Step},
        {stage::Face::Punpunsuru, Pouting, P::OwnDraw, F::Pout},
        {stage::Face::Uruurusuru, Plea, P::Only, F::None, true},
    }};
    return rows;
}

const std::array<AngryPoke, 6>& angryPokeLines() {
    static const std::array<AngryPoke, 6> rows{{
        {stage::Face::Punpunsuru, {u"・・・・・・・・・・{name}", Voice::Mou}},
        {stage::Face::Punpunsuru, {u"もう、私怒りましたよ・・・・・・・・・・{name}", Voice::Mou}},
        {stage::Face::Punpunsuru, {u"もうやめて・・・{name}", Voice::Sirimasen}},
        {stage::Face::Ureiwo, {u"エッチ！"}},
        {stage::Face::Metenninaru, {u"わ　変態・・・"}},
        {stage::Face::Metenninaru, {u"すけべ！"}},
    }};
    return rows;
}

} // namespace mascot
