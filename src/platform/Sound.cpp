/*
 * Plays a sound file from its start on a player, and checks whether a file holds a WAV or a
 * standard MIDI sound.
 */
#include "platform/Sound.h"

#include "platform/DataFile.h"
#include "platform/ProgramPaths.h"

namespace platform {

void playFromStart(SoundPlayer& player, const QString& folder, const QString& path) {
    player.setFileName(resolvePath(folder, path));
    // The file is opened first, then "prev" rewinds it to the start before "play", so the sound
    // starts at its beginning.
    for (const char* command : {"open", "prev", "play"})
        player.command(QString::fromLatin1(command));
}

bool isPlayableSound(const QString& path) {
    QByteArray bytes;
    if (readFile(path, SoundLimit, bytes) != ReadStatus::Read) return false;
    // A MIDI file needs its "MThd" header and an "MTrk" track chunk after it.
    if (bytes.startsWith("MThd")) return bytes.indexOf("MTrk") > 0;
    // A WAV needs "RIFF", "WAVE" at bytes 8 to 11, and "fmt " and "data" chunks.
    return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE" && bytes.indexOf("fmt ") > 0 &&
           bytes.indexOf("data") > 0;
}

} // namespace platform
