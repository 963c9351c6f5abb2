/*
 * Produces the start-up greeting from the hour. bandOf finds the table band whose inclusive hours
 * contain it, and greetingLine takes one of that band's lines and splices in the name. voiceOfBand
 * gets the voice through greetingVoice, whose fixed hour ranges are kept apart from the band
 * table.
 */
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
    // An hour that no band covers falls back to the first band.
    return greetingBands()[0];
}

} // namespace

GreetingVoice greetingVoice(int hour) {
    if (hour >= 4 && hour <= 11) return GreetingVoice::Ohayou;
    if (hour >= 12 && hour <= 18) return GreetingVoice::Konnichiwa;
    if (hour >= 19 && hour <= 23) return GreetingVoice::KonbanwaOrOkaeri;
    // Hours 0..3, and any value outside 0..23, end here. For example, 18 still gives Konnichiwa
    // and 19 gives the evening.
    return GreetingVoice::Otukare;
}

QString greetingLine(int hour, int index, const QString& name) {
    return spliceName(QString::fromUtf16(bandOf(hour).lines.at(static_cast<size_t>(index))), name);
}

// The band's greeting voice; the evening draws between two.
forms::Voice voiceOfBand(platform::App& app, int hour) {
    switch (greetingVoice(hour)) {
    case GreetingVoice::Ohayou:
        return forms::Voice::Ohayou;
    case GreetingVoice::Konnichiwa:
        return forms::Voice::Konnichiwa;
    case GreetingVoice::KonbanwaOrOkaeri:
        // Only the evening spends a random draw here, so the number of draws in greet depends on
        // the hour.
        return app.random().index(2) == 0 ? forms::Voice::Konbanwa : forms::Voice::Okaeri;
    case GreetingVoice::Otukare:
        break;
    }
    return forms::Voice::Otukare;
}

void greet(platform::App& app, int hour) {
    // The draws come in this order: the line, the gesture's, the evening voice.
    const QString line = greetingLine(hour, app.random().index(16), nameWithHonorific(app));
    stage::RandomGesture(app);
    say(app, {.line = line, .voice = voiceOfBand(app, hour)});
}

} // namespace dialogue
