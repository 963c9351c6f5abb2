/*
 * Drives a simulated user through many virtual days of the program, run on test doubles in a
 * throwaway folder, and reports figures and broken invariants. The flow starts in run(), which
 * installs a Qt message filter and builds a Run. Run::go loops over days: it moves virtual time,
 * feeds requested web pages, then picks either an exit-and-restart or a weighted random user
 * action. After each step it checks the talk gate, and at each day's end it checks logs, files and
 * growth. Hooks and a file seam installed at start() feed the expected log bytes, logged entries
 * and saves back into the same Run, so every check compares what the program did with what it was
 * told. Each failure is recorded once per invariant and detail, labelled with where_.
 */
#include "Soak.h"

#include "Doubles.h"
#include "SoakUser.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatMonitorHandlers.h"
#include "chatbot/HttpForm.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "filecheck/FileCheck.h"
#include "forms/ChatMonitorForm.h"
#include "forms/FilePicker.h"
#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "launcher/LauncherData.h"
#include "mascot/ClickRouting.h"
#include "platform/DataFile.h"
#include "program/Exits.h"
#include "program/Wiring.h"
#include "stage/DayLog.h"
#include "stage/Hooks.h"
#include "stage/PopupKinds.h"
#include "stage/ReplyPerforming.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <malloc.h>

#include <exception>
#include <functional>
#include <memory>

namespace soak {
namespace {

using platform::App;

// ---- Qt's messages ----

// The messages Qt may print while the program runs on its test doubles; anything else fails
// the run. Each with why it is harmless here.
struct AllowedMessage {
    // Matched as a substring of the message text, so the whole text need not be known.
    const char* contains;
    const char* reason;
};
// Scanned in order by onQtMessage; the first match ends the scan, and its contains string is also
// the key the count is kept under.
constexpr AllowedMessage AllowedMessages[] = {
    {"This plugin does not support propagateSizeHints()",
     "the offscreen platform has no window manager to tell a window's size limits to (a window of fixed size)"},
    {"This plugin does not support raise()",
     "the offscreen platform cannot stack windows (a window brought to the front)"},
    {"This plugin does not support grabbing the mouse",
     "the offscreen platform has no pointer to grab (a pressed tool-bar button keeps the mouse until it is let go)"},
};

// The next three point into run()'s locals only while run() is active; null outside it, when
// onQtMessage records nothing.
QStringList* messageFailures = nullptr;
QMap<QString, qint64>* messagesAllowed = nullptr;
// Whatever handler was installed before run(); fatal messages are passed on to it so they still
// abort as usual.
QtMessageHandler previousHandler = nullptr;

// Debug and info are ignored; an allowed message is counted and dropped; any other warning or
// error is recorded as a failure and not printed, since only fatal ones reach the previous
// handler.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    for (const AllowedMessage& a : AllowedMessages)
        if (text.contains(QLatin1String(a.contains))) {
            if (messagesAllowed) ++(*messagesAllowed)[QString::fromLatin1(a.contains)];
            return;
        }
    if (messageFailures) messageFailures->append(QStringLiteral("Qt message: ") + text);
    if (type == QtFatalMsg && previousHandler) previousHandler(type, context, text);
}

// ---- the talk gate ----

// Where a turn hands the gate on to a later event, so that it stays held across events: once
// one of these was seen during a hold, the hold is the handing's, until the next turn frees it.
struct GateHanding {
    // Named in the per-invariant counts the first time the handing is seen during a hold.
    const char* what;
    // Reads the program's state after a step; true means the gate is being kept on purpose across
    // events.
    bool (*holds)(App&);
};
// checkGate tries every entry after each step; any one returning true excuses the current hold
// until the gate is next free.
constexpr GateHanding GateHandings[] = {
    {"a typed sentence waiting for its answer",
     [](App& app) {
         return app.loaded<forms::ChatMonitorForm>() && app.form<forms::ChatMonitorForm>().pendingHoldsGate;
     }},
    {"the reply that comes a moment after a typed sentence (the farewell, the apology)",
     [](App& app) {
         auto& t2 = forms::Talk2(app);
         return t2.timAtodeEnd.enabled() || t2.timAtodeEndOff.enabled() || t2.timAtodekiku.enabled() ||
                t2.timAtodekiiteOff.enabled();
     }},
    {"the goodbye, handed to the exit timers",
     [](App& app) {
         auto& t = forms::Talk(app);
         return t.ZidouSyuuryou.enabled() || t.SokuSyuuryou.enabled() ||
                forms::Velmorine(app).Popupnosyurui == stage::kind::mSyuuryou;
     }},
    {"the typed phrase that sends her into the tray",
     [](App& app) { return forms::Velmorine(app).AutoIcon.enabled() || core::globals(app).TrayFrag != 0; }},
};

// The longest a turn holds the gate by itself: her longest line's stay in the balloon.
constexpr qint64 LongestTurnMs = 60'000;

// ---- the day's log ----

// A running hash of the bytes a file should hold, so the check costs no copy of the log.
struct Expected {
    // Starts from a fixed basis; add xors in each byte and then multiplies, so the result depends
    // on the order of the bytes as well as their values.
    quint64 hash = 1469598103934665603ull;
    qint64 size = 0;
    // Called once per logged line by the dayLogLine hook, and once with a whole file's bytes in
    // checkLogs; both sums match only if the file holds the lines in that order.
    void add(const QByteArray& bytes) {
        for (char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        size += bytes.size();
    }
};

// Reads the "VmRSS:" line of the process status, e.g. "VmRSS:    51234 kB": after the
// six-character label it is trimmed, and the first word, 51234, is the result in kB. An unreadable
// file or missing line gives 0.
qint64 residentKb() {
    // Freed memory the allocator still holds is not the program's growth.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The windows shown, in an order that does not depend on where they lie in memory, so that a
// seed replays the same run.
QList<QWidget*> shownWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out << w;
    // Sorts by class name, object name and title joined with slashes, so the user's picks depend
    // on the seed and not on pointer values.
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        const auto key = [](QWidget* w) {
            return QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName() + u'/' + w->windowTitle();
        };
        return key(a) < key(b);
    });
    return out;
}

