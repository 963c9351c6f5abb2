/*
 * Builds the list of every line family for the lines tool, once. Each reply table and each timer
 * table becomes one family with a group per item. The families the dialogue files give are then
 * added, and each is merged into an earlier family when their titles match. The result is kept for
 * the program's life and handed out by reference.
 */
#include "program/DialogueCatalogue.h"

#include "chatbot/ChatCommandLines.h"
#include "chatbot/KaiwaLogTexts.h"
#include "chatbot/TeachingTexts.h"
#include "chatbot/WebCollectionTexts.h"
#include "dialogue/main/ExitLines.h"
#include "dialogue/main/NameEntryTexts.h"
#include "dialogue/main/SettingsLines.h"
#include "launcher/QuickLaunchTexts.h"
#include "mascot/ChestPokeLines.h"
#include "mascot/IdleLines.h"
#include "mascot/ToolBarLines.h"
#include "mascot/TopMostLines.h"
#include "schedule/MemoTexts.h"
#include "stage/ReadingInterruption.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/CallUpTexts.h"
#include "timekeeping/ClockPictureLines.h"
#include "timekeeping/HourLines.h"

#include <algorithm>

namespace program {
namespace {

QString ownerName(forms::MenuOwner owner) {
    switch (owner) {
    case forms::MenuOwner::Talk:
        return QStringLiteral("Talk");
    case forms::MenuOwner::Talk2:
        return QStringLiteral("Talk2");
    case forms::MenuOwner::Velmorine:
        break;
    }
    // Velmorine breaks out to this common return, which also names any value outside the three
    // enumerators.
    return QStringLiteral("Velmorine");
}

LineGroup turnGroup(forms::MenuOwner form, const char16_t* name, const stage::ReplyTurn& turn) {
    // The heading joins the window's name and the item's name, as "Talk." followed by the item,
    // while the turn's selector, counters, rows and its face and kind after finishing are carried
    // over as they stand.
    return {.heading = ownerName(form) + u'.' + QString::fromUtf16(name),
            .selector = turn.selector,
            .counters = turn.counters,
            .faceAfter = turn.faceAfterFinish,
            .kindAfter = turn.kindAfterFinish,
            .rows = turn.rows};
}

// The rows her handlers say by themselves, each family given by the file that holds its lines,
// in the order the listing shows them. Two files may give groups of one family.
constexpr LineFamily (*Families[])() = {
    dialogue::goodNightFamily,           dialogue::nameEntryFamily,     stage::readingInterruptionFamily,
    mascot::offerFamily,                 mascot::chestPokeFamily,       mascot::toolBarFamily,
    timekeeping::clockPictureFamily,     timekeeping::callUpFamily,     timekeeping::alarmFamily,
    mascot::topMostFamily,               dialogue::settingsFamily,      launcher::lines::quickLaunchFamily,
    chatbot::kaiwalog::logViewerFamily,  schedule::memo::memoFamily,    chatbot::teach::teachingFamily,
    chatbot::web::webCollectionFamily,   chatbot::chatCommandFamily,    timekeeping::timeSignalFamily,
};

std::vector<LineFamily> makeFamilies() {
    std::vector<LineFamily> all;
    for (const stage::ReplyTable& table : replyTables()) {
        LineFamily& f = all.emplace_back(LineFamily{QString::fromUtf8(table.name), {}});
        for (const stage::ReplyItem& item : table.items)
            f.groups.push_back(turnGroup(item.form, item.item, item.turn));
    }
    for (const stage::TimerTable& table : timerTables()) {
        // The suffix tells this family apart from a reply table of the same name when a given
        // family's title is matched below.
        LineFamily& f = all.emplace_back(LineFamily{QString::fromUtf8(table.name) + QStringLiteral(" (timers)"), {}});
        for (const stage::TimerItem& item : table.items)
            f.groups.push_back(turnGroup(item.form, item.timer, item.turn));
    }
    for (const auto family : Families) {
        LineFamily given = family();
        // The first family with the same title takes the given groups at its end and keeps its
        // place in the listing; when two files give one family, the second file's groups follow
        // the first's.
        const auto same = std::find_if(all.begin(), all.end(), [&](const LineFamily& f) { return f.title == given.title; });
        if (same == all.end())
            all.push_back(std::move(given));
        else
            same->groups.insert(same->groups.end(), given.groups.begin(), given.groups.end());
    }
    return all;
}

} // namespace

const std::vector<LineFamily>& lineFamilies() {
    // Built on the first call and kept: every caller gets the same vector, which lives until the
    // program ends.
    static const std::vector<LineFamily> families = makeFamilies();
    return families;
}

} // namespace program
