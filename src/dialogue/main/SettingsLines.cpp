#include "dialogue/main/SettingsLines.h"

#include "forms/VelmorineForm.h"

namespace dialogue {
namespace {

using V = forms::VelmorineForm;
using F = SettingsFace;

// clang-format off
constexpr const char16_t* HelpEntry[] = {u"えーと・・・　どんな事を知りたいのですか？"};
constexpr const char16_t* HelpSecretary[] = {u"ﾒﾓ､ｽｹｼﾞｭｰﾙを起動時に開いたり、時刻のお知らせをします"};
constexpr const char16_t* HelpLeftClick[] = {u"左クリックは私と会話する時や、ﾂｰﾙﾎﾞﾀﾝを押す時に使います"};
constexpr const char16_t* HelpDoubleClick[] = {u"ﾒﾓの画面内でﾀﾞﾌﾞﾙｸﾘｯｸするとﾒﾆｭｰが開きます"};
constexpr const char16_t* SettingsEntry[] = {
    u"べるもりね・みるねちゃんの各設定を変更します　どんな項目を設定しましょうか？"};
constexpr const char16_t* SettingsLeave[] = {u"それでは、特に設定は変更しなくてもいいんですね　{name}？"};
constexpr const char16_t* SystemMenu[] = {
    u"はい、どんな事でしょうか・・もう一度クリックして、システムメニューから選択して下さい",
    u"くすくす、いいですよ、もう一度クリックして、システムメニューをポップアップさせてね！",
    u"はーーい、了解しました☆　もう一度クリックしてシステムメニューから選んで下さいね・・・",
    u"いいわよ～・・・・もう一度クリックして、次のシステムメニューから選んで下さいね・・・",
    u"ＯＫ、ＯＫ、もう一度クリックするとシステムメニューがポップアップします～",
    u"どうぞーーー（＾0＾　もう一度クリックすることで、システムメニューが開きます・・",
};
constexpr const char16_t* Version[] = {u"本ソフトはべるもりね・みるねちゃんＶｅｒ1.1です　よろしくね  {name}！"};
// clang-format on

constexpr qint16 HelpKind = 7;
constexpr qint16 SettingsKind = 57;
constexpr qint16 SystemKind = 148;

} // namespace

// clang-format off
const std::array<SettingsTurn, 7> SettingsTurns{{
    {u"mHelp",          8, 9, F::EvenDraw, HelpEntry,       nullptr,    HelpKind},
    {u"mHisyokinou",    8, 9, F::EvenDraw, HelpSecretary,   nullptr,    HelpKind},
    {u"mHidari",        8, 9, F::EvenDraw, HelpLeftClick,   nullptr,    HelpKind},
    {u"mDaburukurikku", 5, 7, F::EvenDraw, HelpDoubleClick, nullptr,    HelpKind},
    {u"mSetteia",       8, 9, F::Smile,    SettingsEntry,   &V::KoeHai, SettingsKind},
    {u"mSetteisinai",   5, 8, F::Smile,    SettingsLeave,   nullptr,    0},
    {u"mSystem",        8, 9, F::Reaction, SystemMenu,      nullptr,    SystemKind},
}};

const SettingsTurn VersionTurn{u"mVersion", 8, 9, F::EvenDraw, Version, nullptr, 0};

const std::array<ChimeSwitch, 2> ChimeSwitches{{
    {u"mNarasu",     u"mNarasanaia", 5, 8, true,
     {u"それじゃあ、時刻のお知らせをするように設定します　{name}", &V::KoeHai}},
    {u"mNarasanaia", u"mNarasu",     8, 9, false,
     {u"それじゃあ、時刻のお知らせをしないように設定します", &V::KoeUn}},
}};

const std::array<TalkMode, 2> TalkModes{{
    {u"mSizuka", 1, u"＜みるねちゃんを、おとなしくするよう設定しました・・・＞",
     {{{u"actSyaberikei", u"了解しました　静かにしていますね・・・☆", u"voiceHai"},
       {u"actUruuru", u"それじゃあ、おとなしくしています～・・・☆", u""},
       {u"actMeten", u"はーーーい・・・☆", u""}}}},
    {u"mTokidokihanasu", 0, u"＜みるねちゃんを、時々話すように設定しました・・・＞",
     {{{u"actSyaberikei", u"了解しました　時々話しかけますよ～・・・☆", u"voiceHai"},
       {u"actSyaberikei", u"うん、それじゃあ、たまにはお話しします～・・・☆", u"voiceUn"},
       {u"actSyaberikei", u"はーーーい・・・☆", u""}}}},
}};
// clang-format on

} // namespace dialogue
