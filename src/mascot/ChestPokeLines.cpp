#include "mascot/ChestPokeLines.h"

#include "core/Actions.h"
#include "core/VelmorineForm.h"

namespace mascot {
namespace {

using V = core::VelmorineForm;

// One line a row, as she says them.
// clang-format off
const core::VoicedLine Startled[] = {
    {u"きゃーっ！きゃー", &V::KoeKya},
    {u"えっちね！", &V::KoeIyan},
    {u"いやっ！{name}", &V::KoeIyan},
    {u"もう　おこりますよ！！"},
    {u"こらこら！"},
    {u"だめー{name}！", &V::KoeDame},
};

const core::VoicedLine StartledAgain[] = {
    {u"きゃーっ！", &V::KoeKya},
    {u"えっちね！もう"},
    {u"いやっ！{name}", &V::KoeIyan},
    {u"やめてくださいってば・・・"},
    {u"こらこら！"},
    {u"だめー！{name}", &V::KoeDame},
};

const core::VoicedLine Shocked[] = {
    {u"きゃあ・・・", &V::KoeKya},
    {u"わ　びっくりしたー", &V::KoeGaan},
    {u"な・・何？{name}", &V::KoeKya},
    {u"ふみゅっ", &V::KoeGaan},
    {u"ひゃっ・・・！？", &V::KoeKya},
    {u"きゃ？　やめて下さい　{name}", &V::KoeKya},
};

const core::VoicedLine Pouting[] = {
    {u"もう・・・やめて・・下さい・・・", &V::KoeMou},
    {u"どうしてそういうことするんですか？"},
    {u"やめて・・・もらえませんか{name}"},
    {u"・・・そんなことしないで・・・"},
    {u"もう　そんなことしないで・・・", &V::KoeSirimasen},
    {u"もう・・・やめて下さい　{name}", &V::KoeMou},
};

const core::VoicedLine Plea[] = {{u"やめて・・・もらえませんか{name}"}};
// clang-format on

} // namespace

const std::array<PokeReaction, 8>& willingPokeReactions() {
    using P = PokeLinePick;
    using F = PokeMoodFall;
    static const std::array<PokeReaction, 8> rows{{
        {core::StartGaantosuru, Shocked, P::OwnDraw, F::Step},
        {core::StartKyattosuru, Startled, P::First, F::Step},
        {core::StartKyattosuru, Startled, P::First, F::Step},
        {core::StartKyattosuru, Startled, P::First, F::Step},
        {core::StartKyattosurua, StartledAgain, P::First, F::Step},
        {core::StartKyattosurua, StartledAgain, P::First, F::Step},
        {core::StartPunpunsuru, Pouting, P::OwnDraw, F::Pout},
        {core::StartUruurusuru, Plea, P::Only, F::None, true},
    }};
    return rows;
}

const std::array<AngryPoke, 6>& angryPokeLines() {
    static const std::array<AngryPoke, 6> rows{{
        {core::StartPunpunsuru, {u"・・・・・・・・・・{name}", &V::KoeMou}},
        {core::StartPunpunsuru, {u"もう、私怒りましたよ・・・・・・・・・・{name}", &V::KoeMou}},
        {core::StartPunpunsuru, {u"もうやめて・・・{name}", &V::KoeSirimasen}},
        {core::StartUreiwo, {u"エッチ！"}},
        {core::StartMetenninaru, {u"わ　変態・・・"}},
        {core::StartMetenninaru, {u"すけべ！"}},
    }};
    return rows;
}

} // namespace mascot
