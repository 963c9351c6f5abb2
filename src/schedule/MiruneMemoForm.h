#pragma once

#include "forms/ToolWindow.h"

namespace schedule {

// The memo pad. Showing it makes it when it is not there yet; hiding keeps it with its page.
class MiruneMemoForm : public forms::ToolForm {
public:
    explicit MiruneMemoForm(platform::App& app);
    void onUnload() override;
};

} // namespace schedule
