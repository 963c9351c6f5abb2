#include "stage/ReadingInterruption.h"

#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"
#include "forms/Windows.h"

namespace stage {

bool readingUndisturbed(platform::App& app) {
    const forms::VelmorineForm& v = forms::Velmorine(app);
    return v.Khonwoyomu.enabled() && forms::Talk(app).HonyomuDousaFrag == 1 && !v.Honwotoziru.enabled() &&
           !v.Modosu.enabled() && !v.Mekuru.enabled();
}

void closeBook(platform::App& app) {
    forms::Velmorine(app).Honwotoziru.setEnabled(true);
    freeReadingGate(app);
}

void closeBookAndSay(platform::App& app, const ReplyRow& row) {
    closeBook(app);
    say(app, {.line = withName(app, row.line), .voice = row.voice}, Logged::exchangeAsLeft());
    offer(app, kind::mOhanasi);
}

LineFamily readingInterruptionFamily() {
    return {QStringLiteral("a call that finds her reading: she closes the book"),
            {lineGroup(QStringLiteral("the voices most callers give"), drawOf(6), ReadingInterruptionRows,
                       QStringLiteral("others give the same lines their own voices"))}};
}

} // namespace stage
