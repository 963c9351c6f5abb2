/*
 * Walks the registration hub, KoeSentakuForm, through its three groups, clicking its buttons by
 * object name and its pickers' file lists as a user would. The groups are 24 voice slots picked
 * with forms::KoeForm, eight hour-band pictures picked with GazouForm, and three themes picked
 * with MusicForm. SetUp writes sample files into a mine subfolder, shows the hub and clears the
 * sound recorder, so each test's command list starts empty. Checks pair the hub's labels with the
 * players' open, prev, play, stop and close commands, and with Koe07.vlm, Gazou07.vlm and
 * Music07.vlm on disk. The Pickers table runs the picker edge cases once for each group.
 */
#include "Keys.h"
#include "Mascot.h"

#include "core/Globals.h"
#include "core/KoeData.h"
#include "core/Settings.h"
#include "forms/ChatMonitorForm.h"
#include "forms/KoeForm.h"
#include "forms/LayoutTable.h"
#include "forms/Voices.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"
#include "media/PickerForms.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QtEndian>

#include <functional>

// A failing comparison shows the texts themselves.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// The list is joined with " | " so a failed comparison shows every entry on one line.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

using media::GazouForm;
using media::KoeSentakuForm;
using media::MusicForm;

// Converts a UTF-16 literal, so the Japanese expectations can be written as u"..." strings.
QString s(const char16_t* t) { return QString::fromUtf16(t); }
const QString Prefix = s(u"ファイル名：　");
const QString NoFile = s(u"ﾌｧｲﾙが選択されていません");

