#pragma once

namespace platform {
class App;
}

namespace media {

// The theme tunes on the registration hub's players: the start-up theme on MMControl1, the
// call-up theme on MMControl2, the exit theme on MMControl3. A theme plays only while the sound
// switch is on (the task tray does not silence it), with "open", "prev" and "play"; a file the
// player cannot take plays nothing, without a word.

// The call-up and the exit theme, as registered in the music list read afresh.
void PlayYobidasiMusic(platform::App& app);
void PlaySyuuryouMusic(platform::App& app);
// Closes all three players, whatever they play: the call-up window's end and the program's.
void closeThemes(platform::App& app);

// The one-shot timers of Talk2: the start-up theme as the list was read at start-up, 3 s in;
// the call-up theme 2 s after the call-up window appeared. Each switches itself off.
void MusicKidousuru_Timer(platform::App& app);
void MusicYobidasu_Timer(platform::App& app);

} // namespace media
