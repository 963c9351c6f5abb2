#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

// The house rules that keep the program testable, checked over the sources themselves.

namespace {

const QString Root = QStringLiteral(VELMORINE_SOURCE_DIR "/");

// Every line of the C++ files under `folder` that matches, as "file:line: text".
QStringList matches(const QString& folder, const QRegularExpression& pattern, const QString& skipUnder = {}) {
    QStringList hits;
    QDirIterator it(Root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(Root.size());
        if (!skipUnder.isEmpty() && relative.startsWith(skipUnder)) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        int n = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            ++n;
            if (pattern.match(line).hasMatch())
                hits << QStringLiteral("%1:%2: %3").arg(relative).arg(n).arg(line.trimmed());
        }
    }
    return hits;
}

TEST(Layering, OnlyThePlatformTouchesTheSystemClockAndQtTimers) {
    // Everything else goes through the App's clock and timers, so tests can move time by hand.
    const QRegularExpression pattern(
        QStringLiteral(R"(\bQTimer\b|\bQElapsedTimer\b|QDateTime::current|QTime::current|QDate::current)"));
    EXPECT_EQ(matches(QStringLiteral("src"), pattern, QStringLiteral("src/platform/")).join(u'\n').toStdString(), "");
}

// Each folder of src/ stands on a layer and includes only from its own layer and the ones
// below: platform, core, forms, the stage, the features (which may use each other), then the
// program.
int layerOf(const QString& folder) {
    static const QHash<QString, int> layers{
        {QStringLiteral("platform"), 0}, {QStringLiteral("core"), 1},        {QStringLiteral("forms"), 2},
        {QStringLiteral("stage"), 3},    {QStringLiteral("mascot"), 4},      {QStringLiteral("dialogue"), 4},
        {QStringLiteral("chatbot"), 4},  {QStringLiteral("timekeeping"), 4}, {QStringLiteral("schedule"), 4},
        {QStringLiteral("launcher"), 4}, {QStringLiteral("media"), 4},       {QStringLiteral("program"), 5},
    };
    return layers.value(folder, -1);
}

