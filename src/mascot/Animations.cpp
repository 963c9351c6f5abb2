#include "mascot/Animations.h"

namespace mascot {

void wireAnimations(core::VelmorineForm&) {}
void wireTalkAnimations(dialogue::TalkForm&) {}

} // namespace mascot
