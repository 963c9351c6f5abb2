/*
 * Tests for teaching the chatbot new entries and for merging conversation files into its
 * dictionary. The Teaching fixture extends TypedSentences with helpers that fill the GakusyuuForm
 * boxes and reload the dictionary from disk, and ConversationFiles adds helpers that open
 * KaiwaFileForm and select a file in it. Write failures are injected through
 * platform::ScopedFileSeam hooks on named save steps. The kill test forks a child that dies in the
 * middle of a write, then runs the next-start cleanup and checks that both files are left
 * consistent.
 */
#include "OldFiles.h"
#include "TypedSentences.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/KaiwaFileForm.h"
#include "chatbot/Teaching.h"
#include "core/Globals.h"
#include "core/SaveLeftovers.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using chatbot::DicEntry;
using chatbot::Dictionary;
using chatbot::GakusyuuForm;
using chatbot::KaiwaFileForm;
using forms::Voice;

// Every Japanese literal goes through this helper so that each test can use char16_t text
// directly.
QString q(const char16_t* t) { return QString::fromUtf16(t); }

// A file that cannot be opened reads as an empty array, so a missing file and an empty file
// compare alike; the check for DicUser.vld after a failed teach relies on this.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Truncate means each call replaces the file outright. A failed ASSERT inside a void helper
// returns only from the helper, and the test then goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Only the key, the first reply and the face are set, and every other field keeps its default. The
// expected bytes in the first teaching test are this record plus a link and a voice.
DicEntry record(const QString& key, const QString& reply) {
    DicEntry e;
    e.input = key;
    e.output[0] = reply;
    e.anime = QStringLiteral("actNiko1");
    return e;
}

class Teaching : public TypedSentences {
protected:
    GakusyuuForm& teach() { return app().form<GakusyuuForm>(); }
    // The reply goes in the box at index 1. The link defaults to empty, so a fill without one
    // clears any link left from an earlier fill.
    void fill(const QString& input, const QString& reply, const QString& link = {}) {
        GakusyuuForm& f = teach();
        f.cmbNyuuryoku->setCurrentText(input);
        f.txtHenzi[1]->setText(reply);
        f.txtLink->setText(link);
    }
    // The dictionary as a fresh start reads it from the program folder.
    void restart() {
        // Assigning a fresh Dictionary first means nothing from the in-memory table survives into
        // the reload.
        chatbot::chatBotState(app()).dic = Dictionary();
        chatbot::chatBotState(app()).dic.load(QString()); // forgets what it last read
    }
};

// A taught entry is answered at once, with its face and voice, and again after a restart; the
// linked topic stands ready as the next input.
TEST_F(Teaching, ATaughtReplyIsInBothFilesAndAnswersBeforeAndAfterARestart) {
    GakusyuuForm& f = teach();
    f.Show();
    fill(q(u"ペンギン"), q(u"よちよち歩きが可愛いですよね"), q(u"水族館"));
    f.cmbDousa->setCurrentText(q(u"にこっとする１"));
    f.cmbKoe->setCurrentText(q(u"はい"));
    // Index 2 selects the thanks line that is checked below.
    app().random().script({2}); // her thanks
    f.cdGakusyuu->click();

    DicEntry taught = record(q(u"ペンギン"), q(u"よちよち歩きが可愛いですよね"));
    taught.list[0] = q(u"水族館");
    taught.voice = QStringLiteral("voiceHai");
    // Neither file existed before, so each must now hold exactly this one record in UTF-8.
    const QByteArray expected = Dictionary::format(taught).toUtf8();
    EXPECT_EQ(bytesOf(file(QStringLiteral("Dic.vlm"))), expected);
    EXPECT_EQ(bytesOf(file(QStringLiteral("DicUser.vld"))), expected);
    EXPECT_EQ(V().Message->text(), q(u"なるほど～、そういう意味なんですね"));
    // The linked topic becomes the next input, and both the reply box and the link box are
    // emptied.
    EXPECT_EQ(f.cmbNyuuryoku->currentText(), q(u"水族館"));
    EXPECT_TRUE(f.txtHenzi[1]->text().isEmpty());
    EXPECT_TRUE(f.txtLink->text().isEmpty());
    EXPECT_EQ(f.cmbDousa->currentText(), q(u"にこっとする１")); // kept for the next entry

    // The same question is asked twice: once against the table already in memory, and once against
    // the table reread from disk.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        if (restarted) restart();
        calm();
        sound->clear();
        answer(q(u"ペンギンって知ってる？"), {0});
        EXPECT_TRUE(loggedLast(q(u"よちよち歩きが可愛いですよね")));
        ASSERT_FALSE(sound->events.empty());
        EXPECT_EQ(sound->events.back().player, voicePlayer(Voice::Hai));
        EXPECT_TRUE(V().timerNamed(QStringLiteral("Nikottosuru")).enabled());
    }
}

