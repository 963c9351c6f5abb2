#include "platform/Sound.h"

#include "platform/ProgramPaths.h"

namespace platform {

void playFromStart(SoundPlayer& player, const QString& folder, const QString& path) {
    player.setFileName(resolvePath(folder, path));
    for (const char* command : {"open", "prev", "play"})
        player.command(QString::fromLatin1(command));
}

} // namespace platform
