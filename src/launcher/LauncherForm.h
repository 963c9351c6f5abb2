#pragma once

#include "platform/App.h"

#include <memory>

namespace core {
class ToolWindow;
}

namespace launcher {

// The launcher bar. Its start-up timer starts the entries flagged to run with the program.
// Touching it makes it hidden; Show shows it; unloading it closes it for good.
class LauncherForm : public platform::Form {
public:
    explicit LauncherForm(platform::App& app);
    ~LauncherForm() override;
    QWidget* widget() const override;
    void onUnload() override;

    void Show();

    platform::Timer& StartKidou;

private:
    std::unique_ptr<core::ToolWindow> window_;
};

} // namespace launcher
