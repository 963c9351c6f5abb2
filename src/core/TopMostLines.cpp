/*
 * The two always-on-top menu entries, built once as a static table; each names its item, the item
 * it pairs with, a spoken line and a handler.
 */
#include "core/TopMostLines.h"

#include "core/VelmorineForm.h"

namespace core {

const std::array<TopMostItem, 2>& topMostItems() {
    static const std::array<TopMostItem, 2> items{{
        {u"mTunenitemae", u"mTunenitemaeKaizyo", u"じゃあ、画面を常に手前に表示、に設定します　{name}",
         &VelmorineForm::KoeHai, 1},
        {u"mTunenitemaeKaizyo", u"mTunenitemae", u"画面を常に手前に表示、を解除します {name}", &VelmorineForm::KoeUn,
         0},
    }};
    return items;
}

} // namespace core
