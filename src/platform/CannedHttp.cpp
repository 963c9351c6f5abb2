#include "platform/Http.h"

namespace platform {

struct CannedHttp::Pending {
    QUrl url;
    HttpOptions options;
    std::function<void(HttpState)> onState;
    std::function<void(const HttpResult&)> onDone;
    // Set by the handle's destructor; `deliver` checks it both before and after the fetch.
    bool cancelled = false;
};

namespace {

// Destroying the handle cancels, as with a real transfer.
class CannedRequest final : public HttpRequest {
public:
    explicit CannedRequest(std::weak_ptr<bool> cancelFlag) : flag_(std::move(cancelFlag)) {}
    ~CannedRequest() override {
        // Lock fails once the Pending has been released, so a handle that outlives its fetch
        // writes nothing.
        if (auto f = flag_.lock()) *f = true;
    }

private:
    std::weak_ptr<bool> flag_;
};

} // namespace

CannedHttp::CannedHttp() = default;
CannedHttp::~CannedHttp() = default;

HttpResult CannedHttp::fetch(const QUrl& url, const HttpOptions& options, std::function<void(HttpState)> onState) {
    requested << url.toString();
    const auto report = [&](std::initializer_list<HttpState> states) {
        if (onState)
            for (HttpState s : states) onState(s);
    };
    HttpResult r;
    auto it = pages.constFind(url.toString());
    // An unknown URL reports Resolving then Error, and the status keeps its default.
    if (it == pages.constEnd()) {
        r.error = QStringLiteral("host not found");
        report({HttpState::Resolving, HttpState::Error});
        return r;
    }
    r.status = 200;
    report({HttpState::Resolving, HttpState::Resolved, HttpState::Connecting, HttpState::Connected,
            HttpState::Requesting, HttpState::RequestSent, HttpState::Receiving});
    // A `maxBytes` of 0 means no limit. A 10-byte page with `maxBytes` 4 returns its first 4
    // bytes, the error "too large", and `ok` stays false.
    if (options.maxBytes > 0 && it->size() > options.maxBytes) {
        r.body = it->left(options.maxBytes);
        r.error = QStringLiteral("too large");
        report({HttpState::Error});
        return r;
    }
    r.ok = true;
    r.body = *it;
    report({HttpState::Received, HttpState::Completed});
    return r;
}

std::unique_ptr<HttpRequest> CannedHttp::fetchAsync(const QUrl& url, const HttpOptions& options,
                                                    std::function<void(HttpState)> onState,
                                                    std::function<void(const HttpResult&)> onDone) {
    auto p = std::make_shared<Pending>(Pending{url, options, std::move(onState), std::move(onDone)});
    pending_.push_back(p);
    // The handle watches the pending fetch through a flag that lives as long as the fetch.
    auto flag = std::shared_ptr<bool>(p, &p->cancelled);
    return std::make_unique<CannedRequest>(flag);
}

void CannedHttp::deliver() {
    // Taking the queue first means fetches queued from inside callbacks wait for the next
    // `deliver`.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) {
        if (p->cancelled) continue;
        const HttpResult r = fetch(p->url, p->options, p->onState);
        // Checked again because a state callback may have destroyed the handle during the fetch.
        if (!p->cancelled && p->onDone) p->onDone(r);
    }
}

} // namespace platform
