#include "media/MediaLists.h"

namespace media {

// The picture and music lists come with their registration windows.
bool ReadGazouData(platform::App&) { return false; }
bool ReadMusicData(platform::App&) { return false; }
void CheckKidouMusic(platform::App&) {}

} // namespace media
