#pragma once

#include "forms/ToolWindow.h"

namespace schedule {

// The weekly schedule book. Showing it makes it when it is not there yet; hiding keeps it.
class SkdlForm : public forms::ToolForm {
public:
    explicit SkdlForm(platform::App& app);
    void onUnload() override;
};

} // namespace schedule
