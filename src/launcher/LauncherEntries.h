#pragma once

#include "platform/App.h"

#include <array>

namespace launcher {

// The launcher's registered entries, numbered 1 to 50 as the launcher numbers them.
struct LauncherEntries {
    // 0 empty, 1 folder, 2 file, 3 mail address, 4 web address; element 0 is unused.
    std::array<qint16, 51> LaunchKind{};
};

inline LauncherEntries& launcherEntries(platform::App& app) { return app.state<LauncherEntries>(); }

} // namespace launcher
