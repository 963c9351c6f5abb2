#pragma once

#include "platform/Http.h"

#include <QString>

#include <memory>

namespace platform {

class TimerService;

// The web device of the running program. The real one (QtHttp) lives in a module of the program
// folder, opened at the first fetch: linking Qt Network into the program would load it, and the
// Kerberos, proxy and resolver libraries behind it, at every start, and most sessions never fetch.
//
// The module is taken from `moduleFolder` by its absolute path only, never through the library
// search path or the working folder, and it is tried once: when it cannot be opened or is not
// ours, every fetch fails with the same reason, as an unreachable host would (fetchAsync still
// delivers its states and onDone once, after it has returned).
class LazyHttp final : public Http {
public:
    LazyHttp(QString moduleFolder, TimerService& timers);
    ~LazyHttp() override;

    HttpResult fetch(const QUrl& url, const HttpOptions& options = {},
                     std::function<void(HttpState)> onState = {}) override;
    std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                            std::function<void(HttpState)> onState,
                                            std::function<void(const HttpResult&)> onDone) override;

    // The module's file name in the program folder.
    static QString moduleFileName();

private:
    // The real device, or nullptr when the module is not usable (the reason is in failure_).
    Http* real();

    QString folder_;
    TimerService& timers_;
    bool tried_ = false;
    std::unique_ptr<Http> real_;
    QString failure_;
};

} // namespace platform
