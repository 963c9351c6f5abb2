#include "dialogue/main/MainDialogue.h"

namespace dialogue {

void wireReplyMenus(core::VelmorineForm&) {}

} // namespace dialogue
