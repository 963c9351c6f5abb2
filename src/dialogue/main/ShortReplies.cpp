#include "dialogue/main/ShortReplyTable.h"

namespace dialogue {

// The points are the draw itself, one digit from 0 to 5; nothing adds them up.
void pointsLine(Turn& t) {
    t.shown.line = QString::fromUtf16(PointsLead) + QString::number(t.secondDraw) + t.shown.line;
}

} // namespace dialogue
