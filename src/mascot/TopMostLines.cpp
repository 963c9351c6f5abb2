#include "mascot/TopMostLines.h"

#include "forms/VelmorineForm.h"
#include "forms/Voices.h"

namespace mascot {

using forms::Voice;

const std::array<TopMostItem, 2>& topMostItems() {
    static const std::array<TopMostItem, 2> items{{
        {u"mTunenitemae", u"mTunenitemaeKaizyo", u"じゃあ、画面を常に手前に表示、に設定します　{name}", Voice::Hai, 1},
        {u"mTunenitemaeKaizyo", u"mTunenitemae", u"画面を常に手前に表示、を解除します {name}", Voice::Un, 0},
    }};
    return items;
}

} // namespace mascot
