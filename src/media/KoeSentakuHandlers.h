#pragma once

namespace media {

class KoeSentakuForm;

// The registration hub's handlers, attached when it is made: a voice, band or theme chosen (a
// registered voice or theme heard at once), a picker opened for it, or its file unregistered.
void wireKoeSentaku(KoeSentakuForm& w);

} // namespace media
