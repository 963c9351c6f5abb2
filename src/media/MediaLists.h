#pragma once

namespace platform {
class App;
}

namespace media {

// The call-up pictures ("Gazou07.vlm") and the theme music ("Music07.vlm"); each returns
// whether its list was read.
bool ReadGazouData(platform::App& app);
bool ReadMusicData(platform::App& app);
// Arms the start-up theme when one is registered.
void CheckKidouMusic(platform::App& app);

} // namespace media
