#include "launcher/LauncherForm.h"

#include "stage/ReplyTurn.h"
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
    stage::setCounters(app(), {5, 8});
    stage::sayRow(app(), stage::rowWithKey(mascot::LauncherToggle, mascot::Closed), stage::Logged::her());
    forms::Velmorine(app()).Bar5.showNormal();
}

} // namespace launcher
