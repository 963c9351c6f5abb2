/*
 * Gathers every reply table into one static list and binds menu items to their turns. replyTables
 * builds the list once; attachReplies walks it for one window and gives each matching menu item a
 * click handler that runs that item's turn.
 */
#include "dialogue/ReplyTables.h"

#include "dialogue/main/CommandTable.h"
#include "dialogue/main/GreetingItemTable.h"
#include "dialogue/main/HelpTable.h"
#include "dialogue/main/ReplyMenuTable.h"
#include "dialogue/main/SettingsLines.h"
#include "dialogue/main/ShortReplyTable.h"
#include "dialogue/talk/TalkTables.h"
#include "dialogue/talk2/Talk2Tables.h"
#include "platform/Menu.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/Countdown.h"
#include "timekeeping/TimeAnswers.h"

#include <array>

namespace dialogue {

std::span<const ReplyTable> replyTables() {
    // This is a function-local static, built on the first call only, and the returned span points
    // into it for the rest of the program. The version and reading-apology tables wrap a single
    // item as a span of length one.
    static const std::array tables{
        ReplyTable{"short replies", shortReplyItems()},
        ReplyTable{"help", helpItems()},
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
        ReplyTable{"time and date", timekeeping::timeDateItems()},
        ReplyTable{"advice", adviceItems()},
        ReplyTable{"call at a chosen time", timekeeping::callItems()},
        ReplyTable{"countdown", timekeeping::countdownItems()},
    };
    return tables;
}

void attachReplies(platform::App& app, MenuOwner form) {
    platform::MenuSet& menus = forms::menusOf(app, form);
    for (const ReplyTable& table : replyTables()) {
        // Tables built with attached false, here greetings, version and the reading apology, are
        // skipped, so no handler is bound to their items by this loop.
        if (!table.attached) continue;
        for (const ReplyItem& entry : table.items) {
            // Each table may hold items of several windows, so only entries whose form matches the
            // one being attached are bound.
            if (entry.form != form) continue;
            platform::Menu& item = menus[QString::fromUtf16(entry.item)];
            // The handler captures app, item and entry by reference. It relies on the menu item
            // and the static table entry staying in place for as long as the handler can fire.
            item.onClick = [&app, &item, &entry] { runReplyTurn(app, entry.form, item, entry.turn); };
        }
    }
}

} // namespace dialogue
