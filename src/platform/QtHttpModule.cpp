#include "platform/HttpModule.h"
#include "platform/QtHttp.h"

#include <type_traits>

static_assert(std::is_same_v<decltype(&velmorine_http_create_v1), platform::HttpFactory>);

// Everything else in the module stays hidden, the copies of platform code it carries included.
extern "C" [[gnu::visibility("default")]] platform::Http* velmorine_http_create_v1(platform::TimerService& timers) {
    return new platform::QtHttp(timers);
}
