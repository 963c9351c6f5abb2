#include "schedule/MiruneMemoForm.h"

#include "core/ToolWindow.h"
#include "core/VelmorineForm.h"

namespace schedule {

MiruneMemoForm::MiruneMemoForm(platform::App& app)
    : Form(app), window_(std::make_unique<core::ToolWindow>(QStringLiteral("みるねメモ"))) {
    window_->onClose = [this] { this->app().unload<MiruneMemoForm>(); };
}

MiruneMemoForm::~MiruneMemoForm() = default;

QWidget* MiruneMemoForm::widget() const { return window_.get(); }

void MiruneMemoForm::Show() { window_->show(); }

void MiruneMemoForm::Hide() { window_->hide(); }

void MiruneMemoForm::onUnload() {
    // The memo button shows the pad closed again.
    const core::ImageArray& bar = app().form<core::VelmorineForm>().Bar;
    bar[2]->setVisible(true);
    bar[3]->setVisible(false);
    bar[4]->setVisible(false);
}

} // namespace schedule
