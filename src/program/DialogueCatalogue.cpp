/*
 * Gathers the program's dialogue tables into two fixed lists, one of reply tables and one of timer
 * tables, each a named span of items from the dialogue, timekeeping and schedule modules. Each
 * list is built once, on its first call, and handed out as a span over a static array, so callers
 * read it without copying and may keep it for the program's life.
 */
#include "program/DialogueCatalogue.h"

#include "dialogue/main/CommandTable.h"
#include "dialogue/main/Farewells.h"
#include "dialogue/main/GreetingItemTable.h"
#include "dialogue/main/HelpTable.h"
#include "dialogue/main/ReplyMenuTable.h"
#include "dialogue/main/SettingsLines.h"
#include "dialogue/main/ShortReplyTable.h"
#include "dialogue/talk/TalkTables.h"
#include "dialogue/talk2/Talk2Tables.h"
#include "platform/Menu.h"
#include "schedule/ScheduleQuestions.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/Countdown.h"
#include "timekeeping/TimeAnswers.h"

#include <array>

namespace program {

using namespace dialogue;
using stage::ReplyItem;
using stage::ReplyTable;
using stage::TimerTable;

// Each entry pairs a name with its items; the version and the reading apology are single items, so
// each becomes a one-element span over the item its function returns a reference to, which must
// outlive the table.
std::span<const ReplyTable> replyTables() {
    // std::array deduces its size and element type from this list, so adding a table needs only a
    // new line here.
    static const std::array tables{
        ReplyTable{"short replies", shortReplyItems()},
        ReplyTable{"help", helpItems()},
        ReplyTable{"farewells", farewellItems()},
        ReplyTable{"greetings", greetingReplies(), false},
        ReplyTable{"praise and weather", praiseWeatherItems()},
        ReplyTable{"condition and events", conditionEventItems()},
        ReplyTable{"television", televisionItems()},
        ReplyTable{"commands", commandItems()},
        ReplyTable{"requests", requestItems()},
        ReplyTable{"settings", settingsItems()},
        ReplyTable{"version", std::span<const ReplyItem>(&versionItem(), 1), false},
        ReplyTable{"looks and stories", looksStoryItems()},
        ReplyTable{"bedtime", bedtimeItems()},
        ReplyTable{"plans", plansItems()},
        ReplyTable{"apologies", apologyItems()},
        ReplyTable{"apology finding her reading", std::span<const ReplyItem>(&readingApologyItem(), 1), false},
        ReplyTable{"name confirmation", nameConfirmationItems()},
        ReplyTable{"meals", mealItems()},
        ReplyTable{"looks and condition", looksConditionItems()},
        ReplyTable{"health", healthItems()},
        ReplyTable{"events and jokes", eventJokeItems()},
        ReplyTable{"week plan", weekPlanItems()},
        ReplyTable{"mood and room", moodRoomItems()},
        ReplyTable{"shouts and late-night snacks", shoutSnackItems()},
        ReplyTable{"week review", weekReviewItems()},
        ReplyTable{"health check", healthAnswerItems()},
        ReplyTable{"coffee thanks and the unregister prompt", coffeeThanksItems()},
        ReplyTable{"time and date", timekeeping::timeDateItems()},
        ReplyTable{"advice", adviceItems()},
        ReplyTable{"call at a chosen time", timekeeping::callItems()},
        ReplyTable{"countdown", timekeeping::countdownItems()},
        ReplyTable{"schedule questions", schedule::scheduleQuestionItems()},
    };
    // The span points into the static array, so it stays valid after the return.
    return tables;
}

std::span<const TimerTable> timerTables() {
    // Built the same way as the reply tables, once, with four named tables.
    static const std::array tables{
        TimerTable{"weekday questions", weekdayQuestionItems()},
        TimerTable{"idle topics", idleTopicItems()},
        TimerTable{"advice monologues", monologueItems()},
        TimerTable{"delayed replies", delayedReplyItems()},
    };
    return tables;
}

} // namespace program
