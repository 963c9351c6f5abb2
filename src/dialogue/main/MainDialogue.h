#pragma once

namespace forms {
class VelmorineForm;
}

namespace dialogue {

// The greeting items of the talk menu: each decides first whether it greets, answers a topic
// word or is interrupted in her reading, then runs its turn.
void wireGreetings(forms::VelmorineForm& v);

} // namespace dialogue
