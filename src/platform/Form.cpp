/*
 * Owns a form's timers and finds them by name. A form made ahead holds its enabled timers back
 * until startDesignTimers, and killTimers silences every one.
 */
#include "platform/Form.h"

#include "platform/App.h"

#include <stdexcept>

namespace platform {

Form::~Form() = default;

Timer& Form::timer(const QString& name, int intervalMs, bool enabled, std::function<void()> onTick) {
    timers_.push_back(std::make_unique<Timer>(app_.timers(), intervalMs, false, name));
    Timer& t = *timers_.back();
    t.onTick(std::move(onTick));
    // When the form is made ahead, an enabled timer is only remembered, and startDesignTimers
    // enables it later in creation order.
    if (app_.makingAhead()) {
        if (enabled) designRunning_.push_back(&t);
    } else {
        t.setEnabled(enabled);
    }
    return t;
}

Timer& Form::timerNamed(const QString& name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return *t;
    throw std::out_of_range("no timer " + name.toStdString());
}

void Form::startDesignTimers() {
    for (Timer* t : designRunning_)
        t->setEnabled(true);
    designRunning_.clear();
}

void Form::killTimers() {
    for (auto& t : timers_)
        t->kill();
}

} // namespace platform
