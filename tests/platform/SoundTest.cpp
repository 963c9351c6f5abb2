#include "EventLoop.h"
#include "platform/Clock.h"
#include "platform/EventLoopTimers.h"
#include "platform/SdlSound.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A mono 16-bit sine tone as a WAV file.
void writeTone(const QString& path, double seconds, double amplitude) {
    const int frames = static_cast<int>(seconds * kRate);
    QByteArray data(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        qToLittleEndian<qint16>(static_cast<qint16>(std::lround(v)), data.data() + 2 * i);
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    u32(36 + data.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2); // bytes per second
    u16(2);         // bytes per frame
    u16(16);        // bits
    wav += "data";
    u32(data.size());
    wav += data;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// One note, half a second at the default tempo, as a type-0 MIDI file.
void writeMidi(const QString& path) {
    // note on A4, 480 ticks later note off, end of track
    const QByteArray track = QByteArray::fromHex("00 904564 8360 804540 00 ff2f00");
    // header: length 6, format 0, one track, 480 ticks per quarter note
    QByteArray midi = "MThd" + QByteArray::fromHex("00000006 0000 0001 01e0");
    midi += "MTrk" + QByteArray::fromHex("000000") + char(track.size()) + track;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(midi);
}

// Sets environment variables for one test and puts the old values back afterwards.
class Env {
public:
    Env(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            qputenv(name, value);
        }
    }
    ~Env() {
        for (const auto& [name, value] : saved_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};


// How many sounds the mixer is playing; none when it is not open (asking it then would
// crash). SdlSound runs SDL's audio exactly while its mixer is open.
int playing() { return SDL_WasInit(SDL_INIT_AUDIO) ? Mix_Playing(-1) : 0; }

class Sound : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void send(platform::SoundPlayer& p, const std::vector<const char*>& commands) {
        for (const char* c : commands)
            p.command(QString::fromLatin1(c));
    }
    QTemporaryDir dir;
};

// Frames of the disk driver's 16-bit stereo output in which the tone is clearly heard.
qint64 loudFrames(const QString& rawFile) {
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray raw = f.readAll();
    qint64 loud = 0;
    for (qsizetype i = 0; i + 4 <= raw.size(); i += 4)
        if (std::abs(qFromLittleEndian<qint16>(raw.constData() + i)) > 1000) ++loud;
    return loud;
}

TEST_F(Sound, PlaysTheToneIntoTheDeviceOncePerPrevAndPlay) {
    writeTone(path("tone.wav"), 0.3, 0.5);
    // The disk driver writes what would have sounded into a file; a short delay per buffer
    // lets it run far faster than real time.
    Env env{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path("out.raw").toLocal8Bit()}, {"SDL_DISKAUDIODELAY", "1"}};
    {
        platform::SdlSound sound;
        auto player = sound.createPlayer(QStringLiteral("MMControl1"));
        player->setFileName(path("tone.wav"));
        send(*player, {"Open", "Prev", "Play"});
        EXPECT_EQ(playing(), 1);
        ASSERT_TRUE(waitUntil([] { return playing() == 0; }));

        // Played through, it stands at its end: "play" alone is silent, "prev" rewinds.
        send(*player, {"play"});
        EXPECT_EQ(playing(), 0);
        send(*player, {"prev", "play"});
        EXPECT_EQ(playing(), 1);
        ASSERT_TRUE(waitUntil([] { return playing() == 0; }));
        send(*player, {"close"});
    }
    // The last system gone, SDL's audio is shut down and the output file complete.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const qint64 expected = 2 * 0.3 * kRate;
    const qint64 loud = loudFrames(path("out.raw"));
    EXPECT_GT(loud, expected * 9 / 10);
    EXPECT_LT(loud, expected * 11 / 10);
}

TEST_F(Sound, PlayersSoundAtOnceAndStopWhenToldOrDestroyed) {
    writeTone(path("a.wav"), 2, 0.3);
    writeTone(path("b.wav"), 2, 0.3);
    platform::SdlSound sound;
    auto a = sound.createPlayer(QStringLiteral("MMControl1"));
    auto b = sound.createPlayer(QStringLiteral("MMControl2"));
    a->setFileName(path("a.wav"));
    b->setFileName(path("b.wav"));
    send(*a, {"open", "play"});
    send(*b, {"open", "play"});
    EXPECT_EQ(playing(), 2);
    send(*a, {"play"}); // already sounding: left as it is, not doubled
    EXPECT_EQ(playing(), 2);
    send(*a, {"prev"});
    EXPECT_EQ(playing(), 1);
    send(*a, {"play"});
    EXPECT_EQ(playing(), 2);
    send(*a, {"close"});
    EXPECT_EQ(playing(), 1);
    b.reset();
    EXPECT_EQ(playing(), 0);
}

TEST_F(Sound, AStoppedPlayerFallsSilentAndStaysSoUntilRewound) {
    writeTone(path("long.wav"), 3, 0.5);
    writeTone(path("short.wav"), 0.3, 0.5);
    Env env{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path("out.raw").toLocal8Bit()}, {"SDL_DISKAUDIODELAY", "1"}};
    {
        platform::SdlSound sound;
        auto theme = sound.createPlayer(QStringLiteral("KoeSentaku.MMControl1"));
        auto voice = sound.createPlayer(QStringLiteral("MMControl2(1)"));
        theme->setFileName(path("long.wav"));
        voice->setFileName(path("short.wav"));
        send(*theme, {"open", "prev", "play"});
        send(*theme, {"Stop"});
        EXPECT_EQ(playing(), 0);
        send(*theme, {"play"}); // stopped, it does not take up again by itself
        EXPECT_EQ(playing(), 0);

        // Something else plays through while the stopped one would still be sounding.
        send(*voice, {"open", "prev", "play"});
        ASSERT_TRUE(waitUntil([] { return playing() == 0; }));
        send(*theme, {"prev", "play"});
        EXPECT_EQ(playing(), 1);
        send(*theme, {"stop", "close"});
        EXPECT_EQ(playing(), 0);
    }
    // The device heard the short tone and at most the few buffers the long one had before its
    // stop, never its three seconds.
    const qint64 loud = loudFrames(path("out.raw"));
    EXPECT_GT(loud, 0.3 * kRate * 9 / 10);
    EXPECT_LT(loud, 0.6 * kRate);
}

