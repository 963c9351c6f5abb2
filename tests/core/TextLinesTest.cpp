/*
 * Checks that splitLinesCopy ends a line at CR, LF or CRLF alike, keeps empty lines between ends,
 * and adds no empty line after a final end.
 */
#include "core/RecordReader.h"
#include "core/TextLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, EveryLineEndAndTheLastLine) {
    // A CR followed by LF is one line end, but an LF followed by CR is two, so "a\n\rb" holds an
    // empty line.
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"", {}},
        {u"a", {QStringLiteral("a")}},
        {u"a\r\n", {QStringLiteral("a")}},
        {u"a\rb\nc\r\nd", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {u"a\r\rb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {u"\n\r\n", {QString(), QString()}},
        {u"a\n\rb", {QStringLiteral("a"), QString(), QStringLiteral("b")}}, // LF CR is two line ends
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(core::splitLinesCopy(QString::fromUtf16(text)), lines) << QString::fromUtf16(text).toStdString();
}

} // namespace
