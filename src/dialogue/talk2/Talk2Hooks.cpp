#include "dialogue/talk2/Talk2Tables.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/Stage.h"
#include "stage/VoicedLine.h"
#include "platform/Menu.h"

#include <algorithm>

namespace dialogue {
namespace {

core::Value& valueOf(core::UserData& u, WeekdayAnswer answer) {
    switch (answer) {
    case WeekdayAnswer::WeekPlan:
        return u.WeekPlanAnswer;
    case WeekdayAnswer::Mood:
        return u.MoodAnswer;
    case WeekdayAnswer::Room:
        return u.RoomAnswer;
    case WeekdayAnswer::Shout:
        return u.ShoutAnswer;
    case WeekdayAnswer::Snack:
    case WeekdayAnswer::Health:
        break;
    }
    return u.SnackAnswer;
}

void store(platform::App& app, WeekdayAnswer answer, const QString& keyword) {
    core::UserData& u = core::userData(app);
    if (answer == WeekdayAnswer::Health)
        u.HealthAnswer = keyword;
    else
        valueOf(u, answer) = core::Value(keyword);
    core::saveSettings(app);
}

qint16 dodged(qint16 count) { return count >= DodgesBeforeAnnoyed ? 1 : 0; }

// Past the third click nothing changes any more, so the count stops there and never wraps.
void countDodge(qint16& count) { count = std::min<qint16>(count + 1, DodgesBeforeAnnoyed); }

Talk2Dodges& dodges(platform::App& app) { return app.state<Talk2Dodges>(); }

} // namespace

QString storedAnswer(platform::App& app, WeekdayAnswer answer) {
    core::UserData& u = core::userData(app);
    return answer == WeekdayAnswer::Health ? u.HealthAnswer : valueOf(u, answer).toString();
}

void storeAnswer(Turn& t) {
    for (const AnswerKeyword& k : answerKeywords())
        if (t.item.name() == QString::fromUtf16(k.item)) store(t.app, k.answer, QString::fromUtf16(k.keyword));
}

qint16 planDodged(platform::App& app) { return dodged(core::globals(app).PlanDodgeCount); }
qint16 moodDodged(platform::App& app) { return dodged(dodges(app).MoodDodgeCount); }
qint16 reviewDodged(platform::App& app) { return dodged(dodges(app).ReviewDodgeCount); }
void countPlanDodge(Turn& t) { countDodge(core::globals(t.app).PlanDodgeCount); }
void countMoodDodge(Turn& t) { countDodge(dodges(t.app).MoodDodgeCount); }
void countReviewDodge(Turn& t) { countDodge(dodges(t.app).ReviewDodgeCount); }

qint16 reviewBranch(platform::App& app, const char16_t* first, const char16_t* second) {
    // Whole text against whole text: no trimming, no folding of case or width.
    const QString plan = storedAnswer(app, WeekdayAnswer::WeekPlan);
    if (plan.isEmpty()) return NoPlan;
    if (plan == QString::fromUtf16(first)) return FirstPlan;
    if (second && plan == QString::fromUtf16(second)) return SecondPlan;
    return OtherPlan;
}

// The plan goes in as the user's answer stored it; the name is spliced into the fixed pieces
// only, so a plan that happens to look like a placeholder stays as it is.
void splicePlan(Turn& t) {
    const QStringList pieces = QString::fromUtf16(t.row->line).split(QStringLiteral("%1"));
    QStringList spliced;
    for (const QString& piece : pieces)
        spliced << withName(t.app, piece);
    t.shown.line = spliced.join(storedAnswer(t.app, WeekdayAnswer::WeekPlan));
}

void forgetPlanWhenAnnoyed(Turn& t) {
    if (t.row && t.row->key == 1) store(t.app, WeekdayAnswer::WeekPlan, QString());
}

} // namespace dialogue
