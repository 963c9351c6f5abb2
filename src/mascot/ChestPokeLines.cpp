#include "mascot/ChestPokeLines.h"

#include "forms/VelmorineForm.h"
#include "mascot/Actions.h"

namespace mascot {
namespace {

using V = forms::VelmorineForm;

// One line a row, as she says them.
// clang-format off
const dialogue::VoicedLine Startled[] = {
    {u"きゃーっ！きゃー", &V::KoeKya},
    {u"えっちね！", &V::KoeIyan},
    {u"いやっ！{name}", &V::KoeIyan},
    {u"もう　おこりますよ！！"},
    {u"こらこら！"},
    {u"だめー{name}！", &V::KoeDame},
};

const dialogue::VoicedLine StartledAgain[] = {
    {u"きゃーっ！", &V::KoeKya},
    {u"えっちね！もう"},
    {u"いやっ！{name}", &V::KoeIyan},
    {u"やめてくださいってば・・・"},
    {u"こらこら！"},
    {u"だめー！{name}", &V::KoeDame},
};

const dialogue::VoicedLine Shocked[] = {
    {u"きゃあ・・・", &V::KoeKya},
    {u"わ　びっくりしたー", &V::KoeGaan},
    {u"な・・何？{name}", &V::KoeKya},
    {u"ふみゅっ", &V::KoeGaan},
    {u"ひゃっ・・・！？", &V::KoeKya},
    {u"きゃ？　やめて下さい　{name}", &V::KoeKya},
};

const dialogue::VoicedLine Pouting[] = {
    {u"もう・・・やめて・・下さい・・・", &V::KoeMou},
    {u"どうしてそういうことするんですか？"},
    {u"やめて・・・もらえませんか{name}"},
    {u"・・・そんなことしないで・・・"},
    {u"もう　そんなことしないで・・・", &V::KoeSirimasen},
    {u"もう・・・やめて下さい　{name}", &V::KoeMou},
};

const dialogue::VoicedLine Plea[] = {{u"やめて・・・もらえませんか{name}"}};
// clang-format on

} // namespace

const std::array<PokeReaction, 8>& willingPokeReactions() {
    using P = PokeLinePick;
    using F = PokeMoodFall;
    static const std::array<PokeReaction, 8> rows{{
        {mascot::StartGaantosuru, Shocked, P::OwnDraw, F::Step},
        {mascot::StartKyattosuru, Startled, P::First, F::Step},
        {mascot::StartKyattosuru, Startled, P::First, F::Step},
        {mascot::StartKyattosuru, Startled, P::First, F::Step},
        {mascot::StartKyattosurua, StartledAgain, P::First, F::Step},
        {mascot::StartKyattosurua, StartledAgain, P::First, F::Step},
        {mascot::StartPunpunsuru, Pouting, P::OwnDraw, F::Pout},
        {mascot::StartUruurusuru, Plea, P::Only, F::None, true},
    }};
    return rows;
}

const std::array<AngryPoke, 6>& angryPokeLines() {
    static const std::array<AngryPoke, 6> rows{{
        {mascot::StartPunpunsuru, {u"・・・・・・・・・・{name}", &V::KoeMou}},
        {mascot::StartPunpunsuru, {u"もう、私怒りましたよ・・・・・・・・・・{name}", &V::KoeMou}},
        {mascot::StartPunpunsuru, {u"もうやめて・・・{name}", &V::KoeSirimasen}},
        {mascot::StartUreiwo, {u"エッチ！"}},
        {mascot::StartMetenninaru, {u"わ　変態・・・"}},
        {mascot::StartMetenninaru, {u"すけべ！"}},
    }};
    return rows;
}

} // namespace mascot