// A tenth of a second of silence as a WAV file.
QByteArray smallWav() {
    // 4410 mono 16-bit frames at 44100 per second make a tenth of a second, 8820 data bytes. The
    // RIFF size is 36 + 8820 = 8856, the header after the size field plus the data.
    const int frames = 4410;
    QByteArray wav;
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    u32(36 + frames * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(frames * 2);
    wav += QByteArray(frames * 2, '\0');
    return wav;
}

// One note as a type-0 MIDI file.
QByteArray smallMidi() {
    const QByteArray track = QByteArray::fromHex("00 904564 8360 804540 00 ff2f00");
    // The track length is written as three zero bytes followed by one byte holding the size, so
    // the track must stay under 256 bytes.
    return "MThd" + QByteArray::fromHex("00000006 0000 0001 01e0") + "MTrk" + QByteArray::fromHex("000000") +
           char(track.size()) + track;
}

class Registration : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("mine")));
        put(QStringLiteral("hello.wav"), smallWav());
        put(QStringLiteral("other.wav"), smallWav());
        put(QStringLiteral("tune.mid"), smallMidi());
        // These broken files begin like real ones but are not, so they exercise the refusal paths.
        put(QStringLiteral("broken.wav"), "RIFF not a wave at all");
        put(QStringLiteral("broken.bmp"), "BM not a picture");
        QImage red(16, 12, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(mine(QStringLiteral("red.bmp"))));
        // With the sound switch off, anything the recorder logs comes from auditions, which play
        // regardless of it.
        core::globals(app()).SoundFrag = 0; // the hub's auditions ignore the sound switch
        hub().Show();
        sound->clear();
    }
    QString mine(const QString& name) const { return folder() + QStringLiteral("mine/") + name; }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(mine(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    KoeSentakuForm& hub() { return app().form<KoeSentakuForm>(); }
    forms::KoeForm& koe() { return app().form<forms::KoeForm>(); }
    QPushButton* button(const QString& name) { return forms::control<QPushButton>(*hub().widget(), name); }
    void click(const char* name) { button(QString::fromLatin1(name))->click(); }
    // The picker's lists moved to our folder and a file clicked, as the user does.
    static void pick(forms::FilePicker& picker, const QString& name) {
        // The folder is opened only when the picker is not already in it, so a second pick in the
        // same picker does not look for mine inside mine.
        if (!picker.path().endsWith(QStringLiteral("/mine"))) {
            ASSERT_TRUE(picker.openFolder(QStringLiteral("mine")));
        }
        ASSERT_TRUE(picker.clickFile(name));
    }
    // Every command since the last clear, as "player command file-name"; the file only where it
    // counts, at the commands that take it up.
    QStringList commands() const {
        QStringList out;
        for (const auto& e : sound->events) {
            const bool takesFile = e.command == u"open" || e.command == u"prev" || e.command == u"play";
            // Gives entries such as "MMControl2(0) open hello.wav". Commands that take no file
            // keep the trailing space, which is why the expected close and stop strings end in a
            // space.
            out << e.player + u' ' + e.command + u' ' + (takesFile ? e.fileName.section(u'/', -1) : QString());
        }
        return out;
    }
    static QStringList closesOfVoices() {
        QStringList out;
        // Players 1 to 24 are one per voice slot; opening or clearing the voice group closes all
        // of them in order.
        for (int k = 1; k <= 24; ++k)
            out << QStringLiteral("MMControl2(%1) close ").arg(k);
        return out;
    }
    static QStringList themes(const char* command) {
        QStringList out;
        for (int m = 1; m <= 3; ++m)
            out << QStringLiteral("KoeSentaku.MMControl%1 %2 ").arg(m).arg(QString::fromLatin1(command));
        return out;
    }
    static QStringList played(const QString& player, const QString& name) {
        // An audition or a registered sound is always expected as this open, prev, play triple on
        // one player.
        return {player + QStringLiteral(" open ") + name, player + QStringLiteral(" prev ") + name,
                player + QStringLiteral(" play ") + name};
    }
    QStringList fileLines(const QString& name) const {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Empty pieces are dropped, so a trailing CRLF adds no line and a missing file gives an
        // empty list.
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    core::KoeData savedVoices() const {
        core::KoeData d;
        // Reads from disk each time, so checks see what was saved, not what is in memory; a failed
        // read leaves d default.
        core::readKoeData(folder(), d);
        return d;
    }
};

TEST_F(Registration, AVoiceIsAuditionedRegisteredHeardInHerReplyAndUnregistered) {
    click("Command1"); // "おはよう", nothing registered yet
    EXPECT_EQ(hub().Text1->text(), s(u"説明：　＜おはよう＞・・・朝の挨拶の時に使います"));
    EXPECT_EQ(hub().Text2->text(), s(u"ファイル名：　登録されていません"));
    EXPECT_TRUE(sound->events.empty());

    // Slot 1 stays selected from Command1, so the picker opens for it. Opening first closes every
    // voice player.
    click("Command25");
    ASSERT_TRUE(koe().widget()->isVisible());
    EXPECT_EQ(commands(), closesOfVoices());
    EXPECT_EQ(koe().widget()->pos(), hub().widget()->pos());
    sound->clear();
    pick(*koe().Picker, QStringLiteral("hello.wav"));
    pick(*koe().Picker, QStringLiteral("other.wav")); // a second click stops the first
    EXPECT_EQ(koe().Label1->text(), mine(QStringLiteral("other.wav")));
    // Auditions play on player 0. The second pick closes it before playing the new file, so the
    // first sound cannot run on under the second.
    QStringList heard{QStringLiteral("MMControl2(0) close ")};
    heard << played(QStringLiteral("MMControl2(0)"), QStringLiteral("hello.wav"));
    heard << QStringLiteral("MMControl2(0) close ");
    heard << played(QStringLiteral("MMControl2(0)"), QStringLiteral("other.wav"));
    EXPECT_EQ(commands(), heard);
    sound->clear();
    koe().KoeTest->click();
    EXPECT_EQ(sound->played(), QStringList{mine(QStringLiteral("other.wav"))});

    koe().KoeOk->click();
    // The picker is gone only after collect, so it is checked as unloaded after that call.
    app().collect();
    EXPECT_FALSE(app().loaded<forms::KoeForm>());
    EXPECT_EQ(hub().Text2->text(), Prefix + mine(QStringLiteral("other.wav")));
    EXPECT_EQ(savedVoices().path(1), mine(QStringLiteral("other.wav")));
    for (int k = 2; k <= 24; ++k)
        EXPECT_TRUE(savedVoices().path(k).isEmpty()) << k;

    // Her own reply to a typed greeting sounds the new voice, with the sound switch back on.
    core::globals(app()).SoundFrag = 1;
    mood() = 500;
    calm();
    sound->clear();
    auto& chat = app().form<forms::ChatMonitorForm>();
    chat.TextInput->setText(s(u"おはよう"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(chat.TextInput, &enter);
    // The reply plays on player 1, the player for slot 1, so the voice registered in the hub is
    // the one her reply uses.
    advance(1400);
    ASSERT_EQ(V().Message->text(), s(u"おはようございまーす！　調子はどうですか？"));
    EXPECT_EQ(sound->played(), QStringList{mine(QStringLiteral("other.wav"))});
    EXPECT_EQ(sound->events.back().player, QStringLiteral("MMControl2(1)"));

    // Unregistered, the voice is gone from the file and its button says so.
    sound->clear();
    // KoeKaizyo acts on slot 1, still selected, and closes all 24 players as registering did.
    hub().KoeKaizyo->click();
    EXPECT_EQ(hub().Text1->text(), s(u"説明：　登録を解除しました　"));
    EXPECT_EQ(commands(), closesOfVoices());
    EXPECT_TRUE(savedVoices().path(1).isEmpty());
    click("Command1");
    EXPECT_EQ(hub().Text2->text(), s(u"ファイル名：　登録されていません"));
}

TEST_F(Registration, ARegisteredVoicePlaysAtItsButtonWhateverTheSoundSwitch) {
    core::koeData(app()).setPath(24, mine(QStringLiteral("hello.wav")));
    // The path is written to disk before the click, so the button plays the saved slot on its own
    // player, 24, with the sound switch still off.
    V().WriteKoeData();
    click("Command24");
    EXPECT_EQ(hub().Text2->text(), Prefix + mine(QStringLiteral("hello.wav")));
    EXPECT_EQ(commands(), played(QStringLiteral("MMControl2(24)"), QStringLiteral("hello.wav")));
}

TEST_F(Registration, ABandPictureIsPreviewedRegisteredShownAtTheCallAndUnregistered) {
    click("Command28"); // 15 to 18 o'clock, slot 6
    EXPECT_EQ(hub().Text3->text(), s(u"ファイル名：　epuron.bmp　エプロン姿（初期設定）"));
    click("Command34");
    auto& gazou = app().form<GazouForm>();
    ASSERT_TRUE(gazou.widget()->isVisible());
    EXPECT_EQ(gazou.widget()->pos(), hub().widget()->pos());
    pick(*gazou.Picker, QStringLiteral("red.bmp"));
    ASSERT_FALSE(gazou.preview().isNull());
    // The preview is stretched to fill the label's contents, whatever the 16 by 12 source size.
    EXPECT_EQ(gazou.Image1->pixmap().size(), gazou.Image1->contentsRect().size()); // stretched to the box
    pick(*gazou.Picker, QStringLiteral("broken.bmp"));                             // cannot be shown: the preview stays
    // The broken file leaves the last good preview, which keeps red.bmp's 16 by 12 size.
    EXPECT_EQ(gazou.preview().size(), QSize(16, 12));
    pick(*gazou.Picker, QStringLiteral("red.bmp"));
    gazou.GazouOK->click();
    app().collect();
    EXPECT_FALSE(app().loaded<GazouForm>());
    EXPECT_EQ(hub().Text3->text(), Prefix + mine(QStringLiteral("red.bmp")));
    const QStringList lines = fileLines(QStringLiteral("Gazou07.vlm"));
    ASSERT_EQ(lines.size(), 8);
    // Slot 6 is the sixth line, index 5; the untouched first slot is still an empty pair of
    // quotes.
    EXPECT_EQ(lines[5], u'"' + mine(QStringLiteral("red.bmp")) + u'"');
    EXPECT_EQ(lines[0], QStringLiteral("\"\""));

    // 16:00 lies in the 15 to 18 o'clock band of slot 6, so the call-up shows the newly registered
    // red picture.
    clock->setNow(QDateTime(QDate(2026, 12, 12), QTime(16, 0)));
    media::LoadYobidasiGazou(app());
    EXPECT_EQ(app().form<timekeeping::MiruneYobidasiForm>().Picture().toImage().pixelColor(3, 3), QColor(Qt::red));

    hub().Command35->click();
    EXPECT_EQ(hub().Text3->text(), s(u"ファイル名：　登録を解除しました　"));
    EXPECT_EQ(fileLines(QStringLiteral("Gazou07.vlm")).at(5), QStringLiteral("\"\""));
    click("Command28");
    // Once unregistered, the slot shows the default picture's text again.
    EXPECT_EQ(hub().Text3->text(), s(u"ファイル名：　epuron.bmp　エプロン姿（初期設定）"));
}

TEST_F(Registration, AThemeIsAuditionedRegisteredPlayedAtItsButtonAndUnregistered) {
    click("Command39"); // the start-up theme
    EXPECT_EQ(commands(), themes("stop"));
    EXPECT_EQ(hub().Text4->text(), s(u"ファイル名：　登録されていません"));
    sound->clear();
    click("Command36");
    EXPECT_EQ(commands(), themes("close"));
    auto& music = app().form<MusicForm>();
    ASSERT_TRUE(music.widget()->isVisible());
    EXPECT_EQ(music.widget()->pos(), hub().widget()->pos());
    sound->clear();
    pick(*music.Picker, QStringLiteral("tune.mid"));
    QStringList heard{QStringLiteral("KoeSentaku.MMControl1 close ")};
    heard << played(QStringLiteral("KoeSentaku.MMControl1"), QStringLiteral("tune.mid"));
    EXPECT_EQ(commands(), heard);
    sound->clear();
    music.MusicOk->click();
    app().collect();
    EXPECT_FALSE(app().loaded<MusicForm>());
    // Expected on OK: all three theme players are stopped, then closed twice over, before the hub
    // shows the new file.
    EXPECT_EQ(commands(), themes("stop") + themes("close") + themes("close"));
    EXPECT_EQ(hub().Text4->text(), Prefix + mine(QStringLiteral("tune.mid")));
    // Command39 is theme slot 1, so the tune lands on the first line and the other two stay empty.
    EXPECT_EQ(fileLines(QStringLiteral("Music07.vlm")), (QStringList{u'"' + mine(QStringLiteral("tune.mid")) + u'"',
                                                                     QStringLiteral("\"\""), QStringLiteral("\"\"")}));

    // Read at her next start, it plays three seconds in.
    core::globals(app()).SoundFrag = 1;
    // The sound switch is on here because the start-up theme plays only then; it is switched off
    // again afterwards so the later button checks stay auditions.
    media::CheckKidouMusic(app());
    sound->clear();
    advance(3000);
    EXPECT_EQ(commands(), played(QStringLiteral("KoeSentaku.MMControl1"), QStringLiteral("tune.mid")));
    core::globals(app()).SoundFrag = 0;

    // Its button plays it on its own player; another theme's button silences it first.
    sound->clear();
    click("Command39");
    EXPECT_EQ(commands(), themes("stop") + played(QStringLiteral("KoeSentaku.MMControl1"), QStringLiteral("tune.mid")));
    sound->clear();
    // Command40's slot has no tune, so its button only stops the three players.
    click("Command40");
    EXPECT_EQ(commands(), themes("stop"));

    // Command39 is clicked again so Command37 has slot 1 selected to unregister.
    click("Command39");
    sound->clear();
    hub().Command37->click();
    EXPECT_EQ(commands(), themes("stop"));
    EXPECT_EQ(hub().Text4->text(), s(u"ファイル名：　登録を解除しました　"));
    EXPECT_EQ(fileLines(QStringLiteral("Music07.vlm")).at(0), QStringLiteral("\"\""));
}

TEST_F(Registration, WithNothingChosenEachGroupOnlyPrompts) {
    struct Case {
        const char* button;
        // A pointer to the member picks which of the hub's text boxes holds each prompt.
        QLineEdit* KoeSentakuForm::*box;
        const char16_t* prompt;
        QStringList commands;
    };
    const Case cases[] = {
        {"Command25", &KoeSentakuForm::Text1, u"説明：　登録したい声を選択して下さい", closesOfVoices()},
        {"KoeKaizyo", &KoeSentakuForm::Text1, u"説明：　解除したい声を選択して下さい", closesOfVoices()},
        {"Command34", &KoeSentakuForm::Text3, u"ファイル名：　登録したい時間帯を選択して下さい", {}},
        {"Command35", &KoeSentakuForm::Text3, u"ファイル名：　解除したい時間帯を選択して下さい", {}},
        {"Command36", &KoeSentakuForm::Text4, u"ファイル名：　登録したいテーマ曲を選択して下さい", themes("close")},
        {"Command37", &KoeSentakuForm::Text4, u"ファイル名：　解除したいテーマ曲を選択して下さい", themes("stop")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sound->clear();
        click(c.button);
        EXPECT_EQ((hub().*c.box)->text(), s(c.prompt));
        EXPECT_EQ(commands(), c.commands);
    }
    // Nothing may open or be saved when no slot is chosen; the voice picker is checked as hidden,
    // not as unloaded.
    EXPECT_FALSE(app().form<forms::KoeForm>().widget()->isVisible());
    EXPECT_FALSE(app().loaded<GazouForm>());
    EXPECT_FALSE(app().loaded<MusicForm>());
    for (const char* list : {"Koe07.vlm", "Gazou07.vlm", "Music07.vlm"})
        EXPECT_FALSE(QFile::exists(file(QString::fromLatin1(list)))) << list;
}

// The three pickers, each opened from its group of the hub.
struct PickerCase {
    // select chooses a slot and browse opens the group's picker; good is a file the group accepts
    // and bad one it refuses. pickFirst and refusal are the lines she says when OK is pressed with
    // no slot chosen or with the bad file.
    const char* select;
    const char* browse;
    const char* good;
    const char* bad;
    std::function<forms::ToolForm&(platform::App&)> picker;
    std::function<forms::FilePicker&(platform::App&)> lists;
    std::function<QPushButton*(platform::App&)> ok;
    const char* list;
    const char16_t* pickFirst;
    const char16_t* refusal;
};

const PickerCase Pickers[] = {
    {"Command5", "Command25", "hello.wav", "broken.wav",
     [](platform::App& a) -> forms::ToolForm& { return a.form<forms::KoeForm>(); },
     [](platform::App& a) -> forms::FilePicker& { return *a.form<forms::KoeForm>().Picker; },
     [](platform::App& a) { return a.form<forms::KoeForm>().KoeOk; }, "Koe07.vlm",
     u"あれ？　どの声に登録するのか、「データの登録」で先に選んで下さいね（＾＾；",
     u"う～ん・・・そのファイルは私には再生できないみたいです。別のファイルにして下さいね（＾＾；"},
    {"Command31", "Command34", "red.bmp", "broken.bmp",
     [](platform::App& a) -> forms::ToolForm& { return a.form<GazouForm>(); },
     [](platform::App& a) -> forms::FilePicker& { return *a.form<GazouForm>().Picker; },
     [](platform::App& a) { return a.form<GazouForm>().GazouOK; }, "Gazou07.vlm",
     u"あれ？　どの時間帯の画像にするのか、「データの登録」で先に選んで下さいね（＾＾；",
     u"う～ん・・・その画像は私には表示できないみたいです。別のファイルにして下さいね（＾＾；"},
    {"Command40", "Command36", "tune.mid", "broken.wav",
     [](platform::App& a) -> forms::ToolForm& { return a.form<MusicForm>(); },
     [](platform::App& a) -> forms::FilePicker& { return *a.form<MusicForm>().Picker; },
     [](platform::App& a) { return a.form<MusicForm>().MusicOk; }, "Music07.vlm",
     u"あれ？　どのテーマ曲にするのか、「データの登録」で先に選んで下さいね（＾＾；",
     u"う～ん・・・そのファイルは私には再生できないみたいです。別のファイルにして下さいね（＾＾；"},
};

TEST_F(Registration, OkWithoutAFileOrWithAFileSheCannotUseKeepsThePickerOpenAndSavesNothing) {
    for (const PickerCase& c : Pickers) {
        SCOPED_TRACE(c.list);
        click(c.select);
        click(c.browse);
        QPushButton* ok = c.ok(app());
        QLabel* label = c.lists(app()).PathLabel;

        // The first OK, with no file picked, shows NoFile in the label. The second checks that
        // this note is not taken as a file name.
        ok->click(); // nothing clicked yet
        EXPECT_EQ(label->text(), NoFile);
        ok->click(); // the note is no file either
        EXPECT_EQ(label->text(), NoFile);

        V().Message->clear();
        pick(c.lists(app()), QString::fromLatin1(c.bad));
        ok->click();
        EXPECT_EQ(V().Message->text(), s(c.refusal));
        // The refusal is both shown and logged, as her single last line.
        EXPECT_EQ(lastSaid(1), QStringList{s(c.refusal)});
        EXPECT_EQ(label->text(), mine(QString::fromLatin1(c.bad)));

        EXPECT_TRUE(c.picker(app()).widget()->isVisible());
        EXPECT_FALSE(QFile::exists(file(QString::fromLatin1(c.list))));
        // The picker is closed and collected so the next group starts without it.
        c.lists(app()).Close->click();
        app().collect();
    }
}

// In each picker the file the keys choose (an arrow, its first letter typed) after another was
// clicked is the one the label shows and OK registers.
TEST_F(Registration, TheFileTheKeysChooseIsTheOneOkRegisters) {
    for (const PickerCase& c : Pickers) {
        SCOPED_TRACE(c.list);
        click(c.select);
        click(c.browse);
        forms::FilePicker& lists = c.lists(app());
        pick(lists, QString::fromLatin1(c.bad));
        const QStringList shown = lists.files();
        // The file after bad in the shown order must exist, or the Down key would have nowhere to
        // go.
        const qsizetype bad = shown.indexOf(QString::fromLatin1(c.bad));
        ASSERT_LT(bad + 1, shown.size());
        pressKey(lists.File1, Qt::Key_Down);
        EXPECT_EQ(lists.PathLabel->text(), mine(shown[bad + 1]));
        const QString good = QString::fromLatin1(c.good);
        pressKey(lists.File1, Qt::Key_Home);
        // After Home, typing the first letter of good, with the key code upper-cased and the text
        // as written, must land on good; for example, hello.wav sends key H with text h.
        pressKey(lists.File1, good.at(0).toUpper().unicode(), good.left(1));
        EXPECT_EQ(lists.PathLabel->text(), mine(good));
        c.ok(app())->click();
        app().collect();
        // The voice picker may stay loaded, hidden, so only its visibility is tested.
        EXPECT_FALSE(app().loaded<forms::KoeForm>() && app().form<forms::KoeForm>().widget()->isVisible());
        EXPECT_FALSE(app().loaded<GazouForm>());
        EXPECT_FALSE(app().loaded<MusicForm>());
        QFile saved(file(QString::fromLatin1(c.list)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(mine(good)));
    }
}

TEST_F(Registration, OkAfterTheHubClosedUnderThePickerStoresNothingAndAsksForAChoice) {
    for (const PickerCase& c : Pickers) {
        SCOPED_TRACE(c.list);
        hub().Show();
        click(c.select);
        click(c.browse);
        pick(c.lists(app()), QString::fromLatin1(c.good));
        // Cancelling closes the hub while the picker stays open with its file chosen.
        hub().KoeCancel->click();
        app().collect();
        EXPECT_EQ(V().Message->text(), s(u"＜データの登録を閉じます＞"));
        EXPECT_EQ(V().KaiwaCount, 3);
        EXPECT_EQ(V().KaiwaOffCount, 7);
        ASSERT_FALSE(app().loaded<KoeSentakuForm>());

        c.ok(app())->click();
        app().collect();
        EXPECT_EQ(V().Message->text(), s(c.pickFirst));
        EXPECT_EQ(c.lists(app()).PathLabel->text(), mine(QString::fromLatin1(c.good)));
        EXPECT_TRUE(c.picker(app()).widget()->isVisible());
        EXPECT_FALSE(QFile::exists(file(QString::fromLatin1(c.list))));
        EXPECT_FALSE(app().loaded<KoeSentakuForm>());
        c.lists(app()).Close->click();
        app().collect();
    }
}

TEST_F(Registration, AListThatCannotBeSavedKeepsTheNewFileUntilSheEndsAndTheHubSaysSo) {
    // A folder where the list would be: no file can replace it.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Gazou07.vlm")));
    click("Command33");
    click("Command34");
    pick(*app().form<GazouForm>().Picker, QStringLiteral("red.bmp"));
    app().form<GazouForm>().GazouOK->click();
    app().collect();
    EXPECT_FALSE(app().loaded<GazouForm>());
    EXPECT_EQ(hub().Text3->text(), s(u"ファイル名：　保存できませんでした（終了するまでは登録されています）"));
    // Command33 chose slot 8; the entry stays in memory though the file could not be written.
    EXPECT_EQ(media::mediaLists(app()).YobidasiGazou[8], mine(QStringLiteral("red.bmp")));
}

TEST_F(Registration, TheVoicePickerClosesWhenItselfLosesTheFocusNotWhenOneOfItsControlsDoes) {
    click("Command2");
    click("Command25");
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Focus leaving a control inside the picker must not close it.
    QCoreApplication::sendEvent(koe().Picker->File1, &out);
    EXPECT_TRUE(koe().widget()->isVisible());
    sound->clear();
    QCoreApplication::sendEvent(koe().widget(), &out);
    app().collect();
    EXPECT_FALSE(app().loaded<forms::KoeForm>());
    EXPECT_EQ(commands(), closesOfVoices());
    // The next voice makes the picker again, hidden, with its label empty.
    core::globals(app()).SoundFrag = 1;
    // The voice is played through the picker form, so asking for one recreates the form, hidden
    // and with no file shown.
    forms::playVoice(app(), forms::Voice::Hai);
    EXPECT_FALSE(koe().widget()->isVisible());
    EXPECT_TRUE(koe().Label1->text().isEmpty());
}

} // namespace
