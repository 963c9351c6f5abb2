#pragma once

#include "platform/App.h"

#include <QLabel>

#include <memory>

namespace forms {

// The splash: refuses a second copy of the program, shows her picture while the main
// window loads behind it, and hands over once her greeting stands in the balloon. Shown
// again, with its timer stopped, it is the version window.
class StartForm : public platform::Form {
public:
    explicit StartForm(platform::App& app);
    ~StartForm() override;
    QWidget* widget() const override { return window_.get(); }
    void onLoad() override;
    void show();

    platform::Timer& StartCrose;

private:
    void StartCrose_Timer();
    std::unique_ptr<QLabel> window_;
};

} // namespace forms
