/*
 * Checks that core::withTrailingSeparator ends each folder path in exactly one slash, adding none
 * when one is already there.
 */
#include "core/AppFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(AppFolder, OneSeparatorWhetherOrNotItHadOne) {
    // The root case shows no second slash is added: "/" stays "/".
    const struct {
        QString folder;
        QString expected;
    } cases[] = {
        {QStringLiteral("/opt/velmorine"), QStringLiteral("/opt/velmorine/")},
        {QStringLiteral("/opt/velmorine/"), QStringLiteral("/opt/velmorine/")},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("/home/ユーザー/みるね"), QStringLiteral("/home/ユーザー/みるね/")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::withTrailingSeparator(c.folder), c.expected) << c.folder.toStdString();
}

} // namespace
