#pragma once

#include <QString>

namespace platform {
class App;
}

namespace dialogue {

enum class GreetingVoice { Ohayou, Konnichiwa, KonbanwaOrOkaeri, Otukare };

// The greeting band's voice for an hour of the day (0..23).
GreetingVoice greetingVoice(int hour);
// Line `index` (0..15) of the band of `hour`, with `name` (name and honorific) spliced in.
QString greetingLine(int hour, int index, const QString& name);
// The whole greeting of the start-up: a drawn line, a gesture and the band's voice.
void greet(platform::App& app, int hour);

} // namespace dialogue
