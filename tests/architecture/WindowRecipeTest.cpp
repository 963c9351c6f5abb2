/*
 * Checks, over a map from each source path to its text, that every class deriving from
 * platform::Form, directly or through other such classes, keeps the recipe. It must lay its
 * controls out with layOutControls in its constructor, have a wire function taking it in some
 * Handlers.cpp that program/Wiring.cpp attaches with onMade, and include a Texts.h from its form
 * file or its handlers. windowsOf finds the windows. recipeGaps turns each missing rule into one
 * line, skips the bits an Exemption grants, and also reports exemptions that name no window. One
 * test applies each kind of drift to a small made-up tree; the other loads the real src tree and
 * expects no gaps at all.
 */
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

// Every window of the program is built by the recipe of src/README.md ("A feature window"): its
// constructor lays its controls out from a table, its handlers are a `wire…` function in a
// handlers file that program/Wiring.cpp attaches when it is made, and its words come from a
// texts file. Checked over the sources themselves, so the next window cannot drift.

namespace {

// The sources by their path from the top of the tree ("src/chatbot/HttpForm.h").
using Sources = QMap<QString, QString>;

// The rules of the recipe a window keeps.
enum Rule : unsigned { LayoutTable = 1, Wiring = 2, Texts = 4, AllRules = 7 };

// A window that keeps only some of the recipe, and why.
struct Exemption {
    const char* window;
    // A mask of Rule bits; a set bit skips that rule for the window.
    unsigned rules;
    const char* why;
};

const Exemption Exemptions[] = {
    {"VelmorineForm", AllRules,
     "the shared main window: every feature wires its own menus and timers on it, from Wiring.cpp"},
    {"TalkForm", AllRules, "a shared hidden form: menus and timers, no controls, wired from Wiring.cpp"},
    {"Talk2Form", AllRules, "a shared hidden form: menus and timers, no controls, wired from Wiring.cpp"},
    {"ChatMonitorForm", AllRules, "the shared chat window, its two controls laid out by its own size"},
    {"StartForm", AllRules, "the splash: one picture, and its one timer ends it; nothing to wire"},
    {"MiruneYobidasiForm", LayoutTable, "no controls: the call-up picture is the whole window"},
    {"InputUserDataForm", LayoutTable, "its box and button grow with the font, to show a 20-character name whole"},
};

struct FormClass {
    QString name;
    QString header;
};

// Every class that derives from platform::Form, directly or through another such class. A
// class other windows derive from (the shared base, the tool window) is a base, not a window.
QList<FormClass> windowsOf(const Sources& sources) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bclass\s+(\w+)\s+(?:final\s+)?:\s*public\s+((?:\w+::)*)(\w+)\b)"));
    QMap<QString, FormClass> found;
    QSet<QString> bases;
    // Passes repeat until one adds no class, because a header can be visited before its base's
    // header. In wellMadeTree's key order, pass one finds only WindowForm, pass two adds ToolForm,
    // pass three adds BellForm, and pass four ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = sources.begin(); it != sources.end(); ++it) {
            if (!it.key().endsWith(u".h")) continue;
            for (const QRegularExpressionMatch& m : declaration.globalMatch(it.value())) {
                const QString base = m.captured(3);
                // Only the root must be written as platform::Form; a class already found counts as
                // a base by its last name alone, whatever namespace prefix the declaration writes.
                const bool formBase = (base == u"Form" && m.captured(2) == u"platform::") || found.contains(base);
                // Skipping classes already found lets `grew` stay false once a pass adds nothing
                // new, which is what ends the loop.
                if (!formBase || found.contains(m.captured(1))) continue;
                found.insert(m.captured(1), {m.captured(1), it.key()});
                // Classes that derive straight from Form are not marked as bases; one becomes a
                // base only when another found class derives from it, and bases are left out of
                // the result.
                if (base != u"Form") bases.insert(base);
                grew = true;
            }
        }
    }
    QList<FormClass> windows;
    for (const FormClass& f : found)
        if (!bases.contains(f.name)) windows << f;
    return windows;
}

// The text of the window's constructor, "X::X(" to its closing brace; empty when no source has it.
QString constructorOf(const Sources& sources, const QString& window, QString* file) {
    // The first source in key order that contains "X::X(" wins, and `file` is set only then. With
    // no constructor, the caller's path stays empty and its lookups give empty text.
    const QString start = window + QStringLiteral("::") + window + u'(';
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        const qsizetype at = it.value().indexOf(start);
        if (at < 0) continue;
        *file = it.key();
        // The body ends at the first closing brace at the start of a line; when there is none, the
        // rest of the file is taken.
        const qsizetype end = it.value().indexOf(u"\n}\n", at);
        return it.value().mid(at, end < 0 ? -1 : end - at);
    }
    return {};
}

