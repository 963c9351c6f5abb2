#include "dialogue/VoicedLine.h"

#include "core/Settings.h"
#include "dialogue/SpeechLog.h"
#include "forms/VelmorineForm.h"

namespace dialogue {

QString withName(platform::App& app, const char16_t* text) {
    const core::UserData& u = core::userData(app);
    // One pass over the table text: a name that itself holds "{name}" stays as typed.
    return QString::fromUtf16(text).replace(QStringLiteral("{name}"), u.UserName.toString() + u.UserAfterName);
}

void playVoice(platform::App& app, VoiceMethod voice) {
    if (voice) (app.form<forms::VelmorineForm>().*voice)();
}

void speak(platform::App& app, const VoicedLine& line) {
    auto& v = app.form<forms::VelmorineForm>();
    v.Message->setText(withName(app, line.text));
    playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    LogMascotLine(app);
}

} // namespace dialogue
