#include "schedule/MiruneMemoForm.h"
#include "forms/Windows.h"

namespace schedule {

MiruneMemoForm::MiruneMemoForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("みるねメモ")) {
    closeUnloads<MiruneMemoForm>();
}

void MiruneMemoForm::onUnload() {
    // The memo button shows the pad closed again.
    forms::Velmorine(app()).Bar.showNormal();
}

} // namespace schedule
