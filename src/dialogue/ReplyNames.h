/*
 * Gives the reply tables short names for faces and voices. Faces are plain function pointers to
 * mascot starters, and voices are member-function pointers into the main window's form. Both are
 * constexpr, so static row tables can hold them.
 */
#pragma once

#include "dialogue/ReplyTurn.h"
#include "forms/VelmorineForm.h"
#include "mascot/Actions.h"

// The faces and voices of her replies by the names the reply tables use.
namespace dialogue::names {

// Each face name binds the mascot starter of the same stem, and a row's face is later called with
// the App alone.
inline constexpr Face Syaberi1 = mascot::StartSyaberi1;
inline constexpr Face Nikottosuru = mascot::StartNikottosuru;
inline constexpr Face Warai = mascot::StartWarai;
inline constexpr Face Ureiwo = mascot::StartUreiwo;
inline constexpr Face Uruurusuru = mascot::StartUruurusuru;
inline constexpr Face Kamiwokakiageru = mascot::StartKamiwokakiageru;
inline constexpr Face Nikottosuru2 = mascot::StartNikottosuru2;
inline constexpr Face Metenninaru = mascot::StartMetenninaru;
inline constexpr Face Gaantosuru = mascot::StartGaantosuru;
// RandomReaction has no Start prefix but shares the Face signature, so rows use it like any
// starter.
inline constexpr Face RandomReaction = mascot::RandomReaction;

using V = forms::VelmorineForm;
// A voice is invoked as (form.*voice)() on the main window form, and a row whose voice stays null
// plays nothing.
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
