#include "platform/SdlSound.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

// The General MIDI bank Debian ships; SDL_mixer would otherwise look for FluidR3 only.
constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool startMixer() {
    // SDL would otherwise catch SIGINT and SIGTERM into an event queue nobody reads, and the
    // program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // MIDI files are decoded into chunks by the FluidSynth backend; it needs a soundfont.
    Mix_Init(MIX_INIT_MID);
    if (qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS") && QFileInfo::exists(QString::fromLatin1(kSoundFont)))
        Mix_SetSoundFonts(kSoundFont);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

// The mixer, opened on first need. SDL and the mixer count their openings, so each system
// pairs its own open with its own close and several systems can live side by side.
class SdlSound::Device {
public:
    Device() = default;
    ~Device() {
        if (!open_) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Tries once: without a sound card every later attempt would fail the same way, slowly.
    bool ready() {
        if (!tried_) {
            tried_ = true;
            open_ = startMixer();
        }
        return open_;
    }

    // Starts `chunk` on a free channel; returns the channel, or -1.
    int play(Mix_Chunk* chunk) {
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            // Every channel is sounding: make room rather than cut a sound short.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) + 8);
            channel = Mix_PlayChannel(-1, chunk, 0);
        }
        return channel;
    }

private:
    bool tried_ = false;
    bool open_ = false;
};

// One sound, driven by the program's commands. "play" starts from where the sound stands:
// the beginning after "open" or "prev", its end once it has played through, so a second
// "play" without "prev" is silent, as the program's players always were.
class SdlSound::Player final : public SoundPlayer {
public:
    explicit Player(std::shared_ptr<Device> device) : device_(std::move(device)) {}
    ~Player() override { release(); }

    void setFileName(const QString& path) override { file_ = path; }
    QString fileName() const override { return file_; }

    void command(const QString& cmd) override {
        const QString c = cmd.trimmed().toLower();
        if (c == u"open")
            open();
        else if (c == u"prev")
            rewind();
        else if (c == u"play")
            play();
        else if (c == u"close")
            release();
    }

private:
    // The channel may have finished and been taken by another player since we started it.
    bool sounding() const { return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_; }

    void open() {
        release();
        if (file_.isEmpty() || !device_->ready()) return;
        chunk_ = Mix_LoadWAV(QFile::encodeName(file_).constData());
    }

    void rewind() {
        halt();
        atStart_ = true;
    }

    void play() {
        if (!chunk_ || !atStart_) return;
        channel_ = device_->play(chunk_);
        if (channel_ >= 0) atStart_ = false;
    }

    void halt() {
        if (sounding()) Mix_HaltChannel(channel_);
        channel_ = -1;
    }

    void release() {
        halt();
        if (chunk_) Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        atStart_ = true;
    }

    std::shared_ptr<Device> device_;
    QString file_;
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
    bool atStart_ = true;
};

SdlSound::SdlSound() : device_(std::make_shared<Device>()) {}

SdlSound::~SdlSound() = default;

std::unique_ptr<SoundPlayer> SdlSound::createPlayer(const QString& name) { return std::make_unique<Player>(device_); }

} // namespace platform
