#pragma once

namespace core {
class VelmorineForm;
}
namespace dialogue {
class TalkForm;
class Talk2Form;
}

namespace mascot {

// Each window's timers, controls and menu items get their handlers here, once, when the
// window is made: the parts of the program that own them are then free of the windows'
// construction.
void wireVelmorine(core::VelmorineForm& v);
void wireTalk(dialogue::TalkForm& t);
void wireTalk2(dialogue::Talk2Form& t);

} // namespace mascot
