#pragma once

#include "platform/App.h"

namespace launcher {

// The launcher bar. Its start-up timer starts the entries flagged to run with the program.
class LauncherForm : public platform::Form {
public:
    explicit LauncherForm(platform::App& app);

    platform::Timer& StartKidou;
};

} // namespace launcher