// Each entry of the process's descriptor folder is one open file; endOfDay compares this count
// across days.
int openFiles() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

// exitAndRestart takes these in turn: with exitTurn_ at 6 it takes entry 6 % 5 = 1, "close box".
// The strings are also the keys of the exit counts and the checks in afterEnd.
const char* const ExitPaths[] = {"quit item", "close box", "desktop's request", "automatic exit", "goodbye menu"};

// One soak run: owns the temporary folder, the doubles and the program instance, plays the user
// and keeps every figure. The program may be destroyed and rebuilt many times within one Run; app_
// is null between a stop and the next start.
class Run {
public:
    // Prepares the folder and the user's inputs only; the program is first started by go().
    explicit Run(const Options& o);
    Figures go();

private:
    // ---- the program ----
    void start();
    void stop();
    App& app() { return *app_; }
    forms::VelmorineForm& V() { return app().form<forms::VelmorineForm>(); }
    // Moves virtual time and advances elapsed_, the run's own count that decides day boundaries
    // regardless of wall clock jumps.
    void advance(qint64 ms);
    void afterEnd(const QString& path);

    // ---- the user ----
    void act();
    void clickHer(int button);
    void clickBalloon();
    void clickChatList();
    void typeSentence();
    void pokeWindow();
    void usePicker();
    void collectPage();
    void jumpClock();
    void closeWindow();
    void burst();
    void pressTray();
    void exitAndRestart();
    QString runningAnimations();
    void deliverPages();

    // ---- invariants ----
    void check(const char* invariant, bool holds, const QString& what);
    void checkGate();
    void checkHerEntry(const QString& entry);
    void checkSaved(const QString& path, bool ok);
    void checkLogs();
    void checkTold();
    void endOfDay(int day);
    qint64 userAddedBytes() const;

    // A copy of the caller's options, read for days, seed, action spacing and whether to keep the
    // folder.
    Options o_;
    Figures f_;
    // Seeded from the options, this drives every random choice of the user, so one seed replays
    // one run.
    UserRandom user_;
    QTemporaryDir dir_;
    // The temporary folder's path with a trailing slash, so file names are appended directly.
    QString folder_;
    QStringList corpus_, files_;
    // The program's wall time at the last stop; the next start's clock doubles begin there, so
    // time does not fall back at a restart.
    QDateTime wallAtStop_;
    qint64 monotonicAtStop_ = 0;
    // The doubles of the current start; it keeps timers, clock, tray and web doubles reachable
    // after the devices move into App.
    DoubleSet set_;
    // Both point into the devices owned by app_; stop() clears them along with it.
    RandomPopups* popups_ = nullptr;
    RandomDialogs* dialogs_ = nullptr;
    std::unique_ptr<App> app_;
    // Keeps the save notifications routed to checkSaved for the length of go().
    std::unique_ptr<platform::ScopedFileSeam> seam_;
    qint64 elapsed_ = 0; // virtual ms of the whole run
    // The label appended to each failure: the action, exit path or day being checked.
    QString where_;
    int exitTurn_ = 0;
    // Counts only the saves of .txt files that pass isCheckedFile, to thin out log checks.
    int appends_ = 0;
    // The talk gate: since when it is held (-1 free) and whether a handing excuses the hold.
    qint64 gateSince_ = -1;
    bool gateHanded_ = false;
    // The day's logs: what each file must hold; the lines the say door was told to log, and
    // the entries since the last check.
    QHash<QString, Expected> logs_;
    QStringList told_, entries_;
    // Failure keys already reported; a broken invariant with the same detail is listed once
    // however often it recurs.
    QSet<QString> failed_;
};

// The pickable files include damaged ones, which usePicker and the random dialogs hand to the
// program.
Run::Run(const Options& o) : o_(o), user_(o.seed) {
    dir_.setAutoRemove(!o.keepFolder);
    folder_ = dir_.path() + u'/';
    f_.folder = dir_.path();
    linkAssets(folder_);
    corpus_ = typedCorpus();
    files_ = makePickableFiles(folder_ + QStringLiteral("picks/"));
    // A fixed first wall time, so that every run with a seed starts at the same moment.
    wallAtStop_ = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
}

// Every call is counted, passed or not. A failure keyed e.g. "every save works: /x/a.vlm" is
// listed once, with the where_ of its first occurrence.
void Run::check(const char* invariant, bool holds, const QString& what) {
    ++f_.invariantsChecked;
    ++f_.checksByInvariant[QString::fromLatin1(invariant)];
    if (holds) return;
    const QString key = QString::fromLatin1(invariant) + QStringLiteral(": ") + what;
    if (failed_.contains(key)) return;
    failed_.insert(key);
    f_.failures << key + QStringLiteral(" (at ") + where_ + u')';
}