// A line break pasted into a box is a space in the record, and a comma stays a comma: the
// record stays one record of 18 lines.
TEST_F(Teaching, PastedLineBreaksAndCommasNeverSplitARecord) {
    // The replacement is character for character: "\n" becomes one space, "\r\n" becomes two
    // spaces, as in "果物ですね  おいしそう", and a lone "\r" becomes one space.
    fill(q(u"りんご,みかん\nバナナ"), q(u"果物ですね\r\nおいしそう,です"), q(u"八百屋\r"));
    app().random().script({0});
    teach().cdGakusyuu->click();
    Dictionary d;
    d.parse(core::readTextFile(file(QStringLiteral("Dic.vlm"))).value_or(QString()));
    // A count of 1 shows that neither the commas nor the line breaks split the record.
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(d.entry(1).input, q(u"りんご,みかん バナナ"));
    EXPECT_EQ(d.entry(1).output[0], q(u"果物ですね  おいしそう,です"));
    EXPECT_EQ(d.entry(1).list[0], q(u"八百屋 "));
}

// Either file failing keeps both as they were, the boxes as typed and the table without it;
// she says so.
TEST_F(Teaching, AFailedWriteTeachesNothingAndKeepsTheBoxes) {
    const QByteArray before = Dictionary::format(record(q(u"前"), q(u"ある"))).toUtf8();
    for (const char* failing : {"Dic.vlm", "DicUser.vld"}) {
        SCOPED_TRACE(failing);
        writeBytes(file(QStringLiteral("Dic.vlm")), before);
        // With DicUser.vld removed, an empty read afterwards shows it was never created.
        QFile::remove(file(QStringLiteral("DicUser.vld")));
        calm();
        fill(q(u"ペンギン"), q(u"可愛い"));
        {
            const QString name = QString::fromLatin1(failing);
            // ENOSPC is returned at Flush only for the path ending in "/" plus this name. The
            // other file's write succeeds, so teaching must undo it to keep both files unchanged.
            const platform::ScopedFileSeam full(
                {[name](platform::SaveStep step, const QString& path) {
                     return step == platform::SaveStep::Flush && path.endsWith(u'/' + name) ? ENOSPC : 0;
                 },
                 {}});
            teach().cdGakusyuu->click();
        }
        EXPECT_EQ(bytesOf(file(QStringLiteral("Dic.vlm"))), before);
        EXPECT_TRUE(bytesOf(file(QStringLiteral("DicUser.vld"))).isEmpty());
        EXPECT_EQ(teach().cmbNyuuryoku->currentText(), q(u"ペンギン"));
        EXPECT_EQ(teach().txtHenzi[1]->text(), q(u"可愛い"));
        EXPECT_EQ(teach().TaughtFlag, 0);
        EXPECT_TRUE(V().Message->text().contains(q(u"書き込めませんでした")));
        // A search result of 0 means the key is not in the in-memory table either.
        EXPECT_EQ(chatbot::LoadAndSearchDic(app(), q(u"ペンギン")), 0);
    }
}

