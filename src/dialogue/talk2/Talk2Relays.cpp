#include "dialogue/talk2/Talk2Tables.h"

#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

#include <algorithm>

namespace dialogue {
namespace {

using forms::Talk2;

const Monologue* monologueWhere(const char16_t* Monologue::*field, const QString& name) {
    const auto all = monologues();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Monologue& m) { return QString::fromUtf16(m.*field) == name; });
    return it == all.end() ? nullptr : &*it;
}

// The picker: while the word-learning prompt is pending it gives way; otherwise, at each beat
// with an empty balloon, it draws a topic and stays on until the topic has been tried.
void Wadai2_Timer(platform::App& app) {
    auto& t2 = Talk2(app);
    if (t2.Gakusyuu.enabled()) {
        t2.Wadai2.setEnabled(false);
        return;
    }
    if (balloonInUse(app)) return;
    const auto topics = idleTopicItems();
    const int r = app.random().index(15);
    if (r < static_cast<int>(topics.size()))
        t2.timerNamed(QString::fromUtf16(topics[static_cast<size_t>(r)].timer)).setEnabled(true);
    else
        t2.YosyuuData.setEnabled(true);
}

bool pickerWaits(platform::App& app) { return !Talk2(app).Gakusyuu.enabled() && balloonInUse(app); }

// A starter keeps its reply timer running; a timer already on keeps its beat.
struct Relay {
    const char16_t* starter;
    const char16_t* reply;
};
constexpr Relay Relays[] = {
    {u"timAtodeEnd", u"timAtodeEndOff"},
    {u"timAtodekiku", u"timAtodekiiteOff"},
    {u"timAtodeKikinaosu", u"timAtodekikinaosuOff"},
};

} // namespace

void stopPicker(Turn& t) { Talk2(t.app).Wadai2.setEnabled(false); }

void clearBalloon(Turn& t) { say(t.app, {.balloon = Balloon::Cleared}); }

void startMonologue(Turn& t) {
    if (const Monologue* m = monologueWhere(&Monologue::item, t.item.name()))
        Talk2(t.app).timerNamed(QString::fromUtf16(m->timer)).setEnabled(true);
}

void nextStep(Turn& t) {
    const Monologue* m = t.timer ? monologueWhere(&Monologue::timer, t.timer->name()) : nullptr;
    if (!m) return;
    qint16& step = t.app.state<AdviceCounts>().*(m->count);
    // Set during the timer's own tick, the pause counts from this line.
    if (step >= 0 && step < static_cast<qint16>(m->pauses.size())) {
        t.timer->setInterval(m->pauses[static_cast<size_t>(step)]);
        ++step;
        return;
    }
    t.timer->setInterval(1000);
    step = 0;
    t.timer->setEnabled(false);
}

void stopRepeatOffer(Turn& t) { Talk2(t.app).timAtodeKikinaosu.setEnabled(false); }
void stopApologyStarter(Turn& t) { Talk2(t.app).timAtodekiku.setEnabled(false); }

void stopFarewellStarterAndExit(Turn& t) {
    Talk2(t.app).timAtodeEnd.setEnabled(false);
    forms::Talk(t.app).SokuSyuuryou.setEnabled(true);
}

void wireTalk2Relays(platform::Form& form) {
    platform::App& app = form.app();
    platform::Timer& picker = form.timerNamed(QStringLiteral("Wadai2"));
    picker.onTick([&app] { Wadai2_Timer(app); });
    picker.idleWhen([&app] { return pickerWaits(app); });
    for (const Relay& relay : Relays) {
        platform::Timer& reply = form.timerNamed(QString::fromUtf16(relay.reply));
        platform::Timer& starter = form.timerNamed(QString::fromUtf16(relay.starter));
        starter.onTick([&reply] { reply.setEnabled(true); });
        starter.idleWhen([&reply] { return reply.enabled(); });
    }
    // Said while she talks: nothing now, a reply once she has finished.
    Talk2(app).menus[QStringLiteral("mTenTen")].onClick = [&app] { Talk2(app).timAtodeKikinaosu.setEnabled(true); };
}

} // namespace dialogue
