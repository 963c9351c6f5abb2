#pragma once

namespace core {
class VelmorineForm;
}
namespace dialogue {
class TalkForm;
}

namespace mascot {

// Her face and gesture animations on the main window and on Talk.
void wireAnimations(core::VelmorineForm& v);
void wireTalkAnimations(dialogue::TalkForm& t);

} // namespace mascot
