/*
 * Helpers that reach forms through the app: one sets the talk counts and runs TalkForm's Dousa,
 * one reads a menu caption, one saves the settings.
 */
#include "core/TurnHelpers.h"

#include "core/Settings.h"
#include "core/VelmorineForm.h"
#include "dialogue/talk/TalkForm.h"

namespace core {

// The counts are set before Dousa runs so that it sees them; the result is whether DousaFrag is 1
// afterwards.
bool grantTurn(platform::App& app, qint16 count, qint16 offCount) {
    auto& v = app.form<VelmorineForm>();
    v.KaiwaCount = count;
    v.KaiwaOffCount = offCount;
    auto& t = app.form<dialogue::TalkForm>();
    t.Dousa();
    return t.DousaFrag == 1;
}

QString itemCaption(platform::App& app, const char16_t* item) {
    return app.form<VelmorineForm>().menu(QString::fromUtf16(item)).caption;
}

void saveSettings(platform::App& app) { writeUserData(app.programFolder(), userData(app)); }

} // namespace core
