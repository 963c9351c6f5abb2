#pragma once

#include "platform/App.h"

#include <QString>

#include <functional>

namespace stage {

// What the stage calls of a feature, installed by the program: the stage stands below the
// features and never includes them.
struct Hooks {
    // A dictionary reply's action "actMemoHiraku" hands the memo pad over.
    void (*openMemo)(platform::App&) = nullptr;
    // Watchers for a run that checks the day's log against what she was told to say; the
    // program installs none. Every line as it goes to the day's log (a loaded log's lines
    // among them), every entry the speech log's writers make, and every line the say door is
    // told to log (her line, the user's, both for an exchange).
    std::function<void(const QString& line)> dayLogLine;
    std::function<void(const QString& entry)> loggedEntry;
    std::function<void(const QString& line)> toldToLog;
};

inline Hooks& hooks(platform::App& app) { return app.state<Hooks>(); }

} // namespace stage
