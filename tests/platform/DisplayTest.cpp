#include "platform/Desktop.h"

#include <gtest/gtest.h>

namespace {

// Her pixels take the display's socket unless the user said how they should go.
TEST(Display, PixelsTakeTheSocketUnlessTheUserChose) {
    const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    qunsetenv("QT_XCB_NO_MITSHM");
    platform::sendPixelsThroughTheSocket();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "1");
    qputenv("QT_XCB_NO_MITSHM", "0");
    platform::sendPixelsThroughTheSocket();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), "0");
    if (wasSet)
        qputenv("QT_XCB_NO_MITSHM", before);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
}

} // namespace