// Builds a fresh program over the doubles. If the program ends while starting, afterEnd checks
// that end and starts again itself.
void Run::start() {
    platform::Devices d = makeDoubles(folder_, wallAtStop_, false, set_);
    // The set's own popups and dialogs are replaced by random ones that answer as the seeded user
    // would.
    set_.popups = nullptr;
    set_.dialogs = nullptr;
    auto p = std::make_unique<RandomPopups>(user_);
    popups_ = p.get();
    d.popups = std::move(p);
    auto dl = std::make_unique<RandomDialogs>(user_, corpus_, files_);
    dialogs_ = dl.get();
    d.dialogs = std::move(dl);
    app_ = std::make_unique<App>(std::move(d));
    program::installWiring(*app_);
    // The program's own randomness differs per restart yet replays per seed: with seed 3 and 2
    // restarts it is 3 × 7919 + 2 = 23759.
    app_->random().seed(o_.seed * 7919u + quint32(f_.restarts));
    stage::Hooks& h = stage::hooks(*app_);
    // Each line the program writes to the day's log is added, with its CRLF and as UTF-8, to the
    // expected hash of that log's path.
    h.dayLogLine = [this](const QString& line) { logs_[stage::dayLogPath(app())].add(line.toUtf8() + "\r\n"); };
    h.loggedEntry = [this](const QString& entry) {
        entries_ << entry;
        checkHerEntry(entry);
    };
    h.toldToLog = [this](const QString& line) { told_ << line; };
    // The gate tracking belongs to one program instance, so a restart starts it over.
    gateSince_ = -1;
    gateHanded_ = false;
    where_ = QStringLiteral("start");
    try {
        // The first V() call brings up the main window; an end thrown on the way is caught below.
        V();
        app_->collect();
    } catch (const platform::ProgramEnded&) {
        afterEnd(QStringLiteral("start"));
        return;
    }
}

// Records the program's wall time before destroying it, so the next start continues from it.
void Run::stop() {
    wallAtStop_ = app_->now();
    app_.reset();
    popups_ = nullptr;
    dialogs_ = nullptr;
}

// collect runs on both sides of the timer move, before and after any timers fire.
void Run::advance(qint64 ms) {
    app_->collect();
    set_.timers->advance(ms);
    elapsed_ += ms;
    app_->collect();
}

