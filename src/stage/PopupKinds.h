#pragma once

#include "forms/Windows.h"

#include <QString>

namespace platform {
class App;
class Menu;
} // namespace platform

namespace stage {

using forms::MenuOwner;

// The popup kinds by the menu each opens: a turn leaves one in Popupnosyurui and her next
// left click opens that menu. Tables name a kind, never its number.
namespace kind {
inline constexpr qint16 Unchanged = -1; // a turn that leaves the kind as it was
inline constexpr qint16 Nothing = 120;  // a kind that opens nothing
inline constexpr qint16 mOhanasi = 0;
inline constexpr qint16 mSyuuryou = 2;
inline constexpr qint16 mTanomu = 3;
inline constexpr qint16 mHelpAll = 7;
inline constexpr qint16 mTimer = 10;
inline constexpr qint16 mmCall = 11;
inline constexpr qint16 mKomakaizikan = 12;
inline constexpr qint16 mHomeru = 51;
inline constexpr qint16 mMiru = 52;
inline constexpr qint16 mHenzi1 = 53;
inline constexpr qint16 mTenki = 54;
inline constexpr qint16 mTyousi = 55;
inline constexpr qint16 mDekigoto = 56;
inline constexpr qint16 mSettei = 57;
inline constexpr qint16 mUserAfterName = 58;
inline constexpr qint16 omHenzi = 59;
inline constexpr qint16 mFun = 60;
inline constexpr qint16 mHe = 61;
inline constexpr qint16 mNaruhodo = 62;
inline constexpr qint16 mUnb = 63;
inline constexpr qint16 mSorede = 64;
inline constexpr qint16 mSoudane = 65;
inline constexpr qint16 mSonnakotonaiyo = 66;
inline constexpr qint16 mYokattane = 67;
inline constexpr qint16 mHaha = 68;
inline constexpr qint16 mTenten = 69;
inline constexpr qint16 mArigatou = 70;
inline constexpr qint16 mEttu = 71;
inline constexpr qint16 mAnone = 72;
inline constexpr qint16 mSonnakoto = 73;
inline constexpr qint16 Talk1 = 101;
inline constexpr qint16 Talk2 = 102;
inline constexpr qint16 Talk3 = 103;
inline constexpr qint16 Talk4 = 104;
inline constexpr qint16 Talk5 = 105;
inline constexpr qint16 Talk6 = 106;
inline constexpr qint16 Talk7 = 107;
inline constexpr qint16 Talk8 = 108;
inline constexpr qint16 Talk9 = 109;
inline constexpr qint16 Talk10 = 110;
inline constexpr qint16 Talk11 = 111;
inline constexpr qint16 Talk12 = 112;
inline constexpr qint16 Talk13 = 113;
inline constexpr qint16 Talk14 = 114;
inline constexpr qint16 Talk15 = 115;
inline constexpr qint16 Talk16 = 116;
inline constexpr qint16 Talk17 = 117;
inline constexpr qint16 Talk18 = 118;
inline constexpr qint16 Talk19 = 119;
inline constexpr qint16 Talk21 = 121;
inline constexpr qint16 Talk32 = 132;
inline constexpr qint16 Talk33 = 133;
inline constexpr qint16 Talk34 = 134;
inline constexpr qint16 Talk35 = 135;
inline constexpr qint16 Talk36 = 136;
inline constexpr qint16 Talk37 = 137;
inline constexpr qint16 Talk38 = 138;
inline constexpr qint16 Talk39 = 139;
inline constexpr qint16 Talk40 = 140;
inline constexpr qint16 Talk41 = 141;
inline constexpr qint16 Talk42 = 142;
inline constexpr qint16 Talk45 = 143;
inline constexpr qint16 Talk46 = 144;
inline constexpr qint16 Talk47 = 147;
inline constexpr qint16 VelmorineTalk47 = 148;
inline constexpr qint16 mmCall2 = 149;
inline constexpr qint16 Talk50 = 150;
inline constexpr qint16 Talk53 = 153;
inline constexpr qint16 Talk54 = 154;
inline constexpr qint16 Talk55 = 155;
inline constexpr qint16 Talk56 = 156;
} // namespace kind

struct PopupKind {
    int kind;
    MenuOwner owner;
    const char16_t* menu;
};

// The menu a popup kind opens; nullptr for a kind without a row.
const PopupKind* popupKind(int kind);
// The menu of a row, in its window (touching the window makes it).
platform::Menu& popupMenu(platform::App& app, const PopupKind& row);

} // namespace stage
