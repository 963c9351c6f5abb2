/*
 * Does what the program's exit needs from the launcher: it keeps the bar's place and writes its
 * files.
 */
#include "launcher/LauncherSave.h"

#include "launcher/LauncherData.h"
#include "launcher/LauncherForm.h"

namespace launcher {

void keepLauncherPosition(platform::App& app) {
    // With no bar loaded there is no place to keep.
    if (!app.loaded<LauncherForm>()) return;
    app.form<LauncherForm>().keepPosition();
}

bool WriteLauncherData(platform::App& app) { return writeLauncherFiles(app); }

} // namespace launcher
