#pragma once

#include "forms/ToolWindow.h"

namespace launcher {

// The launcher bar. Its start-up timer starts the entries flagged to run with the program.
// Touching it makes it hidden; Show shows it; unloading it closes it for good.
class LauncherForm : public forms::ToolForm {
public:
    explicit LauncherForm(platform::App& app);
    void onUnload() override;

    platform::Timer& StartKidou;
};

} // namespace launcher
