#pragma once

#include <QString>

#include <array>

namespace platform {
class App;
}

namespace media {

// The user's call-up pictures and theme tunes, each path as it was registered (a relative one is
// taken in the program folder when it is used); "" where nothing is registered.
// Element 0 of each belongs to nothing and never reaches a file.
struct MediaLists {
    static constexpr int PictureSlots = 8; // one per three hours of the day
    static constexpr int Themes = 3;       // 1 start-up, 2 call-up, 3 exit
    std::array<QString, PictureSlots + 1> YobidasiGazou;
    std::array<QString, Themes + 1> MusicFile;
};

MediaLists& mediaLists(platform::App& app);

// The picture slot of an hour of the clock (0..23): 1 for 0-2 o'clock ... 8 for 21-23.
int pictureSlot(int hour);

// The lists' own files, one quoted path a line: "Gazou07.vlm" (8 lines) and "Music07.vlm"
// (3 lines). A reader empties its list first, so a missing file, a short one or a line that
// holds no path leaves those entries empty rather than stale; it returns whether the file gave
// every line. A writer replaces its file whole and returns whether it could.
bool ReadGazouData(platform::App& app);
bool WriteGazouData(platform::App& app);
bool ReadMusicData(platform::App& app);
bool WriteMusicData(platform::App& app);

// The picture of the hour's band as the call-up window's background, the window shown. The list
// is read afresh each time. A slot without a picture, or one whose picture cannot be loaded, gets
// "epuron.bmp" from the program folder; without that the window shows no picture, but it shows.
void LoadYobidasiGazou(platform::App& app);

// Arms the start-up theme (Talk2.MusicKidousuru) when one is registered.
void CheckKidouMusic(platform::App& app);

} // namespace media
