/*
 * Moves the virtual clock from one due tick to the next, firing each in turn.
 */
#include "platform/VirtualTimers.h"

namespace platform {

void VirtualTimers::advance(qint64 ms) {
    const qint64 target = clock_.monotonicMs() + ms;
    for (;;) {
        const qint64 due = nextDue();
        // Held, fireDue fires nothing and the loop would never end.
        if (held() || due < 0 || due > target) break;
        if (due > clock_.monotonicMs()) clock_.advanceMs(due - clock_.monotonicMs());
        fireDue();
    }
    if (target > clock_.monotonicMs()) clock_.advanceMs(target - clock_.monotonicMs());
}

} // namespace platform
