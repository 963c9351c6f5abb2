#pragma once

namespace forms {
class VelmorineForm;
}
namespace forms {
class TalkForm;
}
namespace platform {
class App;
}

namespace program {

// The main window's unload: everything that must outlast this run is saved, then the
// program ends. Each saving step runs on its own: one that fails never keeps the others
// (the day's log, the settings, the tray icon's removal) from running, and the program
// always ends.
void velmorineUnload(forms::VelmorineForm& v);

// The desktop asked her to end (a signal, the session's end): the main window's unload, as when
// she ends by herself, then the end.
void endOnRequest(platform::App& app);

// The quit menu's "終了する".
void wireExits(forms::VelmorineForm& v);
// The automatic exit: the exit theme, three good-nights, then the immediate exit.
void ZidouSyuuryou_Timer(platform::App& app);
// The immediate exit: five seconds after it is switched on the main window unloads.
void SokuSyuuryou_Timer(platform::App& app);

} // namespace program
