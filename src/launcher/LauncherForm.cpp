#include "launcher/LauncherForm.h"

#include "stage/SpeechLog.h"
#include "forms/Windows.h"
#include "mascot/ToolBarLines.h"

namespace launcher {

LauncherForm::LauncherForm(platform::App& app)
    : forms::ToolForm(app, QStringLiteral("ランチャー")),
      StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})) {
    closeUnloads<LauncherForm>();
}

void LauncherForm::onUnload() {
    auto& v = forms::Velmorine(app());
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    v.Message->setText(mascot::LauncherClosedLine);
    v.Messageft->setText(v.Message->text());
    stage::LogMascotLine(app());
    v.Bar5.showNormal();
}

} // namespace launcher
