#include "launcher/LauncherForm.h"

#include "stage/Say.h"
#include "forms/Windows.h"
#include "mascot/ToolBarLines.h"

namespace launcher {

LauncherForm::LauncherForm(platform::App& app)
    : forms::ToolForm(app, QStringLiteral("ランチャー")),
      StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})) {
    closeUnloads<LauncherForm>();
}

void LauncherForm::onUnload() {
    stage::say(app(), {.line = mascot::LauncherClosedLine, .balloon = stage::Balloon::MessageAndShadow, .counters = {5, 8}},
               stage::Logged::her());
    forms::Velmorine(app()).Bar5.showNormal();
}

} // namespace launcher