// After an end, whatever way: the settings on the disk are the ones she ended with, every file
// passes its checker, then the program starts again in the same folder.
void Run::afterEnd(const QString& path) {
    // Counted before any check, so the report shows how often each path ended the program.
    ++f_.exitsByPath[path];
    where_ = QStringLiteral("after the %1").arg(path);
    core::UserData disk;
    const bool read = core::readUserData(folder_, disk);
    const core::UserData memory = core::userData(app());
    check("the settings saved at an exit are the ones in memory", read && disk == memory, path);
    // The ways out through her main window's unload keep the launcher's entries and titles too.
    if (path == QStringLiteral("close box") || path == QStringLiteral("desktop's request")) {
        const launcher::LauncherEntries& e = launcher::launcherEntries(app());
        const auto bytesOf = [this](const char16_t* name) {
            QFile f(folder_ + QString::fromUtf16(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        check("the launcher saved at an exit is the one in memory",
              bytesOf(launcher::LauncherFile) == launcher::formatLauncherText(e).toUtf8() &&
                  bytesOf(launcher::TitleFile) == launcher::formatTitleText(e).toUtf8(),
              path);
    }
    // Done before the restart, while the logs and told lines still belong to the instance that
    // just ended.
    checkLogs();
    checkTold();
    // One pass over the folder serves both the per-file checks and the list of files to snapshot.
    const filecheck::FolderResult r = filecheck::checkFolder(folder_);
    for (const filecheck::FileResult& file : r.files) {
        ++f_.filesChecked;
        check("every file passes its checker at an exit", file.problem.isEmpty(), file.file + u' ' + file.problem);
    }
    // What this exit left of every data file but those a start writes to by itself: the
    // settings, the day's logs, and the study list, which takes the notebook's words or is
    // shortened once it has grown long.
    QHash<QString, QByteArray> kept;
    // Each of the other checked files is read now and compared byte for byte after the restart.
    for (const filecheck::FileResult& file : r.files) {
        if (file.file == QStringLiteral("User07.vlm") || file.file == QStringLiteral("DicTemp.vlm") ||
            file.file.endsWith(QStringLiteral(".txt")))
            continue;
        QFile f(folder_ + file.file);
        if (f.open(QIODevice::ReadOnly)) kept.insert(file.file, f.readAll());
    }
    // The exiting program is destroyed first, so the new start reads only what reached the disk.
    stop();
    ++f_.restarts;
    start();
    if (!app_) return;
    where_ = QStringLiteral("the start after the %1").arg(path);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        QFile f(folder_ + it.key());
        const QByteArray now = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        check("a start finds the data files as the exit left them", now == it.value(), it.key());
    }
    // A start is expected to remove any copy a save left behind.
    check("no copy of a save is left after a start", filecheck::checkFolder(folder_).leftovers.isEmpty(), path);
    const core::UserData& now = core::userData(app());
    // Experience may grow across a restart but must never fall; the names must be equal.
    check("a restart keeps the user's name and experience",
          now.UserName == memory.UserName && now.UserAfterName == memory.UserAfterName &&
              now.TotalExperience >= memory.TotalExperience,
          path);
}

// Called by the file seam after every save; a failed save is a failure in itself and its file is
// not read.
void Run::checkSaved(const QString& path, bool ok) {
    if (!ok) {
        check("every save works", false, path);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    if (!filecheck::isCheckedFile(name)) return;
    // A day's log grows a line at a time: looked at every 50th append and at each exit.
    if (name.endsWith(QStringLiteral(".txt")) && ++appends_ % 50 != 0) return;
    // With appends_ counting only log appends, the 50th, 100th and so on are read here; the others
    // wait for checkLogs at a day's end or an exit.
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    ++f_.filesChecked;
    const QString problem = filecheck::checkFile(name, bytes);
    check("every file passes its checker after its save", problem.isEmpty(), name + u' ' + problem);
}

// Rehashes each log file as it is on disk and compares size and hash with what the hook saw; a
// missing file reads as zero bytes.
void Run::checkLogs() {
    for (auto it = logs_.cbegin(); it != logs_.cend(); ++it) {
        QFile f(it.key());
        Expected e;
        if (f.open(QIODevice::ReadOnly)) e.add(f.readAll());
        check("the day's log holds every line logged, in order, and nothing else",
              e.size == it.value().size && e.hash == it.value().hash,
              QStringLiteral("%1: %2 bytes, %3 expected")
                  .arg(QFileInfo(it.key()).fileName())
                  .arg(e.size)
                  .arg(it.value().size));
    }
}

// Every line the say door was told to log went to the list (and so the day's log), in order.
void Run::checkTold() {
    // Joins the entries with newlines and looks for each told line's first 40 characters from
    // where the last one was found. If "abc" is found at 10, the next search starts at 13, so
    // lines must appear in the order told. Empty told lines are skipped, and both lists are
    // emptied afterwards.
    QString joined;
    for (const QString& e : entries_)
        joined += e + u'\n';
    qsizetype from = 0;
    for (const QString& line : told_) {
        if (line.isEmpty()) continue;
        const qsizetype at = joined.indexOf(line.left(40), from);
        check("every line the say door is told to log is logged, in order", at >= 0, line.left(40));
        if (at >= 0) from = at + std::min<qsizetype>(line.size(), 40);
    }
    told_.clear();
    entries_.clear();
}

// A line of hers in the log is the line her balloon shows as it is logged: the log holds no
// line she did not say. (A user named as she is writes the same head; such a name is passed.)
void Run::checkHerEntry(const QString& entry) {
    // Matches a time, two spaces and her head; the capture is the rest of the entry.
    static const QRegularExpression her(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d  ＜みるね＞(.*)$"));
    const QRegularExpressionMatch m = her.match(entry);
    if (!m.hasMatch() || stage::userName(app()) == QStringLiteral("みるね")) return;
    const QString shown = V().Message->text();
    // Only the first 40 characters of the balloon are compared, with the whole captured text.
    check("the log holds no line she did not say", m.captured(1) == shown.left(40),
          m.captured(1) + QStringLiteral(" / shown: ") + shown.left(40));
}

// Runs after each step. While DousaFrag is 0 the gate is free and tracking resets; otherwise the
// hold's start is kept. E.g. held since 10,000 ms and now 75,000 ms is 65 s, which fails unless a
// handing was seen.
void Run::checkGate() {
    App& a = app();
    auto& t = forms::Talk(a);
    const qint64 now = elapsed_;
    if (t.DousaFrag == 0) {
        gateSince_ = -1;
        gateHanded_ = false;
        return;
    }
    // Only the first held observation sets the start; later steps leave it.
    if (gateSince_ < 0) gateSince_ = now;
    for (const GateHanding& h : GateHandings)
        if (h.holds(a)) {
            // Counted once per hold, at the first handing seen.
            if (!gateHanded_)
                ++f_.checksByInvariant[QStringLiteral("(the gate held across events by ") +
                                       QString::fromLatin1(h.what) + u')'];
            gateHanded_ = true;
        }
    check("the talk gate is held no longer than the longest turn", gateHanded_ || now - gateSince_ <= LongestTurnMs,
          QStringLiteral("held %1 s").arg((now - gateSince_) / 1000));
}

// Sums the sizes of the real checked files other than the logs; links into the assets and
// unchecked files are skipped.
qint64 Run::userAddedBytes() const {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(folder_).entryInfoList(QDir::Files)) {
        if (fi.isSymLink() || fi.suffix() == QStringLiteral("txt") || !filecheck::isCheckedFile(fi.fileName()))
            continue;
        total += fi.size();
    }
    return total;
}

// After logs and files are checked, records the timers, widgets, descriptors and memory; day 1
// sets the baseline, later days keep the maximum and compare with it.
void Run::endOfDay(int day) {
    where_ = QStringLiteral("the end of day %1").arg(day);
    checkLogs();
    checkTold();
    for (const filecheck::FileResult& file : filecheck::checkFolder(folder_).files) {
        ++f_.filesChecked;
        check("every file passes its checker at a day's end", file.problem.isEmpty(), file.file + u' ' + file.problem);
    }
    const int timers = app().timers().runningCount();
    const int widgets = int(QApplication::allWidgets().size());
    const int fds = openFiles();
    const qint64 rss = residentKb();
    f_.rssByDayKb << rss;
    // The baseline is taken at the end of day 1, after the program has made its windows once.
    if (day == 1) {
        f_.timersDay1 = timers;
        f_.widgetsDay1 = widgets;
        f_.fdsDay1 = fds;
        f_.rssDay1Kb = rss;
        f_.userDataDay1 = userAddedBytes();
        return;
    }
    f_.timersLater = std::max(f_.timersLater, timers);
    f_.widgetsLater = std::max(f_.widgetsLater, widgets);
    f_.fdsLater = std::max(f_.fdsLater, fds);
    f_.rssLastKb = rss;
    f_.userDataLast = userAddedBytes();
    // Which windows are open at a day's end depends on the user's last clicks: flat means no
    // more than the first day's count and the windows of the program made once more.
    check("running timers are flat after day 1", timers <= f_.timersDay1 + 40, QString::number(timers));
    check("widgets are flat after day 1", widgets <= f_.widgetsDay1 + 400, QString::number(widgets));
    check("open files are flat after day 1", fds <= f_.fdsDay1 + 4, QString::number(fds));
    // E.g. with 100,000 bytes added the memory may grow 16,777,216 + 2,000,000 bytes, about 18,337
    // kB.
    const qint64 grown = (rss - f_.rssDay1Kb) * 1024;
    const qint64 added = std::max<qint64>(0, f_.userDataLast - f_.userDataDay1);
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory waits in its quarantine: the figures are reported only.
    check("memory grows only with what the user added", grown <= 16ll * 1024 * 1024 + 20 * added,
          QStringLiteral("%1 kB grown, %2 bytes added").arg(grown / 1024).arg(added));
#endif
}

// ---- the user ----

void Run::clickHer(int button) {
    App& a = app();
    auto& v = V();
    // Hidden in the tray, she is reached through its icon.
    if (!v.widget()->isVisible()) {
        pressTray();
        return;
    }
    // Read before the click, since the click itself changes all of these.
    const bool free = forms::Talk(a).DousaFrag == 0 && forms::Talk(a).HonyomuDousaFrag == 0 &&
                      !stage::anyAnimationRunning(a) && v.Message->text().isEmpty();
    const int opened = popups_->opened;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(v.AnimeFrame->width() / 2.0, v.AnimeFrame->height() / 2.0),
                      QPointF(), button == 1 ? Qt::LeftButton : Qt::RightButton,
                      button == 1 ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.AnimeFrame, &press);
    // Stop if the click left no program to look at.
    if (!app_) return;
    // Only a left click on her when free must bring either a popup or a balloon line.
    if (button == 1 && free)
        check("a click on her when she is free and the balloon empty is answered",
              popups_->opened > opened || !V().Message->text().isEmpty(), QString());
}

void Run::clickBalloon() {
    auto& v = V();
    if (v.Message->text().isEmpty()) return;
    // 85% left, 15% right; nothing is clicked while the balloon is empty.
    mascot::Message_MouseDown(app(), user_.chance(0.85) ? mascot::LeftButton : mascot::RightButton);
}

// Opens the chat window when it is not shown; otherwise clicks a row index below 300 with button 1
// (60%) or 2.
void Run::clickChatList() {
    App& a = app();
    if (!a.loaded<forms::ChatMonitorForm>() || !a.form<forms::ChatMonitorForm>().widget()->isVisible()) {
        chatbot::mZinkouMunou_Click(a);
        return;
    }
    chatbot::Henzi_MouseDown(a, user_.chance(0.6) ? 1 : 2, user_.index(300));
}

// Opens the chat window if needed, then types one corpus sentence and passes the carriage-return
// key code as a key press.
void Run::typeSentence() {
    App& a = app();
    if (!a.loaded<forms::ChatMonitorForm>() || !a.form<forms::ChatMonitorForm>().widget()->isVisible())
        chatbot::mZinkouMunou_Click(a);
    if (!app_) return;
    auto& chat = app().form<forms::ChatMonitorForm>();
    chatbot::TextInput_Click(app());
    chat.TextInput->setText(user_.pick(corpus_));
    chatbot::TextInput_KeyPress(app(), 13);
}

// Any control of any window she shows: buttons pressed, boxes typed into, lists and drop-downs
// chosen from, pictures and labels clicked.
void Run::pokeWindow() {
    // A window is chosen first, then one of its visible, enabled controls other than scroll bars.
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty()) return;
    QWidget* window = user_.pick(windows);
    ++f_.actionsByKind[QStringLiteral("window: ") + window->windowTitle()];
    QList<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && !qobject_cast<QScrollBar*>(c)) controls << c;
    if (controls.isEmpty()) return;
    // Guarded since a control's own event may delete it; each step after an event checks it still
    // exists.
    QPointer<QWidget> c = user_.pick(controls);
    ++f_.actionsByKind[QStringLiteral("control: ") + QString::fromLatin1(c->metaObject()->className())];
    // Each control type is driven the way a user would: buttons clicked, text appended or set, an
    // item chosen, and any other widget pressed and released at a random point inside it.
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->click();
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(user_.pick(corpus_));
        if (user_.chance(0.5)) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(e, &k);
        }
    } else if (auto* t = qobject_cast<QTextEdit*>(c)) {
        t->setPlainText(t->toPlainText() + user_.pick(corpus_));
    } else if (auto* pt = qobject_cast<QPlainTextEdit*>(c)) {
        pt->setPlainText(pt->toPlainText() + user_.pick(corpus_));
    } else if (auto* box = qobject_cast<QComboBox*>(c)) {
        if (box->count() > 0) box->setCurrentIndex(user_.index(box->count()));
        if (box->isEditable() && user_.chance(0.3)) box->setCurrentText(user_.pick(corpus_));
    } else if (auto* list = qobject_cast<QListWidget*>(c)) {
        // An empty list gets no click at all; otherwise a row is selected and pressed at its
        // centre, double-clicked 30% of the time.
        if (list->count() == 0) return;
        const int row = user_.index(list->count());
        list->setCurrentRow(row);
        const QRect r = list->visualItemRect(list->item(row));
        const QPointF at = r.isValid() ? QPointF(r.center()) : QPointF(5, 5);
        const bool twice = user_.chance(0.3);
        QMouseEvent press(twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &press);
        if (!c) return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &release);
    } else {
        const Qt::MouseButton button = user_.chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        // The size floors of 1 keep the index draw above zero for a control with no width or
        // height.
        const QPointF at(user_.index(std::max(1, c->width())), user_.index(std::max(1, c->height())));
        QMouseEvent press(QEvent::MouseButtonPress, at, QPointF(), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &press);
        if (!c) return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, QPointF(), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &release);
    }
}

