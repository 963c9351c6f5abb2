#pragma once

namespace platform {
class App;
}

namespace media {

// Plays the registered exit theme on the hub's third player, when one is registered and
// sounds are on.
void PlaySyuuryouMusic(platform::App& app);

} // namespace media
