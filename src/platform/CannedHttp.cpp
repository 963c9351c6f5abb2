#include "platform/Http.h"

namespace platform {

HttpResult CannedHttp::fetch(const QUrl& url, const HttpOptions& options, std::function<void(HttpState)> onState) {
    requested << url.toString();
    HttpResult r;
    auto it = pages.constFind(url.toString());
    if (it == pages.constEnd()) {
        r.error = QStringLiteral("host not found");
        if (onState) onState(HttpState::Error);
        return r;
    }
    r.ok = true;
    r.status = 200;
    r.body = it->left(options.maxBytes);
    if (onState) onState(HttpState::Completed);
    return r;
}

std::unique_ptr<HttpRequest> CannedHttp::fetchAsync(const QUrl& url, const HttpOptions& options,
                                                    std::function<void(HttpState)> onState,
                                                    std::function<void(const HttpResult&)> onDone) {
    const HttpResult r = fetch(url, options, std::move(onState));
    if (onDone) onDone(r);
    return std::make_unique<HttpRequest>();
}

} // namespace platform
