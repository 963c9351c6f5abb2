#include "dialogue/main/ReplyMenuTable.h"

#include "platform/App.h"
#include "platform/JapaneseDate.h"

namespace dialogue {

void WeekdayLine(Turn& t) { t.shown.line.replace(QStringLiteral("aaaa"), platform::weekdayName(t.app.now().date())); }

} // namespace dialogue
