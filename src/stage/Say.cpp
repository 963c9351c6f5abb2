/*
 * say() applies one line's effects in a fixed order: counters, face, balloon labels, popup kind,
 * story, voice, then the log. The log step stores the user's line in UserUtterance, passes the
 * text to the toldToLog hook, and calls the chat-log writer that Logged::What selects. setCounters
 * and offer each set one field alone, skipping it when the value is negative or kind::Unchanged.
 */
#include "stage/Say.h"

#include "core/Globals.h"
#include "stage/Hooks.h"
#include "stage/ReplyTurn.h"
#include "stage/SpeechLog.h"

namespace stage {

void setCounters(platform::App& app, Counters counters) {
    auto& v = forms::Velmorine(app);
    // A negative field is left alone, so {8, -1} sets KaiwaCount to 8 and keeps KaiwaOffCount.
    if (counters.count >= 0) v.KaiwaCount = counters.count;
    if (counters.off >= 0) v.KaiwaOffCount = counters.off;
}

void offer(platform::App& app, qint16 kind) {
    if (kind != kind::Unchanged) forms::Velmorine(app).Popupnosyurui = kind;
}

void say(platform::App& app, const Spoken& spoken, const Logged& logged) {
    setCounters(app, spoken.counters);
    showFace(app, spoken.face);
    auto& v = forms::Velmorine(app);
    switch (spoken.balloon) {
    case Balloon::Keep:
        break;
    case Balloon::Message:
        v.Message->setText(spoken.line);
        break;
    case Balloon::MessageAndShadow:
        v.Message->setText(spoken.line);
        // Message is written first, so the shadow copies the new line.
        v.Messageft->setText(v.Message->text());
        break;
    case Balloon::Shadow:
        v.Messageft->setText(v.Message->text());
        break;
    case Balloon::Cleared:
        v.Message->setText(QString());
        v.Messageft->setText(QString());
        break;
    }
    offer(app, spoken.kind);
    // The story is written only when it is not kind::Unchanged and storyOf() returns a non-null
    // pointer for the owner.
    if (spoken.story != kind::Unchanged)
        if (qint16* story = storyOf(app, spoken.storyOf)) *story = spoken.story;
    forms::playVoice(app, spoken.voice);
    // This is stored before the hook and the log writers, which both read UserUtterance.
    if (logged.user) core::globals(app).UserUtterance = *logged.user;
    if (const auto& watch = hooks(app).toldToLog) {
        if (logged.what == Logged::What::User || logged.what == Logged::What::Exchange)
            watch(core::globals(app).UserUtterance);
        // The hook reads the balloon after the switch above has written it.
        if (logged.what == Logged::What::Her || logged.what == Logged::What::Exchange) watch(v.Message->text());
    }
    switch (logged.what) {
    case Logged::What::Nothing:
        break;
    case Logged::What::Her:
        LogMascotLine(app);
        break;
    case Logged::What::User:
        LogUserUtterance(app);
        break;
    case Logged::What::Exchange:
        FinishTurn(app);
        break;
    }
}

} // namespace stage
