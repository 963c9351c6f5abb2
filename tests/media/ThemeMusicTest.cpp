#include "Mascot.h"

#include "core/Globals.h"
#include "forms/Windows.h"
#include "media/MediaLists.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QFile>

namespace {

// The three themes as the user registers them: "Music07.vlm" written by hand before she
// starts, as its own writer would write it.
class ThemeMusic : public TestApp {
protected:
    void registerThemes(const QString& startUp, const QString& callUp, const QString& exit) {
        QFile f(file(QStringLiteral("Music07.vlm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& path : {startUp, callUp, exit})
            f.write((u'"' + path + QStringLiteral("\"\r\n")).toUtf8());
    }
    forms::Talk2Form& T2() { return app().form<forms::Talk2Form>(); }
    void start() { app().form<forms::VelmorineForm>(); }
    void soundOff() { core::globals(app()).SoundFrag = 0; }
    // Every command the theme players were given, as "player file command".
    QStringList themeCommands() const {
        QStringList out;
        for (const auto& e : sound->events)
            if (e.player.startsWith(QStringLiteral("KoeSentaku.")))
                out << e.player.mid(11) + u' ' + e.fileName.section(u'/', -1) + u' ' + e.command;
        return out;
    }
    static QStringList played(const QString& player, const QString& name) {
        QStringList out;
        for (const char* c : {"open", "prev", "play"})
            out << player + u' ' + name + u' ' + QString::fromLatin1(c);
        return out;
    }
};

// Each theme has its moment and its player; WAV and MIDI alike are handed to the player, which
// decodes either.
struct ThemeCase {
    const char* theme;
    const char* player;
    // Starts what leads to the theme; the theme is due `ms` later.
    void (*bring)(platform::App& app);
    qint64 ms;
};

const ThemeCase Themes[] = {
    {"start-up", "MMControl1", [](platform::App&) {}, 3000},
    {"call-up", "MMControl2", media::LoadYobidasiGazou, 2000},
    {"exit", "MMControl3", [](platform::App& app) { forms::Talk(app).ZidouSyuuryou.setEnabled(true); }, 15000},
};

TEST_F(ThemeMusic, EachThemeInWavAndInMidiPlaysOnItsPlayerAtItsMoment) {
    for (const char* ext : {"wav", "mid"}) {
        for (int i = 0; i < 3; ++i) {
            const ThemeCase& c = Themes[i];
            SCOPED_TRACE(std::string(c.theme) + "." + ext);
            TearDown();
            SetUp();
            QStringList names;
            for (const char* t : {"start", "call", "exit"})
                names << QStringLiteral("%1.%2").arg(QString::fromLatin1(t), QString::fromLatin1(ext));
            registerThemes(file(names[0]), file(names[1]), file(names[2]));
            start();
            if (i > 0) advance(3000); // the start-up theme out of the way
            sound->clear();
            c.bring(app());
            advance(c.ms - 1);
            EXPECT_EQ(themeCommands(), QStringList());
            advance(1);
            EXPECT_EQ(themeCommands(), played(QString::fromLatin1(c.player), names[i]));
            EXPECT_FALSE(T2().MusicKidousuru.enabled());
            EXPECT_FALSE(T2().MusicYobidasu.enabled());
        }
    }
}

// A theme registered by a relative path is the program folder's, whatever folder she runs in.
TEST_F(ThemeMusic, ARelativePathIsTakenInTheProgramFolder) {
    registerThemes(QStringLiteral("start.mid"), QString(), QString());
    start();
    sound->clear();
    advance(3000);
    ASSERT_FALSE(sound->events.empty());
    EXPECT_EQ(sound->events.front().fileName, file(QStringLiteral("start.mid")));
}

TEST_F(ThemeMusic, WithTheSoundOffNoThemePlaysAndTheTimersStillEnd) {
    registerThemes(file(QStringLiteral("a.wav")), file(QStringLiteral("b.wav")), file(QStringLiteral("c.wav")));
    start();
    EXPECT_TRUE(T2().MusicKidousuru.enabled()) << "armed whatever the sound switch says";
    soundOff();
    media::LoadYobidasiGazou(app());
    forms::Talk(app()).ZidouSyuuryou.setEnabled(true);
    advance(15000);
    EXPECT_EQ(themeCommands(), QStringList());
    EXPECT_FALSE(T2().MusicKidousuru.enabled());
    EXPECT_FALSE(T2().MusicYobidasu.enabled());
    // Sound back on later: the start-up theme does not come back.
    core::globals(app()).SoundFrag = 1;
    advance(60000);
    EXPECT_FALSE(themeCommands().join(u'\n').contains(QStringLiteral("MMControl1")));
}

TEST_F(ThemeMusic, NothingRegisteredArmsNothingAndPlaysNothing) {
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file ? "an empty list" : "no list");
        TearDown();
        SetUp();
        if (file) registerThemes(QString(), QString(), QString());
        start();
        EXPECT_FALSE(T2().MusicKidousuru.enabled());
        media::LoadYobidasiGazou(app());
        forms::Talk(app()).ZidouSyuuryou.setEnabled(true);
        advance(15000);
        EXPECT_EQ(themeCommands(), QStringList());
    }
}

TEST_F(ThemeMusic, EveryThemeReadsTheListAfreshButTheStartUpThemeKeepsWhatStartUpRead) {
    registerThemes(file(QStringLiteral("a.wav")), file(QStringLiteral("b.wav")), file(QStringLiteral("c.wav")));
    start();
    registerThemes(file(QStringLiteral("a2.mid")), file(QStringLiteral("b2.mid")), file(QStringLiteral("c2.mid")));
    advance(3000);
    media::LoadYobidasiGazou(app());
    advance(2000);
    EXPECT_EQ(themeCommands(), played(QStringLiteral("MMControl1"), QStringLiteral("a.wav")) +
                                   played(QStringLiteral("MMControl2"), QStringLiteral("b2.mid")));
}

} // namespace
