#include "dialogue/main/Greeting.h"

#include "dialogue/Stage.h"
#include "stage/VoicedLine.h"
#include "dialogue/main/GreetingTable.h"
#include "forms/Windows.h"
#include "stage/Actions.h"

namespace dialogue {
namespace {

const GreetingBand& bandOf(int hour) {
    for (const GreetingBand& b : greetingBands())
        if (hour >= b.firstHour && hour <= b.lastHour) return b;
    return greetingBands()[0];
}

} // namespace

GreetingVoice greetingVoice(int hour) {
    if (hour >= 4 && hour <= 11) return GreetingVoice::Ohayou;
    if (hour >= 12 && hour <= 18) return GreetingVoice::Konnichiwa;
    if (hour >= 19 && hour <= 23) return GreetingVoice::KonbanwaOrOkaeri;
    return GreetingVoice::Otukare;
}

QString greetingLine(int hour, int index, const QString& name) {
    return spliceName(QString::fromUtf16(bandOf(hour).lines.at(static_cast<size_t>(index))), name);
}

void greet(platform::App& app, int hour) {
    auto& v = forms::Velmorine(app);
    v.Message->setText(greetingLine(hour, app.random().index(16), nameWithHonorific(app)));
    stage::RandomGesture(app);
    switch (greetingVoice(hour)) {
    case GreetingVoice::Ohayou:
        v.KoeOhayou();
        break;
    case GreetingVoice::Konnichiwa:
        v.KoeKonnichiwa();
        break;
    case GreetingVoice::KonbanwaOrOkaeri:
        if (app.random().index(2) == 0)
            v.KoeKonbanwa();
        else
            v.KoeOkaeri();
        break;
    case GreetingVoice::Otukare:
        v.KoeOtukare();
        break;
    }
}

} // namespace dialogue
