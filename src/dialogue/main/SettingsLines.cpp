/*
 * Holds the constant reply data of the help, settings, system and version items, plus the
 * time-signal and talk-mode switches and the rows they say. From the rows spoken outside the reply
 * tables it builds one LineFamily for the lines tool. Each accessor returns a span over a static
 * or namespace-scope array, so the rows live as long as the program. Selectors and row keys must
 * agree: a draw of two or six picks among rows keyed from 0, and the switches look up their rows
 * by key 1 or 0.
 */
#include "dialogue/main/SettingsLines.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"
#include "stage/Actions.h"

#include <array>

namespace dialogue {

using forms::Voice;
namespace {

using namespace names;

// The help, settings and system items that answer as one plain turn. Where an even draw
// picks her face (a smile or talking) the line is the same for both; the system menu's answer
// is drawn from six and followed by a random reaction.
constexpr std::array<ReplyRow, 2> smileOrTalk(const char16_t* line, qint16 kind) {
    // Keys 0 and 1 are the two outcomes of EvenDraw, so every item built from this pair uses that
    // selector.
    return {{{.key = 0, .face = Nikottosuru, .line = line, .kind = kind},
             {.key = 1, .face = Syaberi1, .line = line, .kind = kind}}};
}

// clang-format off
constexpr auto Help = smileOrTalk(u"えーと・・・　どんな事を知りたいのですか？", kind::mHelpAll);
constexpr auto Hisyokinou = smileOrTalk(u"ﾒﾓ､ｽｹｼﾞｭｰﾙを起動時に開いたり、時刻のお知らせをします", kind::mHelpAll);
constexpr auto Hidari = smileOrTalk(u"左クリックは私と会話する時や、ﾂｰﾙﾎﾞﾀﾝを押す時に使います", kind::mHelpAll);
constexpr auto Daburukurikku = smileOrTalk(u"ﾒﾓの画面内でﾀﾞﾌﾞﾙｸﾘｯｸするとﾒﾆｭｰが開きます", kind::mHelpAll);
constexpr ReplyRow Setteia[] = {
    {.face = Nikottosuru, .line = u"べるもりね・みるねちゃんの各設定を変更します　どんな項目を設定しましょうか？", .voice = KoeHai, .kind = kind::mSettei},
};
constexpr ReplyRow Setteisinai[] = {
    {.face = Nikottosuru, .line = u"それでは、特に設定は変更しなくてもいいんですね　{name}？", .kind = kind::mOhanasi},
};
// Keys 0 to 5 match the draw of six that the mSystem item sets, so a seventh row would need that
// count raised. No row here sets a face.
constexpr ReplyRow SystemMenu[] = {
    {.key = 0, .line = u"はい、どんな事でしょうか・・もう一度クリックして、システムメニューから選択して下さい", .kind = kind::VelmorineTalk47},
    {.key = 1, .line = u"くすくす、いいですよ、もう一度クリックして、システムメニューをポップアップさせてね！", .kind = kind::VelmorineTalk47},
    {.key = 2, .line = u"はーーい、了解しました☆　もう一度クリックしてシステムメニューから選んで下さいね・・・", .kind = kind::VelmorineTalk47},
    {.key = 3, .line = u"いいわよ～・・・・もう一度クリックして、次のシステムメニューから選んで下さいね・・・", .kind = kind::VelmorineTalk47},
    {.key = 4, .line = u"ＯＫ、ＯＫ、もう一度クリックするとシステムメニューがポップアップします～", .kind = kind::VelmorineTalk47},
    {.key = 5, .line = u"どうぞーーー（＾0＾　もう一度クリックすることで、システムメニューが開きます・・", .kind = kind::VelmorineTalk47},
};
constexpr auto Version = smileOrTalk(u"本ソフトはべるもりね・みるねちゃんＶｅｒ1.1です　よろしくね  {name}！", kind::mOhanasi);
// clang-format on

constexpr Selector EvenDraw{Pick::Draw, 2};

// Inside the turn the reaction's own gate lets it through at once.
void Reaction(Turn& t) { stage::RandomReaction(t.app); }

// Only mSystem adds an afterRow step; the other items end with their row.
constexpr ReplyItem Items[] = {
    {OnVelmorine, u"mHelp", {.counters = {8, 9}, .selector = EvenDraw, .rows = Help}},
    {OnVelmorine, u"mHisyokinou", {.counters = {8, 9}, .selector = EvenDraw, .rows = Hisyokinou}},
    {OnVelmorine, u"mHidari", {.counters = {8, 9}, .selector = EvenDraw, .rows = Hidari}},
    {OnVelmorine, u"mDaburukurikku", {.counters = {5, 7}, .selector = EvenDraw, .rows = Daburukurikku}},
    {OnVelmorine, u"mSetteia", {.counters = {8, 9}, .rows = Setteia}},
    {OnVelmorine, u"mSetteisinai", {.counters = {5, 8}, .rows = Setteisinai}},
    {OnVelmorine,
     u"mSystem",
     {.counters = {8, 9}, .selector = {Pick::Draw, 6}, .rows = SystemMenu, .afterRow = Reaction}},
};

// Not attached by itself: the version item first shows the splash as the version window.
constexpr ReplyItem VersionItem{OnVelmorine, u"mVersion", {.counters = {8, 9}, .selector = EvenDraw, .rows = Version}};

} // namespace

std::span<const ReplyItem> settingsItems() { return Items; }
const ReplyItem& versionItem() { return VersionItem; }

// clang-format off
const std::array<ChimeSwitch, 2> ChimeSwitches{{
    {u"mNarasu",     u"mNarasanaia", 5, 8, true},
    {u"mNarasanaia", u"mNarasu",     8, 9, false},
}};

std::span<const ReplyRow> chimeRows() {
    // Keys follow ChimeSwitch::on, 1 for on and 0 for off, and that is how switchChime finds its
    // row. Only the on answer names the user.
    static constexpr ReplyRow rows[] = {
        {1, -1, Face::Syaberi1, u"それじゃあ、時刻のお知らせをするように設定します　{name}", Voice::Hai, kind::mOhanasi},
        {0, -1, Face::Syaberi1, u"それじゃあ、時刻のお知らせをしないように設定します", Voice::Un, kind::mOhanasi},
    };
    return rows;
}

std::span<const ReplyRow> fontQuestionRows() {
    // One row only, because mMoziFont_Click says its front().
    static constexpr ReplyRow rows[] = {
        {0, -1, Face::Syaberi1, u"文字フォントの設定はこんな感じですけど、どうですか　{name}？", Voice::None, kind::mOhanasi},
    };
    return rows;
}

std::span<const ReplyRow> talkModeNoticeRows() {
    // Keys are the mode just set, 1 quiet and 0 talkative; these rows give no face, voice or kind.
    static constexpr ReplyRow rows[] = {
        {1, -1, Face::None, u"＜みるねちゃんを、おとなしくするよう設定しました・・・＞"},
        {0, -1, Face::None, u"＜みるねちゃんを、時々話すように設定しました・・・＞"},
    };
    return rows;
}

// mSizuka sets mode 1 and mTokidokihanasu sets 0. setTalkMode indexes replies by RandomIndex(app,
// 3), so each array position must equal its row's key, 0 to 2.
const std::array<TalkMode, 2> TalkModes{{
    {u"mSizuka", 1,
     {{{.key = 0, .face = Face::RandomGesture, .line = u"了解しました　静かにしていますね・・・☆", .voice = Voice::Hai, .counters = {8, 9}},
       {.key = 1, .face = Face::Uruurusuru, .line = u"それじゃあ、おとなしくしています～・・・☆", .counters = {8, 9}},
       {.key = 2, .face = Face::Metenninaru, .line = u"はーーーい・・・☆", .counters = {8, 9}}}}},
    {u"mTokidokihanasu", 0,
     {{{.key = 0, .face = Face::RandomGesture, .line = u"了解しました　時々話しかけますよ～・・・☆", .voice = Voice::Hai, .counters = {8, 9}},
       {.key = 1, .face = Face::RandomGesture, .line = u"うん、それじゃあ、たまにはお話しします～・・・☆", .voice = Voice::Un, .counters = {8, 9}},
       {.key = 2, .face = Face::RandomGesture, .line = u"はーーーい・・・☆", .counters = {8, 9}}}}},
}};
// clang-format on

LineFamily settingsFamily() {
    // Starts with the title and no groups; groups are appended in the order below.
    LineFamily f{stage::SettingsFamilyTitle, {}};
    // The note describes the keys of chimeRows.
    f.groups.push_back(lineGroup(QStringLiteral("mNarasu, mNarasanaia"), StateValue, chimeRows(), QStringLiteral("1 on, 0 off")));
    f.groups.push_back(lineGroup(QStringLiteral("mMoziFont"), OneRow, fontQuestionRows()));
    f.groups.push_back(lineGroup(QStringLiteral("mSizuka, mTokidokihanasu while she is busy"), StateValue,
                                 talkModeNoticeRows(), QStringLiteral("the mode set: 1 quiet, 0 talkative")));
    // Each talk mode becomes a coded group of its three replies; drawOf(3) covers keys 0 to 2, as
    // setTalkMode's RandomIndex(app, 3) does.
    for (const TalkMode& m : TalkModes) {
        LineGroup g = codedGroup(QString::fromUtf16(m.item), m.replies);
        g.selector = drawOf(3);
        f.groups.push_back(std::move(g));
    }
    return f;
}

} // namespace dialogue
