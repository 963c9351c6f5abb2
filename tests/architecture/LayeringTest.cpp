#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
    EXPECT_EQ(matches(QStringLiteral("src"), pattern, QStringLiteral("src/platform/")).join(u'\n'), QString());
}

// Each folder of src/ stands on a layer and includes only from its own layer and the ones
// below: platform, core, forms, the features (which may use each other), then the program.
int layerOf(const QString& folder) {
    static const QHash<QString, int> layers{
        {QStringLiteral("platform"), 0},    {QStringLiteral("core"), 1},     {QStringLiteral("forms"), 2},
        {QStringLiteral("mascot"), 3},      {QStringLiteral("dialogue"), 3}, {QStringLiteral("chatbot"), 3},
        {QStringLiteral("timekeeping"), 3}, {QStringLiteral("schedule"), 3}, {QStringLiteral("launcher"), 3},
        {QStringLiteral("media"), 3},       {QStringLiteral("program"), 4},
    };
    return layers.value(folder, -1);
}

TEST(Layering, EveryFolderOfTheSourcesHasItsLayer) {
    QStringList unknown;
    for (const QString& folder : QDir(Root + QStringLiteral("src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (layerOf(folder) < 0) unknown << folder;
    EXPECT_EQ(unknown.join(u' '), QString());
}

TEST(Layering, NoFileIncludesFromAHigherLayer) {
    const QRegularExpression include(QStringLiteral(R"(#include\s+"(\w+)/)"));
    QStringList upward;
    for (const QString& hit : matches(QStringLiteral("src"), include)) {
        const QString folder = hit.section(u'/', 1, 1);
        const QString target = include.match(hit).captured(1);
        if (layerOf(target) > layerOf(folder)) upward << hit;
    }
    EXPECT_EQ(upward.join(u'\n'), QString());
}

TEST(Layering, NoTestSleepsOnTheWallClock) {
    const QRegularExpression pattern(
        QStringLiteral(R"(sleep_for|sleep_until|\busleep\s*\(|\bsleep\s*\(|QThread::(m|u)?sleep|qWait\s*\()"));
    EXPECT_EQ(matches(QStringLiteral("tests"), pattern, QStringLiteral("tests/architecture/")).join(u'\n'), QString());
}

} // namespace