// The handlers file that holds the window's `wire…` function.
QString handlersOf(const Sources& sources, const QString& window) {
    // This matches `void wireAnything(` followed by the window's type, with any namespace prefix,
    // taken by reference. The first Handlers.cpp in key order that matches is returned.
    const QRegularExpression wire(QStringLiteral(R"(\bvoid\s+wire\w*\s*\(\s*(?:\w+::)*)") + window +
                                  QStringLiteral(R"(\s*&)"));
    for (auto it = sources.begin(); it != sources.end(); ++it)
        if (it.key().endsWith(u"Handlers.cpp") && wire.match(it.value()).hasMatch()) return it.key();
    return {};
}

bool includesTexts(const QString& text) {
    // MultilineOption makes ^ match at each line start, so an include anywhere in the file counts,
    // but only a quoted path ending in Texts.h does.
    static const QRegularExpression texts(QStringLiteral(R"(^\s*#\s*include\s*"[\w/]+Texts\.h")"),
                                          QRegularExpression::MultilineOption);
    return texts.match(text).hasMatch();
}

// Returns the rule bits of the first exemption with this name, or 0 when the window has none.
unsigned exemptRules(const QString& window, std::span<const Exemption> exemptions) {
    for (const Exemption& e : exemptions)
        if (window == QLatin1String(e.window)) return e.rules;
    return 0;
}

QString gap(const QString& window, const char* what) { return window + QStringLiteral(": ") + QLatin1String(what); }

// What each window lacks of the recipe, one line a rule; and an exemption that names no window.
QStringList recipeGaps(const Sources& sources, std::span<const Exemption> exemptions) {
    QStringList gaps;
    const QList<FormClass> windows = windowsOf(sources);
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    // Comments are stripped so that a commented-out onMade does not count as attaching; the "never
    // attached" case depends on this.
    const QString wiring = QString(sources.value(QStringLiteral("src/program/Wiring.cpp"))).remove(comment);
    for (const FormClass& w : windows) {
        const unsigned exempt = exemptRules(w.name, exemptions);
        QString file;
        const QString constructor = constructorOf(sources, w.name, &file);
        // A window with no constructor in any source fails this rule too, since the empty text
        // holds no call.
        if (!(exempt & LayoutTable) && !constructor.contains(u"layOutControls("))
            gaps << gap(w.name, "its constructor lays out no table (forms::layOutControls)");
        const QString handlers = handlersOf(sources, w.name);
        const QRegularExpression made(QStringLiteral(R"(\bonMade<(?:\w+::)*)") + w.name + QStringLiteral(R"(>\()"));
        // Because of the else, a window with no handlers file gets only that line, never also the
        // line about not being attached.
        if (!(exempt & Wiring) && handlers.isEmpty())
            gaps << gap(w.name, "no wire function in a handlers file (XxxHandlers.cpp)");
        else if (!(exempt & Wiring) && !made.match(wiring).hasMatch())
            gaps << gap(w.name, "program/Wiring.cpp does not attach its handlers (app.onMade)");
        // Either file is enough. An empty path looks up empty text, which never matches.
        if (!(exempt & Texts) && !includesTexts(sources.value(file)) && !includesTexts(sources.value(handlers)))
            gaps << gap(w.name, "neither its form nor its handlers include a texts file (XxxTexts.h)");
    }
    // An exemption must still name a window, so a renamed or removed window cannot leave a stale
    // entry behind.
    for (const Exemption& e : exemptions) {
        const bool named = std::any_of(windows.begin(), windows.end(),
                                       [&](const FormClass& w) { return w.name == QLatin1String(e.window); });
        if (!named) gaps << gap(QLatin1String(e.window), "exempted, but there is no such window");
    }
    // Sorting makes the expected lists independent of map order; the GongForm case lists its three
    // lines in this sorted order.
    gaps.sort();
    return gaps;
}

// A small tree with one window that keeps the whole recipe, over the shared base.
Sources wellMadeTree() {
    // WindowForm and ToolForm each have a class deriving from them, so they count as bases and
    // BellForm is the one window.
    return {
        {QStringLiteral("src/forms/WindowForm.h"), QStringLiteral("class WindowForm : public platform::Form {\n};\n")},
        {QStringLiteral("src/forms/ToolWindow.h"), QStringLiteral("class ToolForm : public WindowForm {\n};\n")},
        {QStringLiteral("src/bell/BellForm.h"), QStringLiteral("class BellForm : public forms::ToolForm {\n};\n")},
        {QStringLiteral("src/bell/BellForm.cpp"),
         QStringLiteral("#include \"bell/BellTexts.h\"\n\nBellForm::BellForm(platform::App& app) : ToolForm(app) {\n"
                        "    forms::layOutControls(w, app.screen(), table);\n}\n")},
        {QStringLiteral("src/bell/BellHandlers.cpp"), QStringLiteral("void wireBell(BellForm& w) {\n}\n")},
        {QStringLiteral("src/program/Wiring.cpp"), QStringLiteral("    app.onMade<bell::BellForm>(bell::wireBell);\n")},
    };
}

