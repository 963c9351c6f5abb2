/*
 * Gives the reply tables short names for her faces and voices. Each face is a core start constant
 * under the name the tables use. Each voice is a pointer to a member of core::VelmorineForm. Same
 * marks a story or popup kind that a row leaves as it was.
 */
#pragma once

#include "core/Actions.h"
#include "core/VelmorineForm.h"
#include "dialogue/main/ReplyTurn.h"

// The faces and voices of her replies by the names the reply tables use.
namespace dialogue::names {

inline constexpr Face Syaberi1 = core::StartSyaberi1;
inline constexpr Face Nikottosuru = core::StartNikottosuru;
inline constexpr Face Warai = core::StartWarai;
inline constexpr Face Ureiwo = core::StartUreiwo;
inline constexpr Face Uruurusuru = core::StartUruurusuru;
inline constexpr Face Kamiwokakiageru = core::StartKamiwokakiageru;
inline constexpr Face Nikottosuru2 = core::StartNikottosuru2;
inline constexpr Face Metenninaru = core::StartMetenninaru;
inline constexpr Face Gaantosuru = core::StartGaantosuru;
// The one face bound to core::RandomReaction rather than to a Start constant.
inline constexpr Face RandomReaction = core::RandomReaction;

using V = core::VelmorineForm;
// Voices are member pointers, so a table row can name a voice without a form object at hand.
inline constexpr Voice KoeKonnichiwa = &V::KoeKonnichiwa;
inline constexpr Voice KoeOtukare = &V::KoeOtukare;
inline constexpr Voice KoeOmatase = &V::KoeOmatase;
inline constexpr Voice KoeHai = &V::KoeHai;
inline constexpr Voice KoeUn = &V::KoeUn;
inline constexpr Voice KoeWakattawa = &V::KoeWakattawa;
inline constexpr Voice KoeArigatou = &V::KoeArigatou;
inline constexpr Voice KoeNee = &V::KoeNee;
inline constexpr Voice KoeAha = &V::KoeAha;
inline constexpr Voice KoeKusukusu = &V::KoeKusukusu;
inline constexpr Voice KoeAhaha = &V::KoeAhaha;
inline constexpr Voice KoeGaan = &V::KoeGaan;

// A row's story or popup kind that stays as it was.
inline constexpr qint16 Same = Unchanged;

} // namespace dialogue::names
