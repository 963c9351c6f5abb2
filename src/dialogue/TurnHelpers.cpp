/*
 * Small shared steps for handlers that run a turn by hand: open it with counters and the gate,
 * read a menu caption, and write the settings.
 */
#include "dialogue/TurnHelpers.h"

#include "core/Settings.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"

namespace dialogue {

// Same order as runReplyTurn: the counters go first, so they stay set even when the gate then
// refuses.
bool grantTurn(platform::App& app, qint16 count, qint16 offCount) {
    auto& v = app.form<forms::VelmorineForm>();
    v.KaiwaCount = count;
    v.KaiwaOffCount = offCount;
    auto& t = app.form<forms::TalkForm>();
    t.Dousa();
    // Granted only when Dousa left DousaFrag at exactly 1.
    return t.DousaFrag == 1;
}

QString itemCaption(platform::App& app, const char16_t* item) {
    return app.form<forms::VelmorineForm>().menu(QString::fromUtf16(item)).caption;
}

// Writes the current user data to the program folder.
void saveSettings(platform::App& app) { core::writeUserData(app.programFolder(), core::userData(app)); }

} // namespace dialogue
