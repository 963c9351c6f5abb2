/*
 * Maps the popup kind a turn leaves behind to the menu that the next left click on her opens, and
 * fetches that menu from its window. popupKind scans the table in order. popupMenu then takes a
 * found row, picks the window by its owner and looks the menu up by name. Kinds missing from the
 * table, such as 1 or 120, have no menu. Menu names do not always follow kind numbers: 143 opens
 * Talk45, and 147 and 148 both name Talk47 but in different windows.
 */
#include "mascot/PopupKinds.h"

#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"

namespace mascot {
namespace {

using O = MenuOwner;

// Which menu the next left click on her opens, by the kind the last turn left.
constexpr PopupKind Kinds[] = {
    {0, O::Velmorine, u"mOhanasi"},
    {2, O::Velmorine, u"mSyuuryou"},
    {3, O::Velmorine, u"mTanomu"},
    {7, O::Velmorine, u"mHelpAll"},
    {10, O::Velmorine, u"mTimer"},
    {11, O::Velmorine, u"mmCall"},
    {12, O::Velmorine, u"mKomakaizikan"},
    {51, O::Velmorine, u"mHomeru"},
    {52, O::Velmorine, u"mMiru"},
    {53, O::Velmorine, u"mHenzi1"},
    {54, O::Velmorine, u"mTenki"},
    {55, O::Velmorine, u"mTyousi"},
    {56, O::Velmorine, u"mDekigoto"},
    {57, O::Velmorine, u"mSettei"},
    {58, O::Velmorine, u"mUserAfterName"},
    {59, O::Talk, u"omHenzi"},
    {60, O::Velmorine, u"mFun"},
    {61, O::Velmorine, u"mHe"},
    {62, O::Velmorine, u"mNaruhodo"},
    {63, O::Velmorine, u"mUnb"},
    {64, O::Velmorine, u"mSorede"},
    {65, O::Velmorine, u"mSoudane"},
    {66, O::Velmorine, u"mSonnakotonaiyo"},
    {67, O::Velmorine, u"mYokattane"},
    {68, O::Velmorine, u"mHaha"},
    {69, O::Velmorine, u"mTenten"},
    {70, O::Velmorine, u"mArigatou"},
    {71, O::Velmorine, u"mEttu"},
    {72, O::Velmorine, u"mAnone"},
    {73, O::Velmorine, u"mSonnakoto"},
    {101, O::Talk, u"Talk1"},
    {102, O::Talk, u"Talk2"},
    {103, O::Talk, u"Talk3"},
    {104, O::Talk, u"Talk4"},
    {105, O::Talk, u"Talk5"},
    {106, O::Talk, u"Talk6"},
    {107, O::Talk, u"Talk7"},
    {108, O::Talk, u"Talk8"},
    {109, O::Talk, u"Talk9"},
    {110, O::Talk, u"Talk10"},
    {111, O::Talk, u"Talk11"},
    {112, O::Talk, u"Talk12"},
    {113, O::Talk, u"Talk13"},
    {114, O::Talk, u"Talk14"},
    {115, O::Talk, u"Talk15"},
    {116, O::Talk, u"Talk16"},
    {117, O::Talk, u"Talk17"},
    {118, O::Talk, u"Talk18"},
    {119, O::Talk, u"Talk19"},
    {121, O::Talk, u"Talk21"},
    {132, O::Talk2, u"Talk32"},
    {133, O::Talk2, u"Talk33"},
    {134, O::Talk2, u"Talk34"},
    {135, O::Talk2, u"Talk35"},
    {136, O::Talk2, u"Talk36"},
    {137, O::Talk2, u"Talk37"},
    {138, O::Talk2, u"Talk38"},
    {139, O::Talk2, u"Talk39"},
    {140, O::Talk2, u"Talk40"},
    {141, O::Talk2, u"Talk41"},
    {142, O::Talk2, u"Talk42"},
    {143, O::Talk2, u"Talk45"},
    {144, O::Talk2, u"Talk46"},
    {147, O::Talk2, u"Talk47"},
    {148, O::Velmorine, u"Talk47"},
    {149, O::Velmorine, u"mmCall2"},
    {150, O::Talk2, u"Talk50"},
    {153, O::Talk2, u"Talk53"},
    {154, O::Talk2, u"Talk54"},
    {155, O::Talk2, u"Talk55"},
    {156, O::Talk2, u"Talk56"},
};

} // namespace

// Returns a pointer into the static table, valid for the program's life. Each kind appears once,
// so the first match is the only one. For example, 59 finds the Talk window's omHenzi row, while
// 120 falls through to nullptr, which a caller must check before calling popupMenu.
const PopupKind* popupKind(int kind) {
    for (const PopupKind& k : Kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

platform::Menu& popupMenu(platform::App& app, const PopupKind& row) {
    // The table holds UTF-16 literals, so the QString is built once for whichever window lookup
    // follows.
    const QString name = QString::fromUtf16(row.menu);
    switch (row.owner) {
    case O::Velmorine:
        return app.form<forms::VelmorineForm>().menu(name);
    case O::Talk:
        return app.form<forms::TalkForm>().menus[name];
    case O::Talk2:
        return app.form<forms::Talk2Form>().menus[name];
    }
    // Reached only if owner holds a value outside the three enumerators. It falls back to the main
    // window's menu so that a reference is still returned.
    return app.form<forms::VelmorineForm>().menu(name);
}

} // namespace mascot
