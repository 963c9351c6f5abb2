#pragma once

#include "platform/Sound.h"

#include <memory>

namespace platform {

// The sound players of the running program, on SDL2_mixer. Each player holds its file as one
// decoded chunk (WAV, or MIDI rendered through FluidSynth) and plays it on whichever mixer
// channel is free, so any number of them sound at once.
//
// The audio device is opened on the first "open", not before: a machine without a sound card
// must still run the program, so when SDL or the mixer cannot start, every command does nothing.
// The device is closed again, and SDL's audio shut down, when the system and all its players
// are gone; a later system starts afresh.
//
// Only the GUI thread calls in here; the mixer guards what its audio thread shares.
class SdlSound final : public SoundSystem {
public:
    // `idleCloseMs`: how long the device stays open after its last sound has ended (tests
    // shorten it).
    explicit SdlSound(int idleCloseMs = 3000);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    std::unique_ptr<SoundPlayer> createPlayer(const QString& name) override;
    // The first sound opens the device on a worker thread (loading SDL and the mixer's some
    // forty libraries is most of what it costs) once the event loop runs again, and sounds as
    // soon as it is open: the windows being made do not wait for it.
    void prepare() override;

private:
    class Device;
    class Player;

    std::shared_ptr<Device> device_;
};

} // namespace platform
