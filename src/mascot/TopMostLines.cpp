/*
 * Pairs each always-on-top settings item with the item it unchecks and the mode it sets, 1 for on
 * and 0 for off. Her answer is kept keyed by that mode.
 */
#include "mascot/TopMostLines.h"

#include "forms/Voices.h"

namespace mascot {

using forms::Voice;
using stage::Face;
namespace kind = stage::kind;

const std::array<TopMostItem, 2>& topMostItems() {
    static const std::array<TopMostItem, 2> items{{
        {u"mTunenitemae", u"mTunenitemaeKaizyo", 1},
        {u"mTunenitemaeKaizyo", u"mTunenitemae", 0},
    }};
    return items;
}

std::span<const stage::ReplyRow> topMostRows() {
    // The rows are listed 1 then 0, so an answer must be found by key, not by index.
    static const std::array<stage::ReplyRow, 2> rows{{
        {1, -1, Face::Syaberi1, u"じゃあ、画面を常に手前に表示、に設定します　{name}", Voice::Hai, kind::mOhanasi},
        {0, -1, Face::Syaberi1, u"画面を常に手前に表示、を解除します {name}", Voice::Un, kind::mOhanasi},
    }};
    return rows;
}

stage::LineFamily topMostFamily() {
    return {stage::SettingsFamilyTitle,
            {stage::lineGroup(QStringLiteral("mTunenitemae, mTunenitemaeKaizyo"), stage::StateValue, topMostRows(),
                              QStringLiteral("the mode switched to"))}};
}

} // namespace mascot
