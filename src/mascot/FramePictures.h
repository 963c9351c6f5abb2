#pragma once

#include "core/FrameSets.h"
#include "platform/App.h"

namespace mascot {

using core::Frames;

// The set in its window; touching a set of Talk creates Talk when needed.
core::FrameSet& frameSet(platform::App& app, core::Frames id);
qint16& picturesLoaded(platform::App& app, core::Frames id);

// The fill and empty operations: the fill reads from the program folder.
void loadPictures(platform::App& app, core::Frames id);
void freePictures(platform::App& app, core::Frames id);

// A set that stays from the start, filled a little later (by the frame warm-up, or by the
// first tick of an animation that shows it): her start does not wait for pictures she does not
// show yet.
void loadPicturesSoon(platform::App& app, Frames id);

// What every tick of an animation begins with: an empty set is filled.
void ensureLoaded(platform::App& app, core::Frames id);
// What the tick that ends such an animation does.
void release(platform::App& app, core::Frames id);

// Puts the slot's picture into the character (shared, not copied). An empty slot leaves
// the picture she shows as it is, so a missing frame never blanks her.
void showFrame(platform::App& app, core::Frames id, int slot);

// Reads the frames of every set into the frame cache, one set every few seconds after the
// start, so that within her first minute no later animation has to read a file.
void startFrameWarmUp(platform::App& app);

// The names the program calls them by.
// The rest pose is shown at once; the other sets that stay come a moment later.
inline void LoadMabatakiPictures(platform::App& a) { ensureLoaded(a, core::Frames::mabataki); }
inline void LoadWarauPictures(platform::App& a) { loadPicturesSoon(a, core::Frames::Warau); }
inline void LoadUruuruPictures(platform::App& a) { loadPicturesSoon(a, core::Frames::Uruuru); }
inline void LoadNikoPictures(platform::App& a) { loadPicturesSoon(a, core::Frames::Niko); }

} // namespace mascot
