#include "dialogue/main/ReplyMenuTable.h"

#include "core/ClockPattern.h"
#include "platform/App.h"

namespace dialogue {

void weekdayLine(Turn& t) { t.shown.line = core::formatClockPattern(t.shown.line, t.app.now()); }

} // namespace dialogue
