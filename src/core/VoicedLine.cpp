#include "core/VoicedLine.h"

#include "core/Settings.h"
#include "core/SpeechLog.h"
#include "core/VelmorineForm.h"

namespace core {

QString withName(platform::App& app, const char16_t* text) {
    const UserData& u = userData(app);
    // One pass over the table text: a name that itself holds "{name}" stays as typed.
    return QString::fromUtf16(text).replace(QStringLiteral("{name}"), u.UserName.toString() + u.UserAfterName);
}

void playVoice(platform::App& app, VoiceMethod voice) {
    if (voice) (app.form<VelmorineForm>().*voice)();
}

void speak(platform::App& app, const VoicedLine& line) {
    auto& v = app.form<VelmorineForm>();
    v.Message->setText(withName(app, line.text));
    playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    LogMascotLine(app);
}

} // namespace core
