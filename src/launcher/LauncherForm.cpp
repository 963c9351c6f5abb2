#include "launcher/LauncherForm.h"

#include "core/SpeechLog.h"
#include "core/VelmorineForm.h"
#include "mascot/ToolBarLines.h"

namespace launcher {

LauncherForm::LauncherForm(platform::App& app)
    : ToolForm(app, QStringLiteral("ランチャー")), StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})) {
    closeUnloads<LauncherForm>();
}

void LauncherForm::onUnload() {
    auto& v = app().form<core::VelmorineForm>();
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    v.Message->setText(mascot::LauncherClosedLine);
    v.Messageft->setText(v.Message->text());
    core::LogMascotLine(app());
    v.Bar5.showNormal();
}

} // namespace launcher
