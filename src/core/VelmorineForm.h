/*
 * The main form owns its window widget and hands it out through widget(); the window lives exactly
 * as long as the form.
 */
#pragma once

#include "platform/App.h"

#include <QWidget>

#include <memory>

namespace core {

// The main window: where she stands.
class VelmorineForm : public platform::Form {
public:
    explicit VelmorineForm(platform::App& app);
    ~VelmorineForm() override;
    QWidget* widget() const override { return window_.get(); }

    void onLoad() override;
    void onUnload() override;

private:
    // Holds the window whose close unloads this form.
    std::unique_ptr<QWidget> window_;
};

} // namespace core
