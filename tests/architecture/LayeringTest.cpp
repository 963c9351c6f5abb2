#include <QDirIterator>
#include <QFile>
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
            if (pattern.match(line).hasMatch()) hits << QStringLiteral("%1:%2: %3").arg(relative).arg(n).arg(line.trimmed());
        }
    }
    return hits;
}

TEST(Layering, OnlyThePlatformTouchesTheSystemClockAndQtTimers) {
    // Everything else goes through the App's clock and timers, so tests can move time by hand.
    const QRegularExpression pattern(QStringLiteral(R"(\bQTimer\b|\bQElapsedTimer\b|QDateTime::current|QTime::current|QDate::current)"));
    EXPECT_EQ(matches(QStringLiteral("src"), pattern, QStringLiteral("src/platform/")).join(u'\n'), QString());
}

TEST(Layering, ThePlatformKnowsNothingOfTheProgram) {
    const QRegularExpression pattern(QStringLiteral(R"(#include\s+"(?!platform/))"));
    EXPECT_EQ(matches(QStringLiteral("src/platform"), pattern).join(u'\n'), QString());
}

TEST(Layering, NoTestSleepsOnTheWallClock) {
    const QRegularExpression pattern(
        QStringLiteral(R"(sleep_for|sleep_until|\busleep\s*\(|\bsleep\s*\(|QThread::(m|u)?sleep|qWait\s*\()"));
    EXPECT_EQ(matches(QStringLiteral("tests"), pattern, QStringLiteral("tests/architecture/")).join(u'\n'), QString());
}

} // namespace
