#pragma once

namespace platform {
class App;
}

namespace timekeeping {

// The hourly time signal. Osirase (15 s) passes the reading gate or the turn gate; what passes
// goes to ZihouTalk, which at minute 0 brings her back and says one of the hour's eleven
// lines; the gates are free after it at every minute. Nothing remembers an announcement: each
// tick of minute 0 that passes a gate announces again.
void Osirase_Timer(platform::App& app);
void ZihouTalk(platform::App& app);

// What every announcement does first (the hour, the calls, the countdown, the schedule's
// alarm): she closes the book if she may be interrupted reading, the main window is shown,
// the chat window too unless the user closed it, and the chime sounds when sound is on.
void AnnounceReady(platform::App& app);

} // namespace timekeeping
