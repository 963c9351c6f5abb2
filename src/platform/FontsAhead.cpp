/*
 * Runs FcInit once on a separate thread and hands back its future.
 */
#include "platform/FontsAhead.h"

#include <fontconfig/fontconfig.h>

namespace platform {

std::future<void> readFontConfigAhead() {
    return std::async(std::launch::async, [] { FcInit(); });
}

} // namespace platform