// A picker shown: the user goes to the folder of good and damaged files, chooses one and
// presses OK (or closes it).
void Run::usePicker() {
    QList<forms::FilePicker*> pickers;
    for (QWidget* w : shownWindows())
        // The picker has no meta-object of its own: findChildren would take any widget for it.
        for (QWidget* c : w->findChildren<QWidget*>())
            if (auto* p = dynamic_cast<forms::FilePicker*>(c); p && p->isVisible()) pickers << p;
    if (pickers.isEmpty()) {
        pokeWindow();
        return;
    }
    // Guarded because clickFile can close the picker, after which no button is pressed.
    QPointer<forms::FilePicker> p = user_.pick(pickers);
    // 30% of the time the user stays wherever the picker opened.
    if (user_.chance(0.7)) p->setPath(folder_ + QStringLiteral("picks"));
    QStringList names;
    for (int i = 0; i < p->File1->count(); ++i)
        names << p->File1->item(i)->text();
    // A file name in the list is clicked, as a double click 30% of the time.
    if (!names.isEmpty()) p->clickFile(user_.pick(names), user_.chance(0.3));
    if (!p) return;
    (user_.chance(0.8) ? p->Ok : p->Close)->click();
}

// Shows the web page window, chooses a listed address or 20% of the time types one, then presses
// the button that asks for it.
void Run::collectPage() {
    chatbot::showHttpWindow(app());
    if (!app_ || !app().loaded<chatbot::HttpForm>()) return;
    auto& w = app().form<chatbot::HttpForm>();
    if (w.Combo1->count() > 0) w.Combo1->setCurrentIndex(user_.index(w.Combo1->count()));
    if (user_.chance(0.2))
        w.Combo1->setCurrentText(QStringLiteral("https://soak.example.org/page%1").arg(user_.index(5)));
    w.Command1->click();
}