TEST(Layering, EveryFolderOfTheSourcesHasItsLayer) {
    QStringList unknown;
    for (const QString& folder : QDir(Root + QStringLiteral("src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (layerOf(folder) < 0) unknown << folder;
    EXPECT_EQ(unknown.join(u' ').toStdString(), "");
}

// Whether `line` of the file at `relative` (a path under src/) includes a file of a higher
// layer. Quotes, angle brackets and paths that climb out of the folder all count.
bool includesUpward(const QString& relative, const QString& line) {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"](?:\.\./)*(\w+)/)"));
    const QRegularExpressionMatch m = include.match(line);
    if (!m.hasMatch()) return false;
    return layerOf(m.captured(1)) > layerOf(relative.section(u'/', 1, 1));
}

TEST(Layering, TheIncludeRuleSeesEveryFormOfAnUpwardInclude) {
    struct Case {
        const char* file;
        const char* line;
        bool upward;
    };
    const Case cases[] = {
        {"src/core/Value.cpp", "#include \"program/Wiring.h\"", true},
        {"src/core/Value.cpp", "#include <forms/TalkForm.h>", true},
        {"src/platform/App.cpp", "#  include \"core/Globals.h\"", true},
        {"src/forms/TalkForm.cpp", "#include \"../mascot/Tray.h\"", true},
        {"src/dialogue/main/Greetings.cpp", "#include \"../../program/Startup.h\"", true},
        {"src/stage/SpeechLog.cpp", "#include \"chatbot/ChatMonitorHandlers.h\"", true},
        {"src/forms/TalkForm.cpp", "#include \"stage/TurnGate.h\"", true},
        {"src/mascot/Tray.cpp", "#include \"stage/SpeechLog.h\"", false},
        {"src/mascot/Tray.cpp", "#include \"dialogue/main/ExitLines.h\"", false}, // features use each other
        {"src/program/Wiring.cpp", "#include \"mascot/Tray.h\"", false},
        {"src/dialogue/main/Greetings.cpp", "#include \"../SpeechLog.h\"", false},
        {"src/core/Value.cpp", "#include <QtCore/QString>", false},
        {"src/core/Value.cpp", "// #include \"program/Wiring.h\" is not an include", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(includesUpward(QString::fromLatin1(c.file), QString::fromLatin1(c.line)), c.upward)
            << c.file << ": " << c.line;
}

TEST(Layering, NoFileIncludesFromAHigherLayer) {
    const QRegularExpression anyInclude(QStringLiteral(R"(^\s*#\s*include\b)"));
    QStringList upward;
    for (const QString& hit : matches(QStringLiteral("src"), anyInclude)) {
        const QString file = hit.section(u':', 0, 0);
        const QString line = hit.section(u':', 2).trimmed();
        if (includesUpward(file, line)) upward << hit;
    }
    EXPECT_EQ(upward.join(u'\n').toStdString(), "");
}

// The talk gate is taken by the turn bracket alone and written on its own form alone, so a
// turn can never leave it held by mistake.
TEST(Layering, OnlyTheTurnBracketTakesTheTalkGateAndOnlyItsFormWritesIt) {
    // A hit is "file:line: text"; comments do not count.
    const auto code = [](const QString& hit) { return !hit.section(u':', 2).trimmed().startsWith(u"//"); };
    QStringList outside;
    const QRegularExpression writes(QStringLiteral(R"(\bDousaFrag\s*=[^=])"));
    for (const QString& hit : matches(QStringLiteral("src"), writes))
        if (code(hit) && !hit.startsWith(QStringLiteral("src/forms/TalkForm."))) outside << hit;
    const QRegularExpression takes(QStringLiteral(R"([.>]Dousa\(\))"));
    for (const QString& hit : matches(QStringLiteral("src"), takes))
        if (code(hit) && !hit.startsWith(QStringLiteral("src/stage/TurnGate.cpp"))) outside << hit;
    EXPECT_EQ(outside.join(u'\n').toStdString(), "");
}

// What she shows and offers reaches the windows through the stage's say door alone: the
// balloon's two labels, the popup kind, the balloon counters and the reading flag are written
// only in the stage and the forms, and only they switch a face's animation on.
bool writesWhatTheStageOwns(const QString& line) {
    static const QRegularExpression writes(QStringLiteral(
        R"(\b(Message|Messageft)\s*->\s*(setText|clear)\b)"
        R"(|\b(Popupnosyurui|KaiwaCount|KaiwaOffCount|HonyomuDousaFrag)\s*(=[^=]|\+\+|--|[-+*/]=))"
        R"(|(\+\+|--)\s*(\w+\s*(\.|->)\s*)?(Popupnosyurui|KaiwaCount|KaiwaOffCount)\b)"
        R"(|\b(Nikottosuru2?|Syaberi1|Warai|Ureiwo|Uruurusuru|Kamiwokakiageru|Kyattosurua?|Mabatakisuru|Coffireru)"
        R"(|Punpunsuru|Metenninaru|Gaantosuru)\s*\)?\s*\.\s*setEnabled\s*\(\s*true\s*\))"));
    const QString code = line.trimmed();
    return !code.startsWith(u"//") && writes.match(code).hasMatch();
}

TEST(Layering, TheSayDoorRuleSeesEveryWayOfWritingWhatTheStageOwns) {
    struct Case {
        const char* line;
        bool writes;
    };
    const Case cases[] = {
        {"v.Message->setText(line);", true},
        {"forms::Velmorine(app).Messageft -> clear();", true},
        {"v.Popupnosyurui = 0;", true},
        {"v.KaiwaCount = a.count;", true},
        {"--v.KaiwaOffCount;", true},
        {"v.KaiwaCount += 2;", true},
        {"talk.HonyomuDousaFrag = 0;", true},
        {"v.Nikottosuru.setEnabled(true);", true},
        {"(s == 0 ? v.Nikottosuru : v.Uruurusuru).setEnabled(true);", true},
        {"forms::Talk(app).Nikottosuru2.setEnabled(true);", true},
        {"if (v.Popupnosyurui == 0) return;", false},
        {"const QString shown = v.Message->text();", false},
        {"v.Nikottosuru.setEnabled(false);", false},
        {"v.Honwodasu.setEnabled(true);", false},
        {"// v.Popupnosyurui = 0; is what the hook did", false},
        {"stage::say(app, {.line = text, .kind = kind::mOhanasi});", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writesWhatTheStageOwns(QString::fromLatin1(c.line)), c.writes) << c.line;
}

// A file (or a folder, ending in "/") that a rule lets break it, and why.
struct Allowed {
    const char* file;
    const char* why;
};

// The lines of src/ that break `rule`, outside the files it allows.
QStringList linesOutside(std::span<const Allowed> allowed, bool (*rule)(const QString& line)) {
    const QRegularExpression anyCode(QStringLiteral(R"(\S)"));
    QStringList outside;
    for (const QString& hit : matches(QStringLiteral("src"), anyCode)) {
        const QString file = hit.section(u':', 0, 0);
        const bool ok = std::any_of(allowed.begin(), allowed.end(),
                                    [&](const Allowed& a) { return file.startsWith(QString::fromLatin1(a.file)); });
        if (!ok && rule(hit.section(u':', 2))) outside << hit;
    }
    return outside;
}

TEST(Layering, OnlyTheStageAndTheFormsWriteTheBalloonTheKindTheCountersAndTheReadingFlag) {
    // Where a feature must write one of them itself: the file and why.
    const Allowed allowed[] = {
        {"src/stage/", "the say door and the gates"},
        {"src/forms/", "the windows that own the labels, the kind and the counters"},
    };
    EXPECT_EQ(linesOutside(allowed, writesWhatTheStageOwns).join(u'\n').toStdString(), "");
}

// How a turn meets her reading is its plan, told to the stage's one turn call: outside the stage
// and the forms nothing asks, reads or frees the reading gate, nor performs a line through the
// dictionary's reply path but a dictionary record, nor looks at the reading loop except through
// the stage's question, nor brackets a turn of its own around the talk gate.
bool touchesTheReadingGate(const QString& line) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(\bHonyomuDousa\s*\(|\breadingUndisturbed\s*\(|\bcloseBook\s*\(|\bcloseBookAndSay\s*\(|\bfreeReadingGate\s*\()"
        R"(|\bHonyomuDousaFrag\b|\bKhonwoyomu\s*\.\s*enabled\s*\(|&\s*\w+\s*\.\s*Khonwoyomu\b|\bPerformReply\s*\(|\bTalkTurn\b)"));
    const QString code = line.trimmed();
    return !code.startsWith(u"//") && pattern.match(code).hasMatch();
}

TEST(Layering, TheReadingGateRuleSeesEveryWayOfTouchingIt) {
    struct Case {
        const char* line;
        bool touches;
    };
    const Case cases[] = {
        {"stage::HonyomuDousa(app);", true},
        {"forms::Talk(app).HonyomuDousa();", true},
        {"if (stage::readingUndisturbed(app)) {", true},
        {"stage::closeBook(app);", true},
        {"stage::closeBookAndSay(app, row);", true},
        {"stage::freeReadingGate(app);", true},
        {"if (v.Khonwoyomu.enabled() && t.HonyomuDousaFrag == 1)", true},
        {"allOff(v, {&v.Mabatakisuru, &v.Khonwoyomu})", true},
        {"stage::PerformReply(app, anime, text, voice);", true},
        {"const stage::TalkTurn turn(app, 8, 9);", true},
        {"if (stage::isReading(app)) stage::offer(app, 0);", false},
        {"stage::perform(app, plan, row);", false},
        {"for (platform::Timer* t : {&v.Honwotoziru, &v.Mekuru}) t->setEnabled(false);", false},
        {"// HonyomuDousa() lets her through while she reads", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(touchesTheReadingGate(QString::fromLatin1(c.line)), c.touches) << c.line;
}

TEST(Layering, OnlyTheStageMeetsHerReading) {
    // Where a file outside the stage must touch it: the file and why.
    const Allowed allowed[] = {
        {"src/stage/", "the one turn call, the reading gate and the dictionary's reply path"},
        {"src/forms/", "the forms that own the gate, its flag and the reading loop's timer"},
        {"src/mascot/IdleLife.cpp", "the reading loop itself: she takes up her book and puts it down"},
        {"src/dialogue/main/Greetings.cpp", "a dictionary record answers a topic"},
        {"src/chatbot/TypedSentenceResponder.cpp", "a dictionary record answers a typed sentence"},
    };
    EXPECT_EQ(linesOutside(allowed, touchesTheReadingGate).join(u'\n').toStdString(), "");
}

TEST(Layering, NoTestSleepsOnTheWallClock) {
    const QRegularExpression pattern(
        QStringLiteral(R"(sleep_for|sleep_until|\busleep\s*\(|\bsleep\s*\(|QThread::(m|u)?sleep|qWait\s*\()"));
    EXPECT_EQ(
        matches(QStringLiteral("tests"), pattern, QStringLiteral("tests/architecture/")).join(u'\n').toStdString(), "");
}

} // namespace
