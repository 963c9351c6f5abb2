#include "dialogue/main/MainDialogue.h"
#include "dialogue/main/ReplyMenuTable.h"

#include "platform/App.h"
#include "platform/JapaneseDate.h"

namespace dialogue {

void WeekdayLine(Turn& t) { t.shown.line.replace(QStringLiteral("aaaa"), platform::weekdayName(t.app.now().date())); }

void wireReplyMenus(forms::VelmorineForm& v) {
    attachReplies(v, praiseWeatherItems());
    attachReplies(v, conditionEventItems());
    attachReplies(v, televisionItems());
}

} // namespace dialogue