// Pages for every address asked: small pages of words, now and then one that is broken.
void Run::deliverPages() {
    // Each address gets its page once and keeps it; deliver then hands out what was asked for.
    if (!set_.http) return;
    for (const QString& url : set_.http->requested) {
        if (set_.http->pages.contains(url)) continue;
        QByteArray page;
        // The address's hash picks one of four kinds: no bytes, an ordinary page with a script, a
        // page declaring another charset with raw bytes, and a long run of one byte with bad
        // entities.
        switch (qHash(url) % 4) {
        case 0:
            page = QByteArray();
            break;
        case 1:
            page = QStringLiteral(
                       "<html><body><p>今日の天気は晴れ、明日は雨の予報です。スポーツの結果と新しい料理の話題。</p>"
                       "<a href=\"/x\">次へ</a><script>var x = '<p>';</script></body></html>")
                       .toUtf8();
            break;
        case 2:
            page = QByteArray("<html><meta charset=\"Shift_JIS\"><body>\x82\xa0\x82\xa2\x82\xa4\x81\x60\x87\x40\xfa\x40"
                              "\xed\x40 \xff\xfe</body>");
            break;
        default:
            page = QByteArray("<p>") + QByteArray(20000, '\xe3') + "</p><<<>>>&amp;&#xFFFF;&#0;";
        }
        set_.http->pages.insert(url, page);
    }
    set_.http->deliver();
}

// The close box of one of her other windows.
void Run::closeWindow() {
    QList<QWidget*> windows = shownWindows();
    // Her main window is left out: closing it is the close box exit, taken only by exitAndRestart.
    windows.removeIf([this](QWidget* w) { return w == V().widget(); });
    if (windows.isEmpty()) return;
    QWidget* w = user_.pick(windows);
    ++f_.actionsByKind[QStringLiteral("closed: ") + w->windowTitle()];
    w->close();
}

// A hurried user: a few actions a moment apart, while her answers and gestures still run.
void Run::burst() {
    // Two plus a draw from index(5) actions, each after 50 ms plus a draw from index(600), with
    // the gate checked after each.
    const int n = 2 + user_.index(5);
    // Stops early if an action ended the program and left none.
    for (int i = 0; i < n && app_; ++i) {
        advance(50 + user_.index(600));
        deliverPages();
        switch (user_.index(5)) {
        case 0:
        case 1:
            clickHer(1);
            break;
        case 2:
            clickBalloon();
            break;
        case 3:
            typeSentence();
            break;
        default:
            pokeWindow();
        }
        if (app_) checkGate();
    }
}

// 25% of the time back by up to three hours, otherwise forward by up to nine; only the wall clock
// double moves, not the timers or elapsed_.
void Run::jumpClock() {
    const qint64 jump =
        user_.chance(0.25) ? -qint64(user_.index(3 * 3600)) * 1000 : qint64(user_.index(9 * 3600)) * 1000;
    set_.clock->setNow(app().now().addMSecs(jump));
}

// Does nothing while the tray icon is hidden; otherwise one of four presses.
void Run::pressTray() {
    if (!set_.tray->shown()) return;
    const platform::TrayPress p[] = {platform::TrayPress::Left, platform::TrayPress::Right, platform::TrayPress::Middle,
                                     platform::TrayPress::DoubleClick};
    set_.tray->press(p[user_.index(4)]);
}

