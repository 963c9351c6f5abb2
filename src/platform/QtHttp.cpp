#include "platform/QtHttp.h"

#include "platform/Timer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

QString userAgent() { return QStringLiteral("Mozilla/5.0 (compatible; Velmorine)"); }

// Qt turns HTTP error statuses (404, 500 ...) into reply errors, yet the answer arrived whole
// and its page is the caller's to read.
bool answerArrived(QNetworkReply::NetworkError e) {
    return e == QNetworkReply::NoError ||
           (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError &&
            e != QNetworkReply::ContentReSendError) ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

// One fetch from start to its single end. It is the handle of an asynchronous fetch too:
// destroying it drops the transfer silently.
class Transfer final : public HttpRequest {
public:
    using Done = std::function<void(const HttpResult&)>;

    Transfer(QNetworkAccessManager& network, const QUrl& url, const HttpOptions& options,
             std::function<void(HttpState)> onState, Done onDone)
        : options_(options), onState_(std::move(onState)), onDone_(std::move(onDone)) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        reply_ = network.get(request);
        QNetworkReply* r = reply_;
        // Queued, so that even the first state reaches the caller after fetchAsync returned.
        QMetaObject::invokeMethod(
            &context_, [this] { report(HttpState::Resolving); }, Qt::QueuedConnection);
        // A connection that starts has its address; a request that went out had its connection.
        // A connection kept from an earlier fetch starts no new one: then neither is reported.
        QObject::connect(r, &QNetworkReply::socketStartedConnecting, &context_, [this] {
            connecting_ = true;
            if (report(HttpState::Resolved)) report(HttpState::Connecting);
        });
        QObject::connect(r, &QNetworkReply::requestSent, &context_, [this] {
            if (connecting_ && !report(HttpState::Connected)) return;
            if (report(HttpState::Requesting)) report(HttpState::RequestSent);
        });
        QObject::connect(r, &QNetworkReply::metaDataChanged, &context_, [this] { headersArrived(); });
        QObject::connect(r, &QNetworkReply::readyRead, &context_, [this] { take(); });
        QObject::connect(r, &QNetworkReply::finished, &context_, [this] { ended(); });
        if (options_.timeoutMs > 0) {
            timeout_.setSingleShot(true);
            QObject::connect(&timeout_, &QTimer::timeout, &context_, [this] { fail(QStringLiteral("timed out")); });
            timeout_.start(options_.timeoutMs);
        }
    }

    ~Transfer() override {
        *alive_ = false;
        drop();
    }

private:
    // False when the callback destroyed this transfer: the caller must return at once.
    // The reply's signals can overtake our queued first state, and that state can still be
    // queued when the last one is reported: the order is kept here, whatever the arrival.
    bool report(HttpState s) {
        if (over_ || (s == HttpState::Resolving && begun_)) return true;
        if (!begun_ && s != HttpState::Resolving && !report(HttpState::Resolving)) return false;
        begun_ = true;
        over_ = s == HttpState::Completed || s == HttpState::Error;
        if (!onState_) return true;
        const std::shared_ptr<bool> alive = alive_;
        onState_(s);
        return *alive;
    }

    void headersArrived() {
        if (receiving_) return;
        receiving_ = true;
        report(HttpState::Receiving);
    }

    // Reads what has come; false when the cap was passed and the transfer is over.
    bool take() {
        result_.body += reply_->readAll();
        if (options_.maxBytes <= 0 || result_.body.size() <= options_.maxBytes) return true;
        result_.body.truncate(options_.maxBytes);
        fail(QStringLiteral("too large"));
        return false;
    }

    void ended() {
        if (!take()) return;
        result_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result_.contentType = QString::fromLatin1(reply_->rawHeader("Content-Type"));
        if (result_.status > 0 && answerArrived(reply_->error())) {
            result_.ok = true;
            // The whole answer is in: said before the request is called complete.
            if (!report(HttpState::Received)) return;
            finish(HttpState::Completed);
        } else {
            result_.error = reply_->errorString();
            finish(HttpState::Error);
        }
    }

    void fail(const QString& why) {
        if (reply_) result_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result_.ok = false;
        result_.error = why;
        finish(HttpState::Error);
    }

    void finish(HttpState last) {
        drop();
        if (!report(last)) return;
        Done done = std::move(onDone_);
        onDone_ = nullptr;
        // The callback may destroy this transfer: nothing of it is touched afterwards.
        const HttpResult result = std::move(result_);
        if (done) done(result);
    }

    // Stops everything still running; no signal of the reply reaches us afterwards.
    void drop() {
        timeout_.stop();
        if (!reply_) return;
        QNetworkReply* r = reply_;
        reply_ = nullptr;
        QObject::disconnect(r, nullptr, &context_, nullptr);
        if (r->isRunning()) r->abort();
        // We may be inside one of its signals.
        r->deleteLater();
    }

    HttpOptions options_;
    std::function<void(HttpState)> onState_;
    Done onDone_;
    HttpResult result_;
    bool begun_ = false;
    bool over_ = false;
    bool receiving_ = false;
    bool connecting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QPointer<QNetworkReply> reply_;
    QTimer timeout_;
    QObject context_; // declared last, so it dies first and cuts every connection
};

} // namespace

QtHttp::QtHttp(TimerService& timers) : timers_(timers) {}

QNetworkAccessManager& QtHttp::network() {
    // Made on the first fetch: most sessions never fetch a page, and the network stack is
    // not small.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

QtHttp::~QtHttp() = default;

HttpResult QtHttp::fetch(const QUrl& url, const HttpOptions& options, std::function<void(HttpState)> onState) {
    TimerService::Hold hold(timers_);
    QEventLoop loop;
    HttpResult result;
    bool done = false;
    Transfer transfer(network(), url, options, std::move(onState), [&](const HttpResult& r) {
        result = r;
        done = true;
        loop.quit();
    });
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

std::unique_ptr<HttpRequest> QtHttp::fetchAsync(const QUrl& url, const HttpOptions& options,
                                                std::function<void(HttpState)> onState,
                                                std::function<void(const HttpResult&)> onDone) {
    return std::make_unique<Transfer>(network(), url, options, std::move(onState), std::move(onDone));
}

} // namespace platform
