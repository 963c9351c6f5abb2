/*
 * Gives the Face, Voice and MenuOwner enumerators short names for the reply tables. It holds no
 * logic. Each name is a constexpr copy of one enumerator, so a row written with it holds the same
 * value as the qualified form. Only the enumerators listed here get a short name; any other must
 * be written qualified in a table or added here.
 */
#pragma once

#include "stage/ReplyTurn.h"

// The faces, voices and windows of her replies by the names the reply tables use.
namespace stage::names {

// Faces keep their enumerator names unchanged, so a table writes a face exactly as the Face enum
// spells it.
inline constexpr Face Syaberi1 = Face::Syaberi1;
inline constexpr Face Nikottosuru = Face::Nikottosuru;
inline constexpr Face Warai = Face::Warai;
inline constexpr Face Ureiwo = Face::Ureiwo;
inline constexpr Face Uruurusuru = Face::Uruurusuru;
inline constexpr Face Kamiwokakiageru = Face::Kamiwokakiageru;
inline constexpr Face Nikottosuru2 = Face::Nikottosuru2;
inline constexpr Face Metenninaru = Face::Metenninaru;
inline constexpr Face Gaantosuru = Face::Gaantosuru;
inline constexpr Face Punpunsuru = Face::Punpunsuru;
inline constexpr Face Kyattosuru = Face::Kyattosuru;
inline constexpr Face Kyattosurua = Face::Kyattosurua;
inline constexpr Face RandomReaction = Face::RandomReaction;

// Voice::None is called NoVoice and every other voice takes a Koe prefix, which keeps voice names
// apart from the face names above. Voices such as Okaeri or Iyan have no short name here.
inline constexpr Voice NoVoice = Voice::None;
inline constexpr Voice KoeOhayou = Voice::Ohayou;
inline constexpr Voice KoeKonnichiwa = Voice::Konnichiwa;
inline constexpr Voice KoeKonbanwa = Voice::Konbanwa;
inline constexpr Voice KoeOyasumi = Voice::Oyasumi;
inline constexpr Voice KoeOtukare = Voice::Otukare;
inline constexpr Voice KoeSirimasen = Voice::Sirimasen;
inline constexpr Voice KoeSayounara = Voice::Sayounara;
inline constexpr Voice KoeOmatase = Voice::Omatase;
inline constexpr Voice KoeHai = Voice::Hai;
inline constexpr Voice KoeUn = Voice::Un;
inline constexpr Voice KoeWakattawa = Voice::Wakattawa;
inline constexpr Voice KoeArigatou = Voice::Arigatou;
inline constexpr Voice KoeMou = Voice::Mou;
inline constexpr Voice KoeZikandesu = Voice::Zikandesu;
inline constexpr Voice KoeNee = Voice::Nee;
inline constexpr Voice KoeAha = Voice::Aha;
inline constexpr Voice KoeKusukusu = Voice::Kusukusu;
inline constexpr Voice KoeAhaha = Voice::Ahaha;
inline constexpr Voice KoeGaan = Voice::Gaan;

// Windows take an On prefix. Talk2 is listed, although storyOf gives it no story, so a row's story
// value does nothing on that window.
inline constexpr MenuOwner OnVelmorine = MenuOwner::Velmorine;
inline constexpr MenuOwner OnTalk = MenuOwner::Talk;
inline constexpr MenuOwner OnTalk2 = MenuOwner::Talk2;

namespace kind = stage::kind;

// A row's story or popup kind that stays as it was.
inline constexpr qint16 Same = Unchanged;

} // namespace stage::names
