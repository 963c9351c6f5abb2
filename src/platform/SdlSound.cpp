#include "platform/SdlSound.h"

#include "platform/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <future>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The General MIDI bank Debian ships; SDL_mixer would otherwise look for FluidR3 only.
constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// SDL and the mixer are loaded when the first sound plays, not at start-up: the mixer pulls
// in some forty libraries (MIDI, Ogg, PulseAudio, ...) that most sessions never need.
struct Mixer {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_SetSoundFonts) setSoundFonts = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;

    // Read through the one reader, never by SDL itself: a FIFO or a device named as a voice
    // would hang her or be read for ever. The chunk is decoded whole before the bytes go.
    Mix_Chunk* loadWav(const QString& file) const {
        QByteArray bytes;
        if (readFile(file, SoundLimit, bytes) != ReadStatus::Read) return nullptr;
        return loadWavRw(rwFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1);
    }
    int playChannel(int channel, Mix_Chunk* chunk) const { return playChannelTimed(channel, chunk, 0, -1); }
};

template <class F>
bool bind(void* lib, F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

// The loaded mixer, or nullptr when the libraries are not there; tried once, kept for good.
const Mixer* mixer() {
    static const Mixer* loaded = [] () -> const Mixer* {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        void* mix = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
        if (!mix) return nullptr;
        static Mixer m;
        const bool ok = bind(sdl, m.setHint, "SDL_SetHint") && bind(sdl, m.initSubSystem, "SDL_InitSubSystem") &&
                        bind(sdl, m.quitSubSystem, "SDL_QuitSubSystem") && bind(sdl, m.rwFromConstMem, "SDL_RWFromConstMem") &&
                        bind(mix, m.init, "Mix_Init") && bind(mix, m.setSoundFonts, "Mix_SetSoundFonts") &&
                        bind(mix, m.openAudio, "Mix_OpenAudio") && bind(mix, m.closeAudio, "Mix_CloseAudio") &&
                        bind(mix, m.loadWavRw, "Mix_LoadWAV_RW") && bind(mix, m.freeChunk, "Mix_FreeChunk") &&
                        bind(mix, m.playChannelTimed, "Mix_PlayChannelTimed") &&
                        bind(mix, m.allocateChannels, "Mix_AllocateChannels") && bind(mix, m.playing, "Mix_Playing") &&
                        bind(mix, m.getChunk, "Mix_GetChunk") && bind(mix, m.haltChannel, "Mix_HaltChannel");
        return ok ? &m : nullptr;
    }();
    return loaded;
}

bool startMixer() {
    const Mixer* mx = mixer();
    if (!mx) return false;
    // SDL would otherwise catch SIGINT and SIGTERM into an event queue nobody reads, and the
    // program could no longer be stopped from outside.
    mx->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mx->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // MIDI files are decoded into chunks by the FluidSynth backend; it needs a soundfont.
    mx->init(MIX_INIT_MID);
    if (qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS") && QFileInfo::exists(QString::fromLatin1(kSoundFont)))
        mx->setSoundFonts(kSoundFont);
    if (mx->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mx->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

// The mixer, opened on first need. SDL and the mixer count their openings, so each system
// pairs its own open with its own close and several systems can live side by side.
//
// An open device keeps SDL's audio thread mixing silence dozens of times a second: a few
// seconds after the last sound has ended it is closed, and the next sound opens it again. The
// players keep their decoded sounds meanwhile: the device comes back in the same format.
//
// Opening it means loading some forty libraries. Told that a sound comes while windows are
// being made (`openBeside`), the first sound opens it on a worker once the event loop runs
// again, and sounds when it is open, instead of holding the windows back.
class SdlSound::Device {
public:
    class Waiter {
    public:
        virtual void deviceOpened() = 0;

    protected:
        ~Waiter() = default;
    };

    explicit Device(int idleCloseMs) {
        idle_.setSingleShot(true);
        idle_.setInterval(idleCloseMs);
        QObject::connect(&idle_, &QTimer::timeout, [this] { closeWhenSilent(); });
    }
    ~Device() {
        takeOpening();
        close();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void openBeside() { beside_ = true; }

    // Tries once: without a sound card every later attempt would fail the same way, slowly.
    // A device closed while silent opens again.
    bool ready() {
        takeOpening();
        if (!tried_ || closedWhileSilent_) {
            tried_ = true;
            closedWhileSilent_ = false;
            open_ = startMixer();
            // Opened for a sound that then does not start (a file that cannot be read, say),
            // the device would mix silence for ever: it is timed from its opening too.
            if (open_) idle_.start();
        }
        return open_;
    }
    bool isOpen() const { return open_; }

    // Whether a sound must wait for the device to open beside; it is told when it may sound.
    bool mustWait(Waiter* w) {
        if (!beside_ || tried_) return false;
        if (std::find(waiting_.begin(), waiting_.end(), w) == waiting_.end()) waiting_.push_back(w);
        if (!opening_.valid() && !scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, &idle_, [this] {
                opening_ = std::async(std::launch::async, [this] {
                    const bool opened = startMixer();
                    QMetaObject::invokeMethod(&idle_, [this] { opened_(); }, Qt::QueuedConnection);
                    return opened;
                });
            });
        }
        return true;
    }
    void forget(Waiter* w) { waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), w), waiting_.end()); }

    // Starts `chunk` on a free channel; returns the channel, or -1.
    int play(Mix_Chunk* chunk) {
        const Mixer* mx = mixer();
        int channel = mx->playChannel(-1, chunk);
        if (channel < 0) {
            // Every channel is sounding: make room rather than cut a sound short.
            mx->allocateChannels(mx->allocateChannels(-1) + 8);
            channel = mx->playChannel(-1, chunk);
        }
        idle_.start();
        return channel;
    }

private:
    void takeOpening() {
        if (!opening_.valid()) return;
        tried_ = true;
        open_ = opening_.get();
    }

    void opened_() {
        takeOpening();
        idle_.start();
        const std::vector<Waiter*> waiting = std::exchange(waiting_, {});
        for (Waiter* w : waiting)
            w->deviceOpened();
    }

    void closeWhenSilent() {
        takeOpening();
        if (!open_) return;
        if (mixer()->playing(-1) > 0) {
            idle_.start();
            return;
        }
        close();
        closedWhileSilent_ = true;
    }

    void close() {
        if (!open_) return;
        open_ = false;
        mixer()->closeAudio();
        mixer()->quitSubSystem(SDL_INIT_AUDIO);
    }

    bool tried_ = false;
    bool open_ = false;
    bool closedWhileSilent_ = false;
    bool beside_ = false;
    bool scheduled_ = false;
    std::future<bool> opening_;
    std::vector<Waiter*> waiting_;
    QTimer idle_;
};

// One sound, driven by the program's commands. "play" starts from where the sound stands:
// the beginning after "open" or "prev", its end once it has played through or been stopped,
// so a second "play" without "prev" is silent, as the program's players always were.
class SdlSound::Player final : public SoundPlayer, private Device::Waiter {
public:
    explicit Player(std::shared_ptr<Device> device) : device_(std::move(device)) {}
    ~Player() override {
        device_->forget(this);
        release();
    }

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
        else if (c == u"stop")
            stop();
        else if (c == u"close")
            release();
    }

private:
    // The channel may have finished and been taken by another player since we started it.
    bool sounding() const {
        return channel_ >= 0 && device_->isOpen() && mixer()->playing(channel_) && mixer()->getChunk(channel_) == chunk_;
    }

    // The file is read when it is first played: the program opens its chime and every voice
    // player at start-up, and most of them never sound in a session, so the sound device and
    // its libraries come to life only with the first real sound.
    void open() {
        release();
        pending_ = file_;
    }

    void load() {
        if (chunk_ || pending_.isEmpty() || !device_->ready()) return;
        chunk_ = mixer()->loadWav(pending_);
        pending_.clear();
    }

    void rewind() {
        halt();
        atStart_ = true;
    }

    void play() {
        if (!chunk_ && !pending_.isEmpty() && device_->mustWait(this)) return;
        load();
        // A device closed while silent opens again for a sound already read.
        if (!chunk_ || !atStart_ || !device_->ready()) return;
        channel_ = device_->play(chunk_);
        if (channel_ >= 0) atStart_ = false;
    }

    // The sound is cut where it stands and stays there: only "prev" brings it back to its start,
    // so a stopped theme cannot start again by itself at a later "play", nor a play that waited
    // for the device once it opens.
    void stop() {
        device_->forget(this);
        halt();
        atStart_ = false;
    }

    // A play asked for while the device opened: what was opened since sounds now, from where
    // it stands.
    void deviceOpened() override { play(); }

    void halt() {
        if (sounding()) mixer()->haltChannel(channel_);
        channel_ = -1;
    }

    void release() {
        device_->forget(this);
        halt();
        if (chunk_) mixer()->freeChunk(chunk_);
        chunk_ = nullptr;
        pending_.clear();
        atStart_ = true;
    }

    std::shared_ptr<Device> device_;
    QString file_;
    QString pending_; // opened, not read yet
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
    bool atStart_ = true;
};

SdlSound::SdlSound(int idleCloseMs) : device_(std::make_shared<Device>(idleCloseMs)) {}

SdlSound::~SdlSound() = default;

std::unique_ptr<SoundPlayer> SdlSound::createPlayer(const QString& name) { return std::make_unique<Player>(device_); }

void SdlSound::prepare() { device_->openBeside(); }

} // namespace platform
