#pragma once

#include "forms/Voices.h"
#include "stage/Faces.h"

#include <QString>

namespace platform {
class App;
}

namespace stage {

// The chat-bot's busy check: "Yes" when she was free and now talks (conversation mode on,
// mood up by 10), an empty text while an animation runs. The turn flag is left alone.
QString ReadyToTalk(platform::App& app);
// Says one reply with an action code ("actNiko1" ...) and a voice code ("voiceHai" ...);
// while she reads she closes the book and answers that instead. Logs nothing.
void PerformReply(platform::App& app, const QString& anime, const QString& text, const QString& voice);

// Starts the action an action code names; false for an empty or unknown code.
bool performAction(platform::App& app, const QString& anime);
// Plays the voice a voice code names; false for an empty or unknown code.
bool playVoiceCode(platform::App& app, const QString& voice);
// The codes the dictionary writes for a face and a voice of her tables ("actNiko1",
// "voiceHai"); "" for none.
QString actionCode(Face face);
QString voiceCode(forms::Voice voice);

} // namespace stage
