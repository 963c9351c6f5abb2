#pragma once

namespace forms {
class KoeForm;
}

namespace media {

class GazouForm;
class MusicForm;

// The handlers of the registration hub's three pickers, attached when each is made: a file
// clicked is heard or shown at once; OK stores it under the hub's selection. A picker refuses,
// with her word, a file she could not play or show, and an OK while the hub has nothing of its
// group chosen.
void wireKoe(forms::KoeForm& w);
void wireGazou(GazouForm& w);
void wireMusic(MusicForm& w);

} // namespace media
