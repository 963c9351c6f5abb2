#include "media/ThemeMusic.h"

namespace media {

// The exit theme comes with the theme-music list; until then no theme is registered.
void PlaySyuuryouMusic(platform::App&) {}

} // namespace media
