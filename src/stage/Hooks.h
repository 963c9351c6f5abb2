#pragma once

#include "platform/App.h"

namespace stage {

// What the stage calls of a feature, installed by the program: the stage stands below the
// features and never includes them.
struct Hooks {
    // A dictionary reply's action "actMemoHiraku" hands the memo pad over.
    void (*openMemo)(platform::App&) = nullptr;
};

inline Hooks& hooks(platform::App& app) { return app.state<Hooks>(); }

} // namespace stage