// Names of the enabled animation timers on the main and talk forms, for the failure message of an
// exit that did not end.
QString Run::runningAnimations() {
    QString out;
    for (platform::Form* form : {static_cast<platform::Form*>(&V()), static_cast<platform::Form*>(&forms::Talk(app()))})
        for (const char* name :
             {"Kyattosuru",  "Kyattosurua", "Mabatakisuru", "Kamiwokakiageru", "Honwotoru",  "Coffireru",
              "Honwodasu",   "Honwodasua",  "Honwomodosu",  "Honwomodosua",    "Mekuru",     "Honmabataki",
              "Honwotoziru", "Modosu",      "Khonwoyomu",   "Warai",           "Syaberi1",   "Ureiwo",
              "Nikottosuru", "Uruurusuru",  "Gaantosuru",   "Metenninaru",     "Punpunsuru", "Nikottosuru2"}) {
            // A form without a timer of that name throws out_of_range, which is skipped.
            try {
                if (form->timerNamed(QString::fromLatin1(name)).enabled()) out += u' ' + QString::fromLatin1(name);
            } catch (const std::out_of_range&) {
            }
        }
    return out;
}

// Tries the next exit path in turn. An end arrives as ProgramEnded, which leads to afterEnd; if
// every try returns normally the path is a failure.
void Run::exitAndRestart() {
    const QString path = QString::fromLatin1(ExitPaths[exitTurn_++ % std::size(ExitPaths)]);
    where_ = path;
    try {
        if (path == QStringLiteral("quit item")) {
            V().menu(QStringLiteral("mSyuuryousuru")).click();
        } else if (path == QStringLiteral("close box")) {
            V().widget()->close();
        } else if (path == QStringLiteral("desktop's request")) {
            program::endOnRequest(app());
        } else if (path == QStringLiteral("automatic exit")) {
            // Enabling the automatic exit timer and running 400 one-second steps gives it 400
            // virtual seconds to end the program.
            forms::Talk(app()).ZidouSyuuryou.setEnabled(true);
            for (int s = 0; s < 400; ++s)
                advance(1000);
        } else {
            // The goodbye item (again while she is too busy to say it), then the quit menu her
            // next click offers.
            for (int i = 0; i < 200; ++i) {
                if (V().Popupnosyurui != stage::kind::mSyuuryou && V().Khonwoyomu.enabled()) {
                    // She reads: the user's click is what puts the book down.
                    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
                } else if (V().Popupnosyurui != stage::kind::mSyuuryou) {
                    V().menu(QStringLiteral("mSayounara")).click();
                } else {
                    // The next popup is forced to offer the quit item, so the click that follows
                    // can choose it.
                    popups_->force(QStringLiteral("mSyuuryou"), QStringLiteral("mSyuuryousuru"));
                    mascot::AnimeFrame_MouseDown(app(), mascot::LeftButton);
                }
                advance(3000);
            }
        }
    } catch (const platform::ProgramEnded&) {
        afterEnd(path);
        return;
    }
    // Reached only when no ProgramEnded came; the message holds the menu kind, both gates,
    // visibility and animations.
    check("every exit path ends the program", false,
          path + QStringLiteral(" (menu kind %1, gate %2, reading gate %3, shown %4, animations:%5)")
                     .arg(V().Popupnosyurui)
                     .arg(forms::Talk(app()).DousaFrag)
                     .arg(forms::Talk(app()).HonyomuDousaFrag)
                     .arg(V().widget()->isVisible())
                     .arg(runningAnimations()));
}

