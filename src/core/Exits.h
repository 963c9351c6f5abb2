#pragma once

namespace core {
class VelmorineForm;
}
namespace dialogue {
class TalkForm;
}

namespace core {

// The main window's unload: the orderly exit of the program.
void VelmorineUnload(VelmorineForm& v);
void wireExits(VelmorineForm& v);
void wireTalkExits(dialogue::TalkForm& t);

} // namespace core
