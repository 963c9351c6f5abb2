/*
 * Checks that a BalloonLabel redraws whenever its text, font, stylesheet colour or size changes,
 * by comparing images grabbed from the widget before and after each change.
 */
#include "forms/BalloonLabel.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The line is drawn once and kept; whatever changes how it looks draws it again.
TEST(BalloonLabel, AKeptLineIsDrawnAgainWhenItsTextFontColourOrSizeChanges) {
    QWidget window;
    window.resize(200, 120);
    auto* line = new forms::BalloonLabel(&window);
    line->setGeometry(10, 10, 140, 105);
    line->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    line->setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const auto look = [&] { return line->grab().toImage(); };

    line->setText(QStringLiteral("おはようございます！"));
    const QImage first = look();
    // Two grabs with nothing changed must match, so any later difference comes from the change and
    // not from unstable drawing.
    EXPECT_EQ(look(), first);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"text", [&] { line->setText(QStringLiteral("おやすみなさい・・・")); }},
        {"font", [&] { line->setFont(QFont(QStringLiteral("IPAPGothic"), 14)); }},
        {"colour", [&] { line->setStyleSheet(QStringLiteral("color: red; background: transparent;")); }},
        {"size", [&] { line->resize(60, 105); }},
    };
    // Each image is compared with the one just before it, not with the first, so every step on its
    // own has to alter the picture.
    QImage before = first;
    for (const Change& c : changes) {
        c.make();
        const QImage after = look();
        EXPECT_NE(after, before) << c.what;
        before = after;
    }
    // Clearing the text and then setting it back checks that an empty text doesn't leave a stale
    // image in place.
    line->setText(QString());
    const QImage empty = look();
    line->setText(QStringLiteral("おやすみなさい・・・"));
    EXPECT_NE(look(), empty);
}

} // namespace