// A weighted pick. The weights sum to 101; a draw of 30 passes the first two (30 - 24 = 6, then 6
// - 3 = 3) and lands on the balloon, as 3 < 8.
void Run::act() {
    struct Kind {
        const char* name;
        int weight;
        // Null for the two clicks on her, which need a button argument.
        void (Run::*run)();
    };
    static const Kind kinds[] = {
        {"click on her", 24, nullptr},
        {"right click on her", 3, nullptr},
        {"click on the balloon", 8, &Run::clickBalloon},
        {"click on the chat list", 5, &Run::clickChatList},
        {"typed sentence", 14, &Run::typeSentence},
        {"window control", 30, &Run::pokeWindow},
        {"picker", 5, &Run::usePicker},
        {"page collected", 2, &Run::collectPage},
        {"tray icon", 2, &Run::pressTray},
        {"wall clock jump", 1, &Run::jumpClock},
        {"close box of a window", 3, &Run::closeWindow},
        {"hurried actions", 4, &Run::burst},
    };
    int total = 0;
    for (const Kind& k : kinds)
        total += k.weight;
    int r = user_.index(total);
    const Kind* chosen = &kinds[0];
    for (const Kind& k : kinds) {
        if (r < k.weight) {
            chosen = &k;
            break;
        }
        r -= k.weight;
    }
    ++f_.actions;
    ++f_.actionsByKind[QString::fromLatin1(chosen->name)];
    where_ = QStringLiteral("%1, day %2 %3")
                 .arg(QString::fromLatin1(chosen->name))
                 .arg(elapsed_ / 86'400'000 + 1)
                 .arg(app().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The two null entries are told apart by weight: 24 is the left click, 3 the right.
    if (!chosen->run)
        clickHer(chosen->weight == 24 ? 1 : 2);
    else
        (this->*chosen->run)();
}

// Installs the save seam, runs every day and then a last exit, and returns the figures.
Figures Run::go() {
    platform::FileSeam seam;
    seam.saved = [this](const QString& path, bool ok) { checkSaved(path, ok); };
    seam_ = std::make_unique<platform::ScopedFileSeam>(std::move(seam));
    start();
    const qint64 day = 86'400'000;
    // About six exits a day, each path in turn, so that one day passes through each.
    const double exitChance = 6.0 * double(o_.actionEveryMs) / double(day);
    for (int d = 1; d <= o_.days; ++d) {
        while (elapsed_ < d * day) {
            try {
                // A start whose program ended at once leaves no program; each step tries again.
                if (!app_) start();
                // The wait is cut at the day's end, so the last step lands exactly on the boundary
                // and endOfDay runs at it.
                advance(std::min(user_.wait(o_.actionEveryMs), d * day - elapsed_));
                deliverPages();
                if (user_.chance(exitChance))
                    exitAndRestart();
                else
                    act();
                if (!app_) continue;
                deliverPages();
                app_->collect();
                checkGate();
                // Checking once the entries exceed 2,000 clears both lists, so they do not grow
                // across a long day.
                if (entries_.size() > 2000) checkTold();
            } catch (const platform::ProgramEnded&) {
                // She ended by herself (a typed goodbye, a pick of the user's).
                afterEnd(QStringLiteral("end of her own"));
            } catch (const std::exception& e) {
                // Any other exception is one failure; the program is then rebuilt from the disk.
                check("no exception", false, QString::fromUtf8(e.what()));
                if (app_) stop();
                start();
            }
        }
        f_.days = d;
        endOfDay(d);
    }
    where_ = QStringLiteral("the last exit");
    try {
        // Unloading the main window ends the program; the ProgramEnded it may throw is expected.
        app().unload<forms::VelmorineForm>();
    } catch (const platform::ProgramEnded&) {
    }
    checkLogs();
    checkTold();
    stop();
    // The seam goes only after the last save, once the program is destroyed.
    seam_.reset();
    return f_;
}

} // namespace

// One text block. The growth ratio is bytes of memory grown per byte of user data added: 2,048 kB
// grown over 1,048,576 bytes added gives 2.00; with nothing added it is n/a.
QString Figures::report() const {
    QString out;
    out += QStringLiteral("virtual days %1\nuser actions %2\nrestarts %3\ninvariants checked %4\nfiles checked %5\n")
               .arg(days)
               .arg(actions)
               .arg(restarts)
               .arg(invariantsChecked)
               .arg(filesChecked);
    out += QStringLiteral("timers %1 -> %2, widgets %3 -> %4, open files %5 -> %6\n")
               .arg(timersDay1)
               .arg(timersLater)
               .arg(widgetsDay1)
               .arg(widgetsLater)
               .arg(fdsDay1)
               .arg(fdsLater);
    const qint64 grown = (rssLastKb - rssDay1Kb) * 1024, added = userDataLast - userDataDay1;
    out += QStringLiteral("memory %1 kB -> %2 kB; user data %3 -> %4 bytes; growth ratio %5\n")
               .arg(rssDay1Kb)
               .arg(rssLastKb)
               .arg(userDataDay1)
               .arg(userDataLast)
               .arg(added > 0 ? QString::number(double(grown) / double(added), 'f', 2) : QStringLiteral("n/a"));
    out += QStringLiteral("memory at each day's end (kB):");
    for (qint64 kb : rssByDayKb)
        out += QStringLiteral(" %1").arg(kb);
    out += QStringLiteral("\nexits:");
    for (auto it = exitsByPath.cbegin(); it != exitsByPath.cend(); ++it)
        out += QStringLiteral(" %1 %2;").arg(it.key()).arg(it.value());
    out += QStringLiteral("\nactions:");
    for (auto it = actionsByKind.cbegin(); it != actionsByKind.cend(); ++it)
        out += QStringLiteral(" %1 %2;").arg(it.key()).arg(it.value());
    out += QStringLiteral("\ninvariants:");
    for (auto it = checksByInvariant.cbegin(); it != checksByInvariant.cend(); ++it)
        out += QStringLiteral("\n  %1: %2").arg(it.key()).arg(it.value());
    out += QStringLiteral("\nQt messages allowed:");
    for (auto it = messagesAllowed.cbegin(); it != messagesAllowed.cend(); ++it)
        out += QStringLiteral("\n  %1: %2").arg(it.key()).arg(it.value());
    out += QStringLiteral("\nfailures %1\n").arg(failures.size());
    for (const QString& f : failures)
        out += QStringLiteral("  FAIL %1\n").arg(f);
    return out;
}

// Points the message filter's globals at locals, runs, restores the previous handler, and adds
// every unexpected Qt message, once each, to the failures.
Figures run(const Options& options) {
    Figures f;
    QStringList messages;
    QMap<QString, qint64> allowed;
    messageFailures = &messages;
    messagesAllowed = &allowed;
    previousHandler = qInstallMessageHandler(onQtMessage);
    {
        // Scoped so the Run and its program and folder are destroyed while the filter still
        // catches their messages.
        Run r(options);
        f = r.go();
    }
    qInstallMessageHandler(previousHandler);
    messageFailures = nullptr;
    messagesAllowed = nullptr;
    f.messagesAllowed = allowed;
    // The Qt message invariant counts as one check for the whole run.
    f.invariantsChecked += 1;
    f.checksByInvariant[QStringLiteral("no Qt message beyond the allowed ones")] += 1;
    messages.removeDuplicates();
    for (const QString& m : messages)
        f.failures << m;
    return f;
}

} // namespace soak