// Killed anywhere in teaching, the program leaves for its next start the record in both files
// or in neither: the user's own file of what she was taught, the one passed on and merged into a
// fresh dictionary, never lacks an entry the dictionary holds. The kill is real (a child process
// raising SIGKILL in the write path), each step of each file in turn.
TEST(TaughtPair, AKillAnywhereLeavesBothFilesAgreeingAfterTheNextStart) {
    const QByteArray heldDic = Dictionary::format(record(q(u"前"), q(u"ある"))).toUtf8();
    const QByteArray heldUser = heldDic;
    const DicEntry taught = record(q(u"ペンギン"), q(u"可愛い"));
    const QByteArray added = Dictionary::format(taught).toUtf8();
    int kills = 0;
    // Three file names times three steps gives nine runs, and every run must end in a kill; the
    // total is checked at the end.
    for (const char* file : {"DicUser.vld~", "Dic.vlm", "DicUser.vld"}) {
        for (const platform::SaveStep step :
             {platform::SaveStep::Open, platform::SaveStep::Flush, platform::SaveStep::Sync}) {
            SCOPED_TRACE(std::string(file) + " step " + std::to_string(static_cast<int>(step)));
            QTemporaryDir dir;
            const QString dic = dir.filePath(QStringLiteral("Dic.vlm"));
            const QString user = dir.filePath(QStringLiteral("DicUser.vld"));
            writeBytes(dic, heldDic);
            writeBytes(user, heldUser);
            const QString name = QString::fromLatin1(file);
            // The child installs a hook that raises SIGKILL just before the chosen step on the
            // chosen file. If that step is never reached, the child exits normally and the kill
            // count falls short.
            const pid_t child = ::fork();
            if (child == 0) {
                const platform::ScopedFileSeam kill({.before = [&](platform::SaveStep s, const QString& path) {
                    if (s == step && QFileInfo(path).fileName() == name) ::raise(SIGKILL);
                }});
                chatbot::appendTaughtEntry(dir.path() + u'/', taught);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            if (WIFSIGNALED(status)) ++kills;

            // This stands in for the cleanup at the next start. After it, both files must be
            // either unchanged or both appended, and the directory listing, which includes hidden
            // files, must show no leftovers.
            core::tidySaveLeftovers(dir.path());
            const QByteArray nowDic = bytesOf(dic), nowUser = bytesOf(user);
            EXPECT_TRUE(nowDic == heldDic || nowDic == heldDic + added);
            EXPECT_TRUE(nowUser == heldUser || nowUser == heldUser + added);
            EXPECT_EQ(nowDic == heldDic + added, nowUser == heldUser + added);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{QStringLiteral("Dic.vlm"), QStringLiteral("DicUser.vld")}));
        }
    }
    EXPECT_EQ(kills, 9);
}

// She reads and does not hear: nothing is taught, the boxes keep their text, the book shuts.
TEST_F(Teaching, WhileSheReadsNothingIsTaught) {
    fill(q(u"ペンギン"), q(u"可愛い"));
    // An enabled Khonwoyomu timer means she is reading. The click is refused, and instead the
    // Honwotoziru timer is switched on.
    V().Khonwoyomu.setEnabled(true);
    teach().cdGakusyuu->click();
    EXPECT_EQ(V().Message->text(), q(u"＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞"));
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Dic.vlm"))));
    EXPECT_EQ(teach().txtHenzi[1]->text(), q(u"可愛い"));
    // value(0) returns an empty string when nothing was said, so an empty log fails this check
    // instead of crashing.
    EXPECT_EQ(lastSaid(1).value(0), q(u"＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞"));
}

TEST_F(Teaching, AnEmptyInputOrFirstReplyOnlyPrompts) {
    // One case has an empty input and the other an empty reply, and each must only prompt.
    for (const auto& [input, reply] : {std::pair{q(u""), q(u"返事")}, std::pair{q(u"言葉"), q(u"")}}) {
        calm();
        fill(input, reply);
        teach().cdGakusyuu->click();
        EXPECT_EQ(V().Message->text(), q(u"入力する言葉とわたしの返事を記入してくださいね・・・"));
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("Dic.vlm"))));
    }
}

// The close button thanks her teacher or is disappointed, by whether anything was taught.
TEST_F(Teaching, ClosingSaysTheLineOfWhetherSomethingWasTaught) {
    teach().Show();
    // After the first click the form has taught nothing, and index 1 selects the disappointed
    // line.
    app().random().script({1});
    teach().cdToziru->click();
    EXPECT_EQ(V().Message->text(), q(u"いいんだもーーん～・・・☆"));
    calm();
    fill(q(u"猫"), q(u"にゃー"));
    app().random().script({0, 1});
    teach().cdGakusyuu->click();
    calm();
    // The same index 1 now gives the thanks line, so the difference comes only from the successful
    // teach in between.
    app().random().script({1});
    teach().cdToziru->click();
    EXPECT_EQ(V().Message->text(), q(u"はい、こんど勉強の成果を見せますよ～☆"));
    EXPECT_EQ(V().Popupnosyurui, 0);
}