TEST_F(Sound, ManyPlayersSoundAtOnce) {
    writeTone(path("t.wav"), 2, 0.05);
    platform::SdlSound sound;
    std::vector<std::unique_ptr<platform::SoundPlayer>> players;
    for (int i = 0; i < 20; ++i) {
        players.push_back(sound.createPlayer(QStringLiteral("MMControl2(%1)").arg(i)));
        players.back()->setFileName(path("t.wav"));
        send(*players.back(), {"open", "play"});
    }
    EXPECT_EQ(playing(), 20);
}

TEST_F(Sound, NewestFileNameTakesEffectAtOpen) {
    writeTone(path("t.wav"), 2, 0.3);
    platform::SdlSound sound;
    auto p = sound.createPlayer(QStringLiteral("MMControl1"));
    p->setFileName(path("missing.wav"));
    p->setFileName(path("t.wav"));
    EXPECT_EQ(p->fileName(), path("t.wav"));
    send(*p, {"open", "play"});
    EXPECT_EQ(playing(), 1);
    // Re-opening a file that cannot be read drops the old sound.
    p->setFileName(path("missing.wav"));
    send(*p, {"open", "prev", "play"});
    EXPECT_EQ(playing(), 0);
}

TEST_F(Sound, MidiIsRenderedIntoAPlayableSound) {
    writeMidi(path("song.mid"));
    platform::SdlSound sound;
    auto p = sound.createPlayer(QStringLiteral("MMControl1"));
    p->setFileName(path("song.mid"));
    send(*p, {"open", "prev", "play"});
    EXPECT_EQ(playing(), 1);
}

