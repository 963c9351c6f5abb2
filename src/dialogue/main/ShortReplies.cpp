#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireShortReplies(core::VelmorineForm&) {}

} // namespace dialogue
