#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireHelpMenu(core::VelmorineForm&) {}

} // namespace dialogue
