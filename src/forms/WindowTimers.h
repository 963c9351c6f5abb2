#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

#include <QString>

#include <span>

namespace forms {

// A timer of a feature window, by the name the window gives it, and the handler of its tick;
// the feature keeps the table beside its handlers.
template <class Window> struct WindowTimer {
    const char16_t* timer;
    void (*tick)(Window&);
};

// Makes each timer of the table tick with its handler, the window passed in.
template <class Window> void attachTimers(Window& window, std::span<const WindowTimer<Window>> table) {
    for (const WindowTimer<Window>& row : table)
        window.timerNamed(QString::fromUtf16(row.timer)).onTick([&window, tick = row.tick] { tick(window); });
}

} // namespace forms