TEST_F(Sound, WhatCannotBePlayedIsSilentlyIgnored) {
    QFile garbage(path("garbage.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF not really a wave file");
    garbage.close();
    // Things that are not files are refused at once: a FIFO would be waited on for ever, /dev/zero
    // read for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.wav")));
    platform::SdlSound sound;
    const struct {
        QString file;
        std::vector<const char*> commands;
    } table[] = {
        {path("fifo.wav"), {"open", "prev", "play"}},
        {path("zero.wav"), {"open", "prev", "play"}},
        {QString(), {"close"}},
        {QString(), {"open", "prev", "play", "close"}},
        {path("missing.wav"), {"open", "prev", "play"}},
        {path("garbage.wav"), {"open", "play", "close", "close"}},
        {dir.path(), {"open", "play"}},
        {path("garbage.wav"), {"play", "prev", "stop", "", "seek"}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.file.toStdString());
        auto p = sound.createPlayer(QStringLiteral("MMControl1"));
        p->setFileName(c.file);
        send(*p, c.commands);
        EXPECT_EQ(playing(), 0);
    }
}

TEST_F(Sound, WithoutAnAudioDeviceEveryCommandDoesNothing) {
    writeTone(path("t.wav"), 0.1, 0.3);
    Env env{{"SDL_AUDIODRIVER", "no-such-driver"}};
    platform::SdlSound sound;
    auto p = sound.createPlayer(QStringLiteral("MMControl1"));
    p->setFileName(path("t.wav"));
    send(*p, {"open", "prev", "play"});
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the mixer never opened";
    send(*p, {"close"});
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

} // namespace

// Told that windows are being made, the first sound leaves the device to open beside them and
// sounds once the event loop has it open; a sound closed meanwhile never sounds. From then on
// a sound starts at once.
TEST_F(Sound, AFirstSoundAfterPrepareSoundsWhenTheDeviceHasOpenedBeside) {
    writeTone(path("a.wav"), 0.3, 0.3);
    writeTone(path("b.wav"), 0.3, 0.3);
    platform::SdlSound sound;
    sound.prepare();
    auto a = sound.createPlayer(QStringLiteral("MMControl1"));
    auto b = sound.createPlayer(QStringLiteral("MMControl2"));
    a->setFileName(path("a.wav"));
    b->setFileName(path("b.wav"));
    send(*a, {"open", "play"});
    send(*b, {"open", "play", "close"});
    EXPECT_EQ(playing(), 0);
    ASSERT_TRUE(waitUntil([] { return playing() == 1; }));
    send(*b, {"open", "play"});
    EXPECT_EQ(playing(), 2);
}

// A few seconds after the last sound has ended the device closes (SDL's audio thread would
// otherwise mix silence all day); a player keeps its sound and plays it again at once.
TEST_F(Sound, TheDeviceClosesWhenSilentAndOpensForTheNextSound) {
    writeTone(path("a.wav"), 0.2, 0.3);
    platform::SdlSound sound(50);
    auto a = sound.createPlayer(QStringLiteral("MMControl1"));
    a->setFileName(path("a.wav"));
    send(*a, {"open", "play"});
    EXPECT_EQ(playing(), 1);
    ASSERT_TRUE(waitUntil([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }));
    send(*a, {"play"}); // at its end, as before the closing
    EXPECT_EQ(playing(), 0);
    send(*a, {"prev", "play"});
    EXPECT_EQ(playing(), 1);
}

// A sound that cannot be read still opened the device on its way: the device closes again all
// the same, not left mixing silence for the rest of the day.
TEST_F(Sound, TheDeviceOpenedForASoundThatCannotBeReadClosesAgain) {
    QFile garbage(path("garbage.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF not really a wave file");
    garbage.close();
    platform::SdlSound sound(50);
    auto p = sound.createPlayer(QStringLiteral("MMControl1"));
    p->setFileName(path("garbage.wav"));
    send(*p, {"open", "prev", "play"});
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened for it";
    EXPECT_TRUE(waitUntil([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }));
}
