#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

// The READMEs are the map a newcomer reads first: every name they write in backticks is still
// there, every window the program wires is in src/README.md's table of windows, and every test
// file is in tests/README.md. A rename that forgets the map fails here, not in a reader's hands.

namespace {

const QString Root = QStringLiteral(VELMORINE_SOURCE_DIR "/");

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Files under the top's folders whose name matches one of `nameFilters`, by their path from the top.
QStringList filesUnder(const QStringList& folders, const QStringList& nameFilters) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(Root + folder, nameFilters, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(Root.size());
    }
    files.sort();
    return files;
}

// The folders the sources, tests, tools and scripts live in; the build tree is not one of them.
const QStringList CodeFolders{QStringLiteral("src"),   QStringLiteral("tests"),   QStringLiteral("tools"),
                              QStringLiteral("bench"), QStringLiteral("app"),     QStringLiteral("assets"),
                              QStringLiteral("fuzz"),  QStringLiteral("scripts"), QStringLiteral(".ci")};

// Every word (a name as C++ spells it) that the code, its build files and scripts hold, string
// literals included: a data file's name is a word of the code that opens it.
const QSet<QString>& codeWords() {
    static const QSet<QString> words = [] {
        QSet<QString> all;
        static const QRegularExpression word(QStringLiteral(R"([A-Za-z_][A-Za-z0-9_]*)"));
        const QStringList code =
            filesUnder(CodeFolders, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.cmake"),
                                     QStringLiteral("CMakeLists.txt"), QStringLiteral("*.sh"), QStringLiteral("run")}) +
            QStringList{QStringLiteral("CMakeLists.txt")};
        for (const QString& file : code) {
            if (file == u"tests/architecture/MapTest.cpp") continue; // its cases name what is not there
            for (const QRegularExpressionMatch& m : word.globalMatch(readAll(Root + file)))
                all.insert(m.captured());
        }
        return all;
    }();
    return words;
}

// A span that names a file or folder: a path with no spaces and none of C++'s punctuation, or
// a source file's name.
bool isPath(const QString& span) {
    static const QRegularExpression path(QStringLiteral(R"(^[\w.\-]*/[\w./\-]*$|^[\w\-]+\.(cpp|h|md|sh)$)"));
    return path.match(span).hasMatch();
}

// Names the READMEs may write that no code of ours holds: the tools and the environment a
// reader types them into.
const QSet<QString> OutsideNames{QStringLiteral("TZ"), QStringLiteral("ldd"), QStringLiteral("perf"),
                                 QStringLiteral("stat")};

// A word the code holds, or a window as the program names it (`ChatMonitor`, whose class is
// ChatMonitorForm), or a pattern of names (`XxxForm`), or a name from outside.
bool knownWord(const QString& word) {
    return codeWords().contains(word) || codeWords().contains(word + QStringLiteral("Form")) || word.contains(u"Xxx") ||
           OutsideNames.contains(word);
}

// Whether a path names what is in the tree, read from the README's folder, the top, src/ or
// tests/. "x/Y.h/.cpp" names both files; a path without its ending names a header or a source.
bool pathResolves(const QString& span, const QString& readmeFolder) {
    if (span.contains(u"Xxx")) return true; // a pattern of names
    // A file's name alone, as a README writes the next file of a list: some folder holds it.
    if (!span.contains(u'/')) {
        static const QStringList all = filesUnder(CodeFolders, {QStringLiteral("*")});
        for (const QString& f : all)
            if (f.endsWith(u'/' + span)) return true;
    }
    QStringList wanted{span};
    if (span.endsWith(u".h/.cpp")) {
        const QString base = span.chopped(QStringLiteral(".h/.cpp").size());
        wanted = {base + QStringLiteral(".h"), base + QStringLiteral(".cpp")};
    }
    for (const QString& folder : {readmeFolder, QString(), QStringLiteral("src/"), QStringLiteral("tests/")}) {
        const auto exists = [&](const QString& p) { return QFileInfo::exists(Root + folder + p); };
        bool all = true;
        for (const QString& w : wanted) {
            QString p = w;
            if (p.endsWith(u'/')) p.chop(1);
            if (!exists(p) && !exists(p + QStringLiteral(".h")) && !exists(p + QStringLiteral(".cpp"))) all = false;
        }
        if (all) return true;
    }
    return false;
}

