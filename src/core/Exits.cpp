#include "core/Exits.h"

#include "core/VelmorineForm.h"

namespace core {

void VelmorineUnload(VelmorineForm& v) { v.app().end(); }
void wireExits(VelmorineForm&) {}
void wireTalkExits(dialogue::TalkForm&) {}

} // namespace core
