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
// The rest pose is read at once. The other sets that stay read nothing at the start: they are
// left to the frame warm-up, or to the first tick of an animation that shows them, so her
// start does not wait for pictures she does not show yet.
inline void LoadMabatakiPictures(platform::App& a) { ensureLoaded(a, core::Frames::mabataki); }
inline void LoadWarauPictures(platform::App&) {}
inline void LoadUruuruPictures(platform::App&) {}
inline void LoadNikoPictures(platform::App&) {}

} // namespace mascot
