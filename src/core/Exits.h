#pragma once

namespace core {
class VelmorineForm;
}
namespace dialogue {
class TalkForm;
}
namespace platform {
class App;
}

namespace core {

// The main window's unload: everything that must outlast this run is saved, then the
// program ends. Each saving step runs on its own: one that fails never keeps the others
// (the day's log, the settings, the tray icon's removal) from running, and the program
// always ends.
void VelmorineUnload(VelmorineForm& v);

// One good-night of the automatic exit: while she reads she closes the book first.
void SayounaraTalk(platform::App& app);

// The quit menu's items and the goodbye item of the talk menu.
void wireExits(VelmorineForm& v);
// The automatic exit and the immediate exit on Talk.
void wireTalkExits(dialogue::TalkForm& t);

} // namespace core
