#pragma once

#include "platform/App.h"

#include <memory>

namespace core {
class ToolWindow;
}

namespace schedule {

// The memo pad. Showing it makes it when it is not there yet; hiding keeps it with its page.
class MiruneMemoForm : public platform::Form {
public:
    explicit MiruneMemoForm(platform::App& app);
    ~MiruneMemoForm() override;
    QWidget* widget() const override;
    void onUnload() override;

    void Show();
    void Hide();

private:
    std::unique_ptr<core::ToolWindow> window_;
};

} // namespace schedule
