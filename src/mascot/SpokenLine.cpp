/*
 * Shows a table line: the name is filled in, the voice plays, the text is copied to the second
 * label, and the line is logged.
 */
#include "mascot/SpokenLine.h"

#include "core/SpeechLog.h"
#include "core/VelmorineForm.h"

namespace mascot {

void speak(platform::App& app, const SpokenLine& line) {
    auto& v = app.form<core::VelmorineForm>();
    v.Message->setText(lineText(app, line));
    core::playVoice(app, line.voice);
    v.Messageft->setText(v.Message->text());
    core::LogMascotLine(app);
}

} // namespace mascot
