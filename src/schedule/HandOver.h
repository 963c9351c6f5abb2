#pragma once

namespace platform {
class App;
}

namespace schedule {

// She hands over the memo pad or the schedule book as a book she takes out: whoever asks
// starts her take-out animation (Velmorine.Honwodasu), then switches on the watcher here.
// The watcher (Talk.MemoOsirasegoHiraku, Talk.ScdlOsirasegoHiraku, every 200 ms) waits until
// the animation has ended, then opens the window once and switches itself off; the schedule
// book's also lists today's and tomorrow's appointments in the chat list. Switching it
// on while it waits changes nothing.
void startMemoHandOver(platform::App& app);
void startSkdlHandOver(platform::App& app);

// The watchers' ticks.
void MemoOsirasegoHiraku_Timer(platform::App& app);
void ScdlOsirasegoHiraku_Timer(platform::App& app);

} // namespace schedule
