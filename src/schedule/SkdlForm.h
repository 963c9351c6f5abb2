#pragma once

#include "platform/App.h"

#include <memory>

namespace core {
class ToolWindow;
}

namespace schedule {

// The weekly schedule book. Showing it makes it when it is not there yet; hiding keeps it.
class SkdlForm : public platform::Form {
public:
    explicit SkdlForm(platform::App& app);
    ~SkdlForm() override;
    QWidget* widget() const override;
    void onUnload() override;

    void Show();
    void Hide();

private:
    std::unique_ptr<core::ToolWindow> window_;
};

} // namespace schedule