TEST_F(Teaching, TheInputListHoldsTheStudyWordsButTheFirst) {
    // The file holds three words; the first is left out of the list, so two remain, while the
    // label shows all 3.
    writeBytes(file(QStringLiteral("DicTemp.vlm")), q(u"一番目\r\nロケット\r\n宇宙\r\n").toUtf8());
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    // Unloading makes the next call to teach() build a new form, which reads the study words and
    // WordToLearn as they are now.
    app().unload<GakusyuuForm>();
    chatbot::chatBotState(app()).WordToLearn = q(u"量子");
    GakusyuuForm& f = teach();
    ASSERT_EQ(f.cmbNyuuryoku->count(), 2);
    EXPECT_EQ(f.cmbNyuuryoku->itemText(0), q(u"ロケット"));
    EXPECT_EQ(f.cmbNyuuryoku->currentText(), q(u"量子"));
    EXPECT_EQ(f.Label6->text(), q(u"予習中データ　3"));
    EXPECT_EQ(f.cmbDousa->count(), 19);
    EXPECT_EQ(f.cmbKoe->count(), 25);
    EXPECT_EQ(f.cmbDousa->currentText(), q(u"普通にしゃべる"));
}

// ---- conversation files ----

QString rec(const QString& key) { return Dictionary::format(record(key, key + QStringLiteral("です"))); }

// Only whole records are merged; whatever else the file holds is counted and left out.
TEST(ConversationFileMerge, OnlyWholeRecordsAreAppended) {
    const QString a = rec(QStringLiteral("あ")), b = rec(QStringLiteral("い"));
    QString shortA = a;
    // Cutting at "memory=" drops that line and every line after it, so the record comes up short.
    shortA.truncate(shortA.lastIndexOf(QStringLiteral("memory=")));
    QString unmarked = a;
    // Removing 7 characters strips "[Dic]" (5) plus "\r\n" (2), so the record has no marker.
    unmarked.remove(0, 7);
    QString spaced = a;
    spaced.replace(QStringLiteral("[Dic]"), QStringLiteral("[Dic] "));
    QString emptyKey = a;
    emptyKey.replace(QStringLiteral("input=あ"), QStringLiteral("input="));
    struct Case {
        const char* name;
        QString text;
        int appended, skipped;
    } cases[] = {
        {"good", a + b, 2, 0},
        {"short record", shortA + b, 1, 1},
        {"stray line", a + QStringLiteral("こんにちは\r\n") + b, 2, 1},
        {"missing marker", unmarked + b, 1, 1},
        {"marker with a trailing space", spaced + b, 1, 1},
        {"empty key", emptyKey + b, 1, 1},
        {"trailing blank lines", a + b + QStringLiteral("\r\n\r\n  \r\n"), 2, 0},
    };
    // Every case ends with record い, so whatever is skipped before it, い must stay the last entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const chatbot::WholeRecords r = chatbot::wholeRecords(c.text);
        EXPECT_EQ(r.count, c.appended);
        EXPECT_EQ(r.skipped, c.skipped);
        Dictionary d;
        d.parse(r.text);
        EXPECT_EQ(d.count(), c.appended);
        EXPECT_EQ(d.entry(d.count()).input, QStringLiteral("い")); // the last good one stays in place
    }
}

class ConversationFiles : public Teaching {
protected:
    KaiwaFileForm& open() {
        KaiwaFileForm& w = app().form<KaiwaFileForm>();
        w.Show();
        return w;
    }
    // Exactly one item must match the name, and it is then made the current item.
    void choose(KaiwaFileForm& w, const QString& name) {
        const auto found = w.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        w.File1->setCurrentItem(found.first());
    }
};

// An old CP932 file merges as UTF-8, its count said, the broken record counted in the log, and
// the merged replies answer at once.
TEST_F(ConversationFiles, AFileMergesItsWholeRecordsWithACount) {
    writeBytes(file(QStringLiteral("Dic.vlm")), rec(QStringLiteral("前")).toUtf8());
    QString text = rec(q(u"恐竜")) + QStringLiteral("[Dic]\r\ninput=壊れ\r\n") + rec(q(u"化石"));
    // The middle fragment is a marker and a key only. It is dropped from the merge and counted
    // once in the chat log.
    writeBytes(file(QStringLiteral("Museum.vld")), toCp932(text));
    writeBytes(file(QStringLiteral("notes.txt")), "x");
    KaiwaFileForm& w = open();
    // The count of 1 shows that notes.txt does not appear in the list and only Museum.vld does.
    EXPECT_EQ(w.File1->count(), 1);
    choose(w, QStringLiteral("Museum.vld"));
    EXPECT_EQ(w.Label1->text(), file(QStringLiteral("Museum.vld")));
    app().random().script({1});
    w.cmdTuika->click();
    EXPECT_EQ(V().Message->text(), q(u"はい、2個のライブラリーデータを読み込みました・・・"));
    EXPECT_TRUE(chatLines().filter(q(u"形式の合わない1個")).size() == 1);
    const QByteArray dic = bytesOf(file(QStringLiteral("Dic.vlm")));
    EXPECT_EQ(dic, (rec(QStringLiteral("前")) + rec(q(u"恐竜")) + rec(q(u"化石"))).toUtf8());
    calm();
    answer(q(u"恐竜は好き？"), {0});
    EXPECT_TRUE(loggedLast(q(u"恐竜です")));
}

