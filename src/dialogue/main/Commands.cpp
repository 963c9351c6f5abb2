#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireCommands(core::VelmorineForm&) {}

} // namespace dialogue
