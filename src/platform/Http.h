#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

struct HttpResult {
    bool ok = false;      // a complete answer arrived, whatever its HTTP status: a 404 page is ok, status 404
    int status = 0;       // HTTP status code, 0 when no answer arrived
    QByteArray body;      // at most the size cap; a page over the cap is not ok, only its start is kept
    QString error;        // why it failed ("timed out", "too large" or the network's reason), empty when ok
    QString contentType;  // the answer's Content-Type header as sent ("text/html; charset=EUC-JP"), empty without one
};

struct HttpOptions {
    int timeoutMs = 30000;             // for the whole fetch, redirects included; 0 or less: none
    qint64 maxBytes = 4 * 1024 * 1024; // a bigger page fails rather than being parsed cut off; 0 or less: none
};

// States reported while a fetch runs, numbered as the program's handlers expect them.
// A fetch reports Resolving first, then Resolved and Connecting when a connection starts,
// Connected, Requesting and RequestSent when the request has gone out, Receiving as the answer
// comes, Received once the whole answer is in and last Completed (ok), or Error at any point;
// nothing after that. A connection kept from an earlier fetch starts no new one: Resolved,
// Connecting and Connected are then left out. Disconnecting and Disconnected are not reported:
// Qt keeps connections for the next fetch and does not show their end.
enum class HttpState {
    Resolving = 1, Resolved = 2, Connecting = 3, Connected = 4, Requesting = 5, RequestSent = 6,
    Receiving = 7, Received = 8, Disconnecting = 9, Disconnected = 10, Error = 11, Completed = 12
};

// A fetch in flight; destroying it cancels the transfer.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

class Http {
public:
    virtual ~Http() = default;
    // Returns when the page has arrived, failed or timed out. State events are delivered
    // while it waits; timers do not tick meanwhile.
    virtual HttpResult fetch(const QUrl& url, const HttpOptions& options = {},
                             std::function<void(HttpState)> onState = {}) = 0;
    // Returns at once. onDone comes exactly once, after the last state; destroying the handle
    // before that cancels the fetch and nothing more is delivered.
    virtual std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                                    std::function<void(HttpState)> onState,
                                                    std::function<void(const HttpResult&)> onDone) = 0;
};

} // namespace platform

#include <QHash>

#include <vector>

namespace platform {

// Test double: pages by address; an unknown address fails as an unreachable host would, a
// page over the cap as too large. Asynchronous fetches complete when the test calls deliver(),
// never inside fetchAsync, as with the real transfer.
class CannedHttp final : public Http {
public:
    CannedHttp();
    ~CannedHttp() override;
    HttpResult fetch(const QUrl& url, const HttpOptions& options,
                     std::function<void(HttpState)> onState) override;
    std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                            std::function<void(HttpState)> onState,
                                            std::function<void(const HttpResult&)> onDone) override;
    // Completes every asynchronous fetch still in flight, in the order they were made.
    void deliver();

    QHash<QString, QByteArray> pages;
    QStringList requested;

private:
    struct Pending;
    std::vector<std::shared_ptr<Pending>> pending_;
};

} // namespace platform
