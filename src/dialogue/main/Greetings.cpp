#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireGreetings(core::VelmorineForm&) {}

} // namespace dialogue