TEST_F(ConversationFiles, AnUnreadableFileOrAFailedAppendAddsNothing) {
    const QByteArray before = rec(QStringLiteral("前")).toUtf8();
    writeBytes(file(QStringLiteral("Dic.vlm")), before);
    writeBytes(file(QStringLiteral("Good.vld")), rec(q(u"恐竜")).toUtf8());
    // A directory with a .vld name cannot be read as a file; Label1 is pointed at it directly
    // below.
    QDir(folder()).mkdir(QStringLiteral("Folder.vld"));
    KaiwaFileForm& w = open();
    choose(w, QStringLiteral("Good.vld"));
    {
        const platform::ScopedFileSeam full(
            {[](platform::SaveStep step, const QString&) { return step == platform::SaveStep::Sync ? ENOSPC : 0; },
             {}});
        w.cmdTuika->click();
    }
    EXPECT_EQ(bytesOf(file(QStringLiteral("Dic.vlm"))), before);
    EXPECT_TRUE(V().Message->text().contains(q(u"書き込めませんでした")));
    calm();
    w.Label1->setText(file(QStringLiteral("Folder.vld")));
    w.cmdTuika->click();
    EXPECT_EQ(bytesOf(file(QStringLiteral("Dic.vlm"))), before);
    EXPECT_TRUE(V().Message->text().contains(q(u"読めませんでした")));
    // A failed read reports no count of merged records.
    EXPECT_FALSE(V().Message->text().contains(q(u"ライブラリーデータ")));
}

TEST_F(ConversationFiles, NoChoicePromptsAndBothButtonsWaitWhileSheIsBusy) {
    KaiwaFileForm& w = open();
    w.cmdTuika->click();
    EXPECT_EQ(V().Message->text(), q(u"＜ファイルを選択してから追加ボタンを押してください＞"));
    calm();
    // With this timer running she is busy, so neither button may speak or open anything.
    V().timerNamed(QStringLiteral("Nikottosuru")).setEnabled(true); // busy
    V().Message->setText(QString());
    w.cmdTuika->click();
    w.cmdNyuusyu->click();
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_TRUE(shell->opened.empty());
    calm();
    app().random().script({2});
    w.cmdNyuusyu->click();
    EXPECT_EQ(V().Message->text(), q(u"分かりました　会話データの入手方法について作者サイトを調査します・・・☆"));
    ASSERT_FALSE(shell->opened.empty());
    EXPECT_TRUE(shell->opened.back().contains(QStringLiteral("example.")));
}

// A damaged dictionary takes up its records again at the next marker: a short record costs
// itself, not every record after it.
TEST(DictionaryResync, AShortRecordCostsOnlyItself) {
    QString text = rec(QStringLiteral("一")) + rec(QStringLiteral("二"));
    // "list3=\r\n" is 8 characters, and removing it leaves the first record one line short, at 17.
    text.remove(text.indexOf(QStringLiteral("list3=")), 8); // 17 lines in the first record
    text = QStringLiteral("[Dic]\r\ninput=欠け\r\n") + text + rec(QStringLiteral("三"));
    Dictionary d;
    d.parse(text);
    // The leading fragment and the shortened record are both lost, while 二 and 三 are read whole.
    EXPECT_EQ(d.count(), 2);
    EXPECT_EQ(d.entry(1).input, QStringLiteral("二"));
    EXPECT_EQ(d.entry(2).input, QStringLiteral("三"));
    EXPECT_EQ(d.entry(2).output[0], QStringLiteral("三です"));
    // Searching "三つ" finds the key 三, which is entry 2, so the entry numbering stays dense after
    // the lost records.
    EXPECT_EQ(d.search(QStringLiteral("三つ")), 2);
}

} // namespace