TEST(WindowRecipe, TheRuleSeesEveryWayAWindowDrifts) {
    struct Case {
        const char* drift;
        std::function<void(Sources&)> make;
        std::vector<Exemption> exemptions;
        QStringList gaps;
    };
    const auto replace = [](Sources& s, const char* file, const char* from, const char* to) {
        s[QLatin1String(file)].replace(QLatin1String(from), QLatin1String(to));
    };
    const Case cases[] = {
        {"none", [](Sources&) {}, {}, {}},
        {"controls made by hand",
         [&](Sources& s) { replace(s, "src/bell/BellForm.cpp", "forms::layOutControls(", "new QPushButton("); },
         {},
         {QStringLiteral("BellForm: its constructor lays out no table (forms::layOutControls)")}},
        {"handlers beside the window",
         [](Sources& s) {
             // take() removes the handlers file and its text is appended to the form's source, so
             // the wire function exists but no Handlers.cpp holds it.
             s[QStringLiteral("src/bell/BellForm.cpp")] += s.take(QStringLiteral("src/bell/BellHandlers.cpp"));
         },
         {},
         {QStringLiteral("BellForm: no wire function in a handlers file (XxxHandlers.cpp)")}},
        {"never attached",
         [&](Sources& s) { replace(s, "src/program/Wiring.cpp", "app.onMade", "// app.onMade"); },
         {},
         {QStringLiteral("BellForm: program/Wiring.cpp does not attach its handlers (app.onMade)")}},
        {"words in the code",
         [&](Sources& s) { replace(s, "src/bell/BellForm.cpp", "#include \"bell/BellTexts.h\"", ""); },
         {},
         {QStringLiteral("BellForm: neither its form nor its handlers include a texts file (XxxTexts.h)")}},
        {"words in the handlers' texts",
         [&](Sources& s) {
             // The include moves from the form to the handlers file, which satisfies the texts
             // rule, so no gap is expected.
             replace(s, "src/bell/BellForm.cpp", "#include \"bell/BellTexts.h\"", "");
             s[QStringLiteral("src/bell/BellHandlers.cpp")].prepend(QStringLiteral("#include \"bell/BellTexts.h\"\n"));
         },
         {},
         {}},
        {"a new window straight on the platform's form",
         [](Sources& s) {
             // GongForm has no constructor, handlers or texts. Its wiring line is not reported,
             // because the missing handlers file already takes that slot.
             s[QStringLiteral("src/bell/GongForm.h")] =
                 QStringLiteral("class GongForm final : public platform::Form {};");
         },
         {},
         {QStringLiteral("GongForm: its constructor lays out no table (forms::layOutControls)"),
          QStringLiteral("GongForm: neither its form nor its handlers include a texts file (XxxTexts.h)"),
          QStringLiteral("GongForm: no wire function in a handlers file (XxxHandlers.cpp)")}},
        {"exempted from its table",
         [&](Sources& s) { replace(s, "src/bell/BellForm.cpp", "forms::layOutControls(", "new QPushButton("); },
         {{"BellForm", LayoutTable, "a picture"}},
         {}},
        {"an exemption without its window",
         [](Sources&) {},
         {{"GongForm", AllRules, "gone"}},
         {QStringLiteral("GongForm: exempted, but there is no such window")}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh tree, so one case's edits never reach the next.
        Sources tree = wellMadeTree();
        c.make(tree);
        EXPECT_EQ(recipeGaps(tree, c.exemptions).join(u'\n').toStdString(), c.gaps.join(u'\n').toStdString())
            << c.drift;
    }
}

Sources sourceTree() {
    const QString root = QStringLiteral(VELMORINE_SOURCE_DIR "/");
    Sources sources;
    QDirIterator it(root + QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Keys are paths from the top, such as "src/program/Wiring.cpp", the exact key recipeGaps
        // looks up. A file that fails to open is left out.
        if (f.open(QIODevice::ReadOnly)) sources.insert(f.fileName().mid(root.size()), QString::fromUtf8(f.readAll()));
    }
    return sources;
}

TEST(WindowRecipe, EveryWindowOfTheProgramKeepsTheRecipe) {
    const Sources sources = sourceTree();
    // The walk finds the windows at all: the recipe's own example among them.
    QStringList names;
    for (const FormClass& w : windowsOf(sources))
        names << w.name;
    // Both checks guard against a pattern that finds no windows, which would make the empty gap
    // list below pass without testing anything.
    EXPECT_TRUE(names.contains(QStringLiteral("SkdlForm"))) << names.join(u' ').toStdString();
    EXPECT_GE(names.size(), 20) << names.join(u' ').toStdString();
    EXPECT_EQ(recipeGaps(sources, Exemptions).join(u'\n').toStdString(), "");
}

} // namespace
