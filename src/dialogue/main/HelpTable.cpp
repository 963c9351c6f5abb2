#include "dialogue/main/HelpTable.h"

#include "dialogue/Stage.h"
#include "stage/ReplyNames.h"

#include <array>

namespace dialogue {
namespace {

using namespace names;

// One explanation, said with a smile (draw 0) or talking (draw 1). Kind 7 opens the help
// menu again at the next click, so the user can read one topic after another; 0 leaves help.
constexpr std::array<ReplyRow, 2> explain(const char16_t* line, qint16 kind) {
    return {{{.key = 0, .face = Nikottosuru, .line = line, .kind = kind},
             {.key = 1, .face = Syaberi1, .line = line, .kind = kind}}};
}

constexpr qint16 Help = 7;

// clang-format off
constexpr auto Touroku = explain(u"私の声のWAVﾃﾞｰﾀや、あなたのお名前を＜べるもりね＞に登録します", Help);
constexpr auto Tokei = explain(u"毎時刻ごとにお知らせをします　また、私に聞いて下されば日にち、曜日、時刻をお答えします", Help);
constexpr auto Call = explain(u"あなたの指定した時刻にお呼びします　時計のボタンをクリックした後、私に頼んでみてください", Help);
constexpr auto Timer = explain(u"あなたの指定した分数の経過後、お呼びします　タイマーのボタンをクリックした後、私に頼んでみてください", Help);
constexpr auto Kaiwa = explain(u"画面上部にマウスの矢印を持ってきて左クリックして下さい　左クリックを続ける事により会話が進みます", Help);
constexpr auto Sewa = explain(u"お話メニューから＜頼む＞・・・を選択すると色々お世話します　また、時々勝手にお世話する事があります（笑）", Help);
constexpr auto Migi = explain(u"画面上で右クリックするとシステムメニューを表示します　メモ帳でカット＆ペーストする事も出来ます", Help);
constexpr auto Tozirue = explain(u"また何か分からない事があったら聞いて下さいね", 0);
// clang-format on

constexpr Selector SmileOrTalk{Pick::Draw, 2};

// clang-format off
constexpr ReplyItem Items[] = {
    {OnVelmorine, u"mTourokukinou", {{5, 7}, SmileOrTalk, Touroku}},
    {OnVelmorine, u"mTokei",        {{5, 7}, SmileOrTalk, Tokei}},
    {OnVelmorine, u"mmCalla",       {{8, 9}, SmileOrTalk, Call}},
    {OnVelmorine, u"mMTimer",       {{5, 7}, SmileOrTalk, Timer}},
    {OnVelmorine, u"mKaiwa",        {{5, 7}, SmileOrTalk, Kaiwa}},
    {OnVelmorine, u"mSewa",         {{5, 7}, SmileOrTalk, Sewa}},
    {OnVelmorine, u"mMigi",         {{5, 7}, SmileOrTalk, Migi}},
    {OnVelmorine, u"mTozirue",      {{5, 8}, SmileOrTalk, Tozirue}},
};
// clang-format on

} // namespace

std::span<const ReplyItem> helpItems() { return Items; }

} // namespace dialogue
