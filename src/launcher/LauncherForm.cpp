#include "launcher/LauncherForm.h"

#include "core/SpeechLog.h"
#include "core/ToolWindow.h"
#include "core/VelmorineForm.h"
#include "mascot/ToolBarLines.h"

namespace launcher {

LauncherForm::LauncherForm(platform::App& app)
    : Form(app), StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})),
      window_(std::make_unique<core::ToolWindow>(QStringLiteral("ランチャー"))) {
    window_->onClose = [this] { this->app().unload<LauncherForm>(); };
}

LauncherForm::~LauncherForm() = default;

QWidget* LauncherForm::widget() const { return window_.get(); }

void LauncherForm::Show() { window_->show(); }

void LauncherForm::onUnload() {
    auto& v = app().form<core::VelmorineForm>();
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    v.Message->setText(mascot::LauncherClosedLine);
    v.Messageft->setText(v.Message->text());
    core::LogMascotLine(app());
    v.Bar5[2]->setVisible(true);
    v.Bar5[3]->setVisible(false);
    v.Bar5[4]->setVisible(false);
}

} // namespace launcher
