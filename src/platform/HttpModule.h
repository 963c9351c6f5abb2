#pragma once

namespace platform {

class Http;
class TimerService;

// The web module's one exported function: it makes the real web device on the program's timers,
// and the caller owns what it returns. The name carries the generation of this interface, so a
// module left over from another build lacks it and is refused rather than called wrongly.
inline constexpr char kHttpFactoryName[] = "velmorine_http_create_v1";
using HttpFactory = Http* (*)(TimerService& timers);

} // namespace platform

extern "C" platform::Http* velmorine_http_create_v1(platform::TimerService& timers);
