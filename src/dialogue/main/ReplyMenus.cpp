#include "dialogue/main/ReplyMenuTable.h"

#include "core/ClockPattern.h"
#include "dialogue/Stage.h"
#include "stage/VoicedLine.h"
#include "platform/App.h"

namespace dialogue {

// Only her table text is a pattern: the name goes in after the date, so a name with an "h" or
// a "d" in it is never read as one. Until then a stand-in character that no pattern letter is
// keeps its place ("{name}" itself holds pattern letters).
void weekdayLine(Turn& t) {
    if (!t.row || t.row->line == Silent) return;
    constexpr char16_t StandIn = u'\uE000';
    const QString name = nameWithHonorific(t.app);
    const QString marked =
        spliceName(QString::fromUtf16(t.row->line), name.isEmpty() ? QString() : QString(QChar(StandIn)));
    t.shown.line = core::formatClockPattern(marked, t.app.now()).replace(QChar(StandIn), name);
}

} // namespace dialogue
