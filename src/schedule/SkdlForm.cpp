#include "schedule/SkdlForm.h"

#include "core/ToolWindow.h"
#include "core/VelmorineForm.h"

namespace schedule {

SkdlForm::SkdlForm(platform::App& app)
    : Form(app), window_(std::make_unique<core::ToolWindow>(QStringLiteral("スケジュール帳"))) {
    window_->onClose = [this] { this->app().unload<SkdlForm>(); };
}

SkdlForm::~SkdlForm() = default;

QWidget* SkdlForm::widget() const { return window_.get(); }

void SkdlForm::Show() { window_->show(); }

void SkdlForm::Hide() { window_->hide(); }

void SkdlForm::onUnload() {
    auto& v = app().form<core::VelmorineForm>();
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    // The button's flag is taken from the image it shows, as a press would take it.
    if (!v.Bar2[2]->isHidden()) v.Bar2234Frag = 0;
    if (!v.Bar2[4]->isHidden()) v.Bar2234Frag = 1;
    v.Bar2[2]->setVisible(true);
    v.Bar2[3]->setVisible(false);
    v.Bar2[4]->setVisible(false);
}

} // namespace schedule
