#pragma once

namespace forms {
class KoeForm;
}

namespace media {

class KoeSentakuForm;
class GazouForm;
class MusicForm;

// The handlers of the registration hub and its three pickers, attached when each is made.
// A picker stores its file under the hub's selection at the moment of its OK, saves the list and
// reads it back; a list that cannot be saved keeps the file until she ends, and the hub's file
// box says so. A picker refuses, with her word, a file she could not play or show, and an OK while
// the hub has nothing of its group chosen.
void wireKoeSentaku(KoeSentakuForm& w);
void wireKoe(forms::KoeForm& w);
void wireGazou(GazouForm& w);
void wireMusic(MusicForm& w);

} // namespace media
