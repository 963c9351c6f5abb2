#pragma once

#include <QString>

namespace forms::koe {

// Every word of the voice picker `Koe`. Data only; her lines about registering a voice are the
// registration's (media/MediaTexts).
extern const QString Caption; // "　ファイルを選んで下さい", after a full-width space
extern const QString TestCaption, OkCaption, CloseCaption;

} // namespace forms::koe
