/*
 * Maps a popup kind number to the menu that the next left click on her opens. Each table row gives
 * a kind, the form that owns the menu, and the menu's name. popupKind finds a row by linear
 * search, and popupMenu resolves that row on its owning form: the main window through menu(name),
 * Talk and Talk2 through their menus maps.
 */
#include "stage/PopupKinds.h"
#include "forms/Windows.h"

namespace stage {
namespace {

using O = MenuOwner;

// Which menu the next left click on her opens, by the kind the last turn left.
constexpr PopupKind Kinds[] = {
    {kind::mOhanasi, O::Velmorine, u"mOhanasi"},
    {kind::mSyuuryou, O::Velmorine, u"mSyuuryou"},
    {kind::mTanomu, O::Velmorine, u"mTanomu"},
    {kind::mHelpAll, O::Velmorine, u"mHelpAll"},
    {kind::mTimer, O::Velmorine, u"mTimer"},
    {kind::mmCall, O::Velmorine, u"mmCall"},
    {kind::mKomakaizikan, O::Velmorine, u"mKomakaizikan"},
    {kind::mHomeru, O::Velmorine, u"mHomeru"},
    {kind::mMiru, O::Velmorine, u"mMiru"},
    {kind::mHenzi1, O::Velmorine, u"mHenzi1"},
    {kind::mTenki, O::Velmorine, u"mTenki"},
    {kind::mTyousi, O::Velmorine, u"mTyousi"},
    {kind::mDekigoto, O::Velmorine, u"mDekigoto"},
    {kind::mSettei, O::Velmorine, u"mSettei"},
    {kind::mUserAfterName, O::Velmorine, u"mUserAfterName"},
    {kind::omHenzi, O::Talk, u"omHenzi"},
    {kind::mFun, O::Velmorine, u"mFun"},
    {kind::mHe, O::Velmorine, u"mHe"},
    {kind::mNaruhodo, O::Velmorine, u"mNaruhodo"},
    {kind::mUnb, O::Velmorine, u"mUnb"},
    {kind::mSorede, O::Velmorine, u"mSorede"},
    {kind::mSoudane, O::Velmorine, u"mSoudane"},
    {kind::mSonnakotonaiyo, O::Velmorine, u"mSonnakotonaiyo"},
    {kind::mYokattane, O::Velmorine, u"mYokattane"},
    {kind::mHaha, O::Velmorine, u"mHaha"},
    {kind::mTenten, O::Velmorine, u"mTenten"},
    {kind::mArigatou, O::Velmorine, u"mArigatou"},
    {kind::mEttu, O::Velmorine, u"mEttu"},
    {kind::mAnone, O::Velmorine, u"mAnone"},
    {kind::mSonnakoto, O::Velmorine, u"mSonnakoto"},
    {kind::Talk1, O::Talk, u"Talk1"},
    {kind::Talk2, O::Talk, u"Talk2"},
    {kind::Talk3, O::Talk, u"Talk3"},
    {kind::Talk4, O::Talk, u"Talk4"},
    {kind::Talk5, O::Talk, u"Talk5"},
    {kind::Talk6, O::Talk, u"Talk6"},
    {kind::Talk7, O::Talk, u"Talk7"},
    {kind::Talk8, O::Talk, u"Talk8"},
    {kind::Talk9, O::Talk, u"Talk9"},
    {kind::Talk10, O::Talk, u"Talk10"},
    {kind::Talk11, O::Talk, u"Talk11"},
    {kind::Talk12, O::Talk, u"Talk12"},
    {kind::Talk13, O::Talk, u"Talk13"},
    {kind::Talk14, O::Talk, u"Talk14"},
    {kind::Talk15, O::Talk, u"Talk15"},
    {kind::Talk16, O::Talk, u"Talk16"},
    {kind::Talk17, O::Talk, u"Talk17"},
    {kind::Talk18, O::Talk, u"Talk18"},
    {kind::Talk19, O::Talk, u"Talk19"},
    {kind::Talk21, O::Talk, u"Talk21"},
    {kind::Talk32, O::Talk2, u"Talk32"},
    {kind::Talk33, O::Talk2, u"Talk33"},
    {kind::Talk34, O::Talk2, u"Talk34"},
    {kind::Talk35, O::Talk2, u"Talk35"},
    {kind::Talk36, O::Talk2, u"Talk36"},
    {kind::Talk37, O::Talk2, u"Talk37"},
    {kind::Talk38, O::Talk2, u"Talk38"},
    {kind::Talk39, O::Talk2, u"Talk39"},
    {kind::Talk40, O::Talk2, u"Talk40"},
    {kind::Talk41, O::Talk2, u"Talk41"},
    {kind::Talk42, O::Talk2, u"Talk42"},
    {kind::Talk45, O::Talk2, u"Talk45"},
    {kind::Talk46, O::Talk2, u"Talk46"},
    {kind::Talk47, O::Talk2, u"Talk47"},
    {kind::VelmorineTalk47, O::Velmorine, u"Talk47"},
    {kind::mmCall2, O::Velmorine, u"mmCall2"},
    {kind::Talk50, O::Talk2, u"Talk50"},
    {kind::Talk53, O::Talk2, u"Talk53"},
    {kind::Talk54, O::Talk2, u"Talk54"},
    {kind::Talk55, O::Talk2, u"Talk55"},
    {kind::Talk56, O::Talk2, u"Talk56"},
};

} // namespace

// Returns the first row with a matching kind, or nullptr when no row has it. Rows are not sorted
// by number, so the search is linear. Two rows share the menu name "Talk47" but belong to
// different forms, so the kind, not the name, decides which menu opens.
const PopupKind* popupKind(int kind) {
    for (const PopupKind& k : Kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

platform::Menu& popupMenu(platform::App& app, const PopupKind& row) {
    // Menu names are stored as UTF-16 literals and converted here for the lookup.
    const QString name = QString::fromUtf16(row.menu);
    switch (row.owner) {
    case O::Velmorine:
        return forms::Velmorine(app).menu(name);
    case O::Talk:
        return forms::Talk(app).menus[name];
    case O::Talk2:
        return forms::Talk2(app).menus[name];
    }
    // Reached only when owner holds a value outside the three enumerators; it falls back to the
    // main window.
    return forms::Velmorine(app).menu(name);
}

} // namespace stage
