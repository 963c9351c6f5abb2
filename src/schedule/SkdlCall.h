#pragma once

#include "core/Value.h"
#include "platform/App.h"

namespace schedule {

// The schedule call-up: which slot of today fired last, and whether the call still waits for the
// user. While SkdlCallFlag is 1 the schedule book opens on that slot when it is loaded.
struct SkdlCallState {
    core::Value SkdlCallHour;
    core::Value SkdlCallMin;
    core::Value SkdlCallSlot;
    qint16 SkdlCallFlag = 0;
};

inline SkdlCallState& skdlCall(platform::App& app) { return app.state<SkdlCallState>(); }

} // namespace schedule
