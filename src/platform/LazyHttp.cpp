#include "platform/LazyHttp.h"

#include "platform/HttpModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace platform {
namespace {

// A fetch that could not start. It ends as a real transfer that failed would: its first state,
// then Error; false when a state callback cancelled it and nothing more may be delivered.
struct Refusal {
    HttpResult result;
    std::function<void(HttpState)> onState;
    std::function<void(const HttpResult&)> onDone;
    bool cancelled = false;

    bool report(HttpState s) {
        if (onState) onState(s);
        return !cancelled;
    }
    void run() {
        if (!report(HttpState::Resolving) || !report(HttpState::Error)) return;
        if (onDone) onDone(result);
    }
};

// The handle of a refused asynchronous fetch: destroying it cancels what is still to come.
class RefusalHandle final : public HttpRequest {
public:
    explicit RefusalHandle(std::shared_ptr<Refusal> refusal) : refusal_(std::move(refusal)) {}
    ~RefusalHandle() override { refusal_->cancelled = true; }

private:
    std::shared_ptr<Refusal> refusal_;
};

} // namespace

LazyHttp::LazyHttp(QString moduleFolder, TimerService& timers) : folder_(std::move(moduleFolder)), timers_(timers) {}

// The module is never closed: the device it made, and the handles of its fetches, run its code.
LazyHttp::~LazyHttp() = default;

QString LazyHttp::moduleFileName() { return QStringLiteral(VELMORINE_HTTP_MODULE); }

Http* LazyHttp::real() {
    if (tried_) return real_.get();
    // Once only: a module that is missing now is missing on every later fetch, and each attempt
    // would touch the disk again.
    tried_ = true;
    if (!QDir::isAbsolutePath(folder_)) {
        failure_ = QStringLiteral("the web module's folder is not known");
        return nullptr;
    }
    const QString path = QDir(folder_).filePath(moduleFileName());
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        failure_ = QStringLiteral("cannot open the web module: %1").arg(QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    const auto make = reinterpret_cast<HttpFactory>(dlsym(module, kHttpFactoryName));
    if (!make) {
        failure_ = QStringLiteral("%1 is not this program's web module").arg(path);
        return nullptr;
    }
    real_.reset(make(timers_));
    return real_.get();
}

HttpResult LazyHttp::fetch(const QUrl& url, const HttpOptions& options, std::function<void(HttpState)> onState) {
    if (Http* http = real()) return http->fetch(url, options, std::move(onState));
    Refusal refusal{{false, 0, {}, failure_}, std::move(onState), {}};
    refusal.run();
    return refusal.result;
}

std::unique_ptr<HttpRequest> LazyHttp::fetchAsync(const QUrl& url, const HttpOptions& options,
                                                  std::function<void(HttpState)> onState,
                                                  std::function<void(const HttpResult&)> onDone) {
    if (Http* http = real()) return http->fetchAsync(url, options, std::move(onState), std::move(onDone));
    auto refusal = std::make_shared<Refusal>(Refusal{{false, 0, {}, failure_}, std::move(onState), std::move(onDone)});
    // Queued on the application, which outlives every handle; the refusal is kept alive while
    // its callbacks run, since they may destroy the handle.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = std::weak_ptr<Refusal>(refusal)] {
            if (const std::shared_ptr<Refusal> r = weak.lock(); r && !r->cancelled) r->run();
        },
        Qt::QueuedConnection);
    return std::make_unique<RefusalHandle>(std::move(refusal));
}

} // namespace platform