// The files a README's path names: from its folder, the top, src/ or tests/, or by its name
// alone anywhere in the tree.
QStringList filesNamed(const QString& path, const QString& readmeFolder) {
    QStringList found;
    for (const QString& folder : {readmeFolder, QString(), QStringLiteral("src/"), QStringLiteral("tests/")})
        if (QFileInfo(Root + folder + path).isFile()) found << folder + path;
    if (found.isEmpty() && !path.contains(u'/')) {
        static const QStringList all = filesUnder(CodeFolders, {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
        for (const QString& f : all)
            if (f.endsWith(u'/' + path)) found << f;
    }
    return found;
}

bool holdsWord(const QString& file, const QString& word) {
    return readAll(Root + file).contains(QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")));
}

// What the build makes lies in its build folders (build/, build-asan/), not in a clean tree.
bool madeByTheBuild(const QString& path) {
    static const QRegularExpression buildFolder(QStringLiteral(R"(^build(-[\w\-]+)?/)"));
    return buildFolder.match(path).hasMatch();
}

// Whether every name a backticked span writes is still in the code: a path in the tree, each
// word of a name or a piece of code among the code's words. Japanese text and figures have no
// such word and always resolve.
bool resolves(const QString& span, const QString& readmeFolder) {
    // A command to type: each path it names is in the tree, but what the build makes.
    static const QRegularExpression space(QStringLiteral(R"(\s+)"));
    const QStringList tokens = span.split(space, Qt::SkipEmptyParts);
    if (tokens.isEmpty()) return true;
    if ((tokens.size() > 1 && isPath(tokens.front())) || tokens.front() == u"bash") {
        for (const QString& t : tokens)
            if (isPath(t) && !madeByTheBuild(t) && !pathResolves(t, readmeFolder)) return false;
        return true;
    }
    if (madeByTheBuild(span)) return true;
    if (isPath(span)) return pathResolves(span, readmeFolder);
    // "File.cpp:name": the name stands in that file.
    static const QRegularExpression inFile(QStringLiteral(R"(^([\w./\-]+\.(?:cpp|h)):(\w+)$)"));
    if (const QRegularExpressionMatch m = inFile.match(span); m.hasMatch())
        return std::ranges::any_of(filesNamed(m.captured(1), readmeFolder),
                                   [&](const QString& f) { return holdsWord(f, m.captured(2)); });
    // "folder::…::name" of a folder of src/: the name stands in that folder.
    static const QRegularExpression qualified(QStringLiteral(R"(^(\w+)::(?:\w+::)*(\w+)$)"));
    if (const QRegularExpressionMatch m = qualified.match(span);
        m.hasMatch() && QFileInfo(Root + QStringLiteral("src/") + m.captured(1)).isDir())
        return std::ranges::any_of(
            filesUnder({QStringLiteral("src/") + m.captured(1)}, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}),
            [&](const QString& f) { return holdsWord(f, m.captured(2)); });
    // A file of the README's folder named without its ending (`LooksStoryTable`).
    static const QRegularExpression name(QStringLiteral(R"(^\w+$)"));
    if (name.match(span).hasMatch() && pathResolves(span, readmeFolder)) return true;
    static const QRegularExpression word(QStringLiteral(R"([A-Za-z_][A-Za-z0-9_]*)"));
    for (const QRegularExpressionMatch& m : word.globalMatch(span))
        if (!knownWord(m.captured())) return false;
    return true;
}

struct Span {
    QString readme;
    QString text;
};

// The backticked spans of the prose of a README; fenced blocks are commands to type, not names.
QList<Span> spansOf(const QString& readme) {
    QList<Span> spans;
    static const QRegularExpression fenced(QStringLiteral("```.*?```"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression ticked(QStringLiteral("`([^`\n]+)`"));
    const QString prose = readAll(Root + readme).remove(fenced);
    for (const QRegularExpressionMatch& m : ticked.globalMatch(prose))
        spans << Span{readme, m.captured(1)};
    return spans;
}

QStringList readmes() {
    QStringList all = filesUnder({QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("bench")},
                                 {QStringLiteral("README.md")});
    all.prepend(QStringLiteral("README.md"));
    return all;
}

QString folderOf(const QString& file) {
    const qsizetype slash = file.lastIndexOf(u'/');
    return slash < 0 ? QString() : file.left(slash + 1);
}

TEST(Map, TheResolverTellsANameThatIsGoneFromOneThatStands) {
    struct Case {
        const char* span;
        bool resolves;
    };
    const Case cases[] = {
        {"stage::perform", true},
        {"stage::performTheTurnOfAnotherName", false},
        {"schedule/SkdlForm.h/.cpp", true},
        {"schedule/SkdlForm", true},
        {"schedule/NoSuchWindowForm.h/.cpp", false},
        {"tests/schedule/SkdlFormTest.cpp", true},
        {"schedule/SkdlFormTest.cpp", true},
        {"app.onMade<schedule::SkdlForm>(schedule::wireSkdl);", true},
        {"app.onMade<schedule::SkdlForm>(schedule::wireNothingAtAll);", false},
        {"User07.vlm", true},
        {"chatbot/PhraseGroups.cpp", true},
        {"chatbot/PhraseGroupsOfOld.cpp", false},
        {"PhraseTable.cpp:findPhraseGroup", true},
        {"ChatMonitorTexts.cpp:ChatRefusal", false},
        {"ChatMonitorTexts.h:ChatRefusal", true},
        {"mascot::TalkTurn", false},
        {"stage::TalkTurn", true},
        {"stage/SpeechLog.cpp:SayTearfullyOfOld", false},
        {"ChatMonitor", true},
        {"bash bench/soak.sh 7", true},
        {"bash bench/no-such-script.sh 7", false},
        {"build-asan/", true},
        {"builder/NoSuchFile.cpp", false},
        {"■information:", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolves(QString::fromUtf8(c.span), QString()), c.resolves) << c.span;
}

TEST(Map, EveryNameTheReadmesWriteIsStillThere) {
    QStringList gone;
    for (const QString& readme : readmes())
        for (const Span& s : spansOf(readme))
            if (!resolves(s.text, folderOf(s.readme))) gone << s.readme + QStringLiteral(": `") + s.text + u'`';
    EXPECT_EQ(gone.join(u'\n').toStdString(), "");
}

TEST(Map, EveryWiredWindowIsInTheTableOfWindows) {
    const QString readme = readAll(Root + QStringLiteral("src/README.md"));
    const qsizetype start = readme.indexOf(QStringLiteral("\n## Windows\n"));
    ASSERT_GE(start, 0) << "src/README.md has no section \"## Windows\"";
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
    QSet<QString> named;
    static const QRegularExpression ticked(QStringLiteral("`([^`\n]+)`"));
    for (const QRegularExpressionMatch& m : ticked.globalMatch(readme.mid(start, end < 0 ? -1 : end - start)))
        named.insert(m.captured(1));

    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    static const QRegularExpression made(QStringLiteral(R"(\bonMade<(?:\w+::)*(\w+)>\()"));
    const QString wiring = readAll(Root + QStringLiteral("src/program/Wiring.cpp")).remove(comment);
    QStringList missing;
    int windows = 0;
    for (const QRegularExpressionMatch& m : made.globalMatch(wiring)) {
        ++windows;
        if (!named.contains(m.captured(1))) missing << m.captured(1);
    }
    EXPECT_GT(windows, 0) << "no window wired in program/Wiring.cpp: the pattern lost them";
    EXPECT_EQ(missing.join(u'\n').toStdString(), "");
}

TEST(Map, EveryTestFileIsInTheTestsReadme) {
    const QString readme = readAll(Root + QStringLiteral("tests/README.md"));
    ASSERT_FALSE(readme.isEmpty()) << "tests/README.md is missing";
    QSet<QString> named;
    for (const Span& s : spansOf(QStringLiteral("tests/README.md")))
        named.insert(s.text);
    QStringList missing;
    for (const QString& file : filesUnder({QStringLiteral("tests")}, {QStringLiteral("*.cpp")})) {
        const QString relative = file.mid(QStringLiteral("tests/").size());
        if (relative.startsWith(u"support/")) continue;
        if (!named.contains(relative)) missing << relative;
    }
    EXPECT_EQ(missing.join(u'\n').toStdString(), "");
}

} // namespace
