#pragma once

#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace platform {

class TimerService;

// Web fetches of the running program, on QNetworkAccessManager. Redirects are followed as
// long as they do not go from https to http.
//
// A fetch ends in one of three ways: the answer arrived (ok, whatever its HTTP status), it
// timed out, or more than maxBytes arrived. A page over the cap is a failure, not a cut-off
// page: the transfer is dropped at once and the caller gets ok=false with the first maxBytes
// in the body, so nothing huge is ever parsed as if it were whole.
//
// The synchronous fetch waits in a local event loop: windows repaint and state events are
// delivered meanwhile, but the program's timers are held and clicks and keys wait until it
// returns, so neither can start a handler in the middle of the one that fetches. An
// asynchronous fetch that ends meanwhile does deliver its onDone.
//
// The asynchronous fetch reports its states and then onDone exactly once; destroying its
// handle first (also from inside a state callback) drops the transfer and nothing more is
// delivered.
//
// A timeout or cap of 0 or less means no limit.
class QtHttp final : public Http {
public:
    explicit QtHttp(TimerService& timers);
    ~QtHttp() override;

    HttpResult fetch(const QUrl& url, const HttpOptions& options = {},
                     std::function<void(HttpState)> onState = {}) override;
    std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                            std::function<void(HttpState)> onState,
                                            std::function<void(const HttpResult&)> onDone) override;

private:
    TimerService& timers_;
    QNetworkAccessManager& network();
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace platform
