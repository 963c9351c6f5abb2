#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

struct HttpResult {
    bool ok = false;      // a complete answer arrived (any HTTP status)
    int status = 0;       // HTTP status code, 0 when none arrived
    QByteArray body;      // at most the size cap
    QString error;        // why it failed, empty when ok
};

struct HttpOptions {
    int timeoutMs = 30000;
    qint64 maxBytes = 4 * 1024 * 1024;
};

// States reported while a fetch runs, numbered as the program's handlers expect them.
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
    virtual std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                                    std::function<void(HttpState)> onState,
                                                    std::function<void(const HttpResult&)> onDone) = 0;
};

} // namespace platform

#include <QHash>

namespace platform {

// Test double: pages by address; an unknown address fails as an unreachable host would.
class CannedHttp final : public Http {
public:
    HttpResult fetch(const QUrl& url, const HttpOptions& options,
                     std::function<void(HttpState)> onState) override;
    std::unique_ptr<HttpRequest> fetchAsync(const QUrl& url, const HttpOptions& options,
                                            std::function<void(HttpState)> onState,
                                            std::function<void(const HttpResult&)> onDone) override;

    QHash<QString, QByteArray> pages;
    QStringList requested;
};

} // namespace platform
