#pragma once

#include <QString>

#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

// One player per sound, driven like the program always drove its players: a file name
// and the commands "open", "prev", "play", "stop" and "close". Nothing is reported back; a
// command that cannot be carried out does nothing.
// The most a sound file is read: several minutes of CD-quality WAV. A path that is not a regular
// file, or a larger file, plays nothing.
constexpr qint64 SoundLimit = qint64(256) << 20;

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    virtual void command(const QString& cmd) = 0;
};

// Plays a file from its start on the player, as every voice and tune is played: `path` as a data
// file gives it, taken in `folder` (the program folder) when it is relative.
void playFromStart(SoundPlayer& player, const QString& folder, const QString& path);

// Whether the file is one a player can take: a regular file within the limit that holds a WAV
// or a standard MIDI file. Asked before a file is registered, never before a play.
bool isPlayableSound(const QString& path);

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // `name` only identifies the player in records and logs ("MMControl1", "MMControl2(3)").
    virtual std::unique_ptr<SoundPlayer> createPlayer(const QString& name) = 0;
    // Windows are being made and a sound will come meanwhile (a registered voice greets at
    // the start): the first sound may get its device ready beside them and sound a moment
    // later, rather than hold them back.
    virtual void prepare() {}
};

} // namespace platform

namespace platform {

// Test double: every command of every player, in order.
class RecordingSound final : public SoundSystem {
public:
    struct Event {
        QString player;
        QString fileName;
        QString command;
    };
    std::unique_ptr<SoundPlayer> createPlayer(const QString& name) override;

    std::vector<Event> events;
    // The files that got a "play", in order.
    QStringList played() const;
    void clear() { events.clear(); }
};

} // namespace platform
