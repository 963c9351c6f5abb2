/*
 * Tests the web fetch devices against a local page server: QtHttp directly, and LazyHttp, which
 * reaches Qt Network through a module loaded from a given folder. Each fixture builds a system
 * clock, event-loop timers on that clock and a QtHttp on those timers, so every wait here is in
 * real time. A blocking fetch returns an HttpResult and reports its stages through a callback.
 * fetchAsync returns a handle, and destroying that handle stops delivery. The HttpWithoutModule
 * tests point LazyHttp at a temporary folder with no module, a non-library or a foreign library,
 * and expect each fetch to fail before the server sees a request.
 */
#include "EventLoop.h"
#include "PageServer.h"
#include "platform/Clock.h"
#include "platform/EventLoopTimers.h"
#include "platform/HttpModule.h"
#include "platform/LazyHttp.h"
#include "platform/QtHttp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <functional>
#include "chatbot/PageText.h"

#include <memory>
#include <vector>

using platform::HttpOptions;
using platform::HttpResult;
using platform::HttpState;

namespace {

class Http : public ::testing::Test {
protected:
    // The tests treat /hang as a page that never gets an answer; it is not registered among these
    // four.
    void SetUp() override {
        server.pages["/page"] = httpAnswer("200 OK", "<html>hello</html>");
        server.pages["/missing"] = httpAnswer("404 Not Found", "no such page");
        server.pages["/moved"] = httpAnswer("302 Found", {}, "Location: /page\r\n");
        // The 2 MiB body is far past the 64 KiB cap that its table row gives, so a cut body shows
        // as exactly 64 KiB rather than the whole page.
        server.pages["/huge"] = httpAnswer("200 OK", QByteArray(2 * 1024 * 1024, 'x'));
    }
    // A port nobody listens on: one the system just gave out and took back.
    static QUrl refusedUrl() {
        // Listening without a port lets the system pick a free one. Closing it at once leaves the
        // port unbound, so a connect there is refused.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        const quint16 port = s.serverPort();
        s.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    }

    PageServer server;
    platform::SystemClock clock;
    // Members are built in declaration order: timers takes clock and http takes timers, so these
    // three lines must keep this order.
    platform::EventLoopTimers timers{clock};
    platform::QtHttp http{timers};
};

TEST_F(Http, FetchEndsAsTheAnswerTheServerOrTheClockDecides) {
    // Options are a timeout in ms and then, as the over-the-cap row shows, a byte cap. Going over
    // the cap ends not ok, yet the row keeps status 200 and the first 64 KiB. A page never
    // answered times out after 300 ms with status 0. A null error leaves the refusal's wording
    // open.
    const struct {
        const char* what;
        QUrl url;
        HttpOptions options;
        bool ok;
        int status;
        QByteArray body;
        const char* error;
    } table[] = {
        {"page", server.url("/page"), {}, true, 200, "<html>hello</html>", ""},
        {"error status is still an answer", server.url("/missing"), {}, true, 404, "no such page", ""},
        {"redirect followed", server.url("/moved"), {}, true, 200, "<html>hello</html>", ""},
        {"over the cap", server.url("/huge"), {30000, 64 * 1024}, false, 200, QByteArray(64 * 1024, 'x'), "too large"},
        {"never answered", server.url("/hang"), {300, 1024}, false, 0, {}, "timed out"},
        {"nobody listening", refusedUrl(), {}, false, 0, {}, nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        std::vector<HttpState> states;
        const qint64 start = clock.monotonicMs();
        const HttpResult r = http.fetch(c.url, c.options, [&](HttpState s) { states.push_back(s); });
        const qint64 took = clock.monotonicMs() - start;
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        if (c.error) {
            EXPECT_EQ(r.error, QString::fromLatin1(c.error));
        }
        // Success and an empty error go together, so every failure must carry some text.
        EXPECT_EQ(r.error.isEmpty(), c.ok);
        // Each fetch reports Resolving first and ends on Completed or Error, matching its ok flag.
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.front(), HttpState::Resolving);
        EXPECT_EQ(states.back(), c.ok ? HttpState::Completed : HttpState::Error);
        // Coarse timers may fire a little early; far later would mean the timeout did not work.
        if (c.options.timeoutMs == 300) {
            // The lower bound is 300 ms less 20 ms of slack, giving 280. 5000 allows a slow
            // machine but still fails a timeout that never fired.
            EXPECT_GE(took, 280);
            EXPECT_LT(took, 5000);
        }
    }
}

// A page is read in the charset its answer declares: the header reaches the caller, and the
// page's words come out whole.
TEST_F(Http, AnAnswersCharsetReachesTheCallerAndReadsThePage) {
    // The body holds raw bytes in the declared charset, so the words come out only if the decoder
    // honours the header.
    const QByteArray eucJp("<html><body>\xc5\xb7\xb5\xa4\xcd\xbd\xca\xf3</body></html>"); // 天気予報
    // The fourth argument sets the Content-Type header; the third, for extra header lines, is left
    // empty.
    server.pages["/euc"] = httpAnswer("200 OK", eucJp, {}, "text/html; charset=EUC-JP");
    const HttpResult r = http.fetch(server.url("/euc"), {}, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.contentType, QStringLiteral("text/html; charset=EUC-JP"));
    // decodePage takes the content type along with the bytes and uses it to choose how to read
    // them.
    EXPECT_TRUE(chatbot::decodePage(r.body, r.contentType).contains(QStringLiteral("天気予報")));
}

TEST_F(Http, ReportsTheStagesOfAFetchInOrderAndNamesItself) {
    std::vector<HttpState> states;
    // A plain page goes through all nine stages in this order, with none skipped or repeated.
    ASSERT_TRUE(http.fetch(server.url("/page"), {}, [&](HttpState s) { states.push_back(s); }).ok);
    EXPECT_EQ(states, (std::vector<HttpState>{HttpState::Resolving, HttpState::Resolved, HttpState::Connecting,
                                              HttpState::Connected, HttpState::Requesting, HttpState::RequestSent,
                                              HttpState::Receiving, HttpState::Received, HttpState::Completed}));
    // One fetch makes exactly one request. The User-Agent is matched with its CRLFs on both sides,
    // so it must be a whole header line.
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_TRUE(server.requests[0].contains("\r\nUser-Agent: Mozilla/5.0 (compatible; Velmorine)\r\n"));
}

// A blocking fetch must not let the event loop fire other timers while it waits.
TEST_F(Http, TimersDoNotTickWhileAFetchWaitsAndTickOnceAfterwards) {
    // Real timers on the real clock: they would tick about fifteen times in the 300 ms wait.
    int ticks = 0;
    platform::Timer timer(timers, 20, true);
    timer.onTick([&] { ++ticks; });
    http.fetch(server.url("/hang"), {300, 1024});
    // There are still no ticks right after the 300 ms wait, so the fetch did not run the loop for
    // the timer.
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(waitUntil([&] { return ticks > 0; }));
    // When the loop runs again, the due ticks come out as one, not one for each missed 20 ms
    // period.
    EXPECT_EQ(ticks, 1);
}

TEST_F(Http, AsyncFetchDeliversOnce) {
    std::vector<HttpState> states;
    std::vector<HttpResult> done;
    // The handle is kept for the whole test, because dropping it would cancel the fetch.
    auto request = http.fetchAsync(
        server.url("/page"), {}, [&](HttpState s) { states.push_back(s); },
        [&](const HttpResult& r) { done.push_back(r); });
    // State callbacks go through the loop, so none can have run by the time fetchAsync returns.
    EXPECT_TRUE(states.empty()) << "nothing is delivered before fetchAsync has returned";
    ASSERT_TRUE(waitUntil([&] { return !done.empty(); }));
    // Another fetch keeps the loop busy long enough for a stray second delivery to show.
    http.fetch(server.url("/page"));
    // There is still one result after the second fetch has run the loop.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].ok);
    EXPECT_EQ(done[0].body, "<html>hello</html>");
    EXPECT_EQ(states.front(), HttpState::Resolving);
    EXPECT_EQ(states.back(), HttpState::Completed);
}

TEST_F(Http, DestroyingTheHandleCancelsSilently) {
    int delivered = 0;
    auto request = http.fetchAsync(
        server.url("/hang"), {}, [&](HttpState) {}, [&](const HttpResult&) { ++delivered; });
    // The test waits until the server holds the request, so the cancel lands while the fetch is in
    // progress.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    // Resetting the handle must close the connection and keep the result callback from ever
    // running.
    request.reset();
    ASSERT_TRUE(waitUntil([&] { return server.dropped == 1; })) << "the connection is closed at once";
    // This fetch runs the loop, so a late delivery would show up in delivered.
    http.fetch(server.url("/page"));
    EXPECT_EQ(delivered, 0);
}

TEST_F(Http, AStateHandlerMayCancelItsOwnFetch) {
    int delivered = 0;
    std::vector<HttpState> states;
    std::unique_ptr<platform::HttpRequest> request;
    request = http.fetchAsync(
        server.url("/page"), {},
        [&](HttpState s) {
            states.push_back(s);
            // The handler destroys its own fetch's handle; the fetch must stop there without
            // touching the freed request.
            if (s == HttpState::Receiving) request.reset();
        },
        [&](const HttpResult&) { ++delivered; });
    ASSERT_TRUE(waitUntil([&] { return !request; }));
    http.fetch(server.url("/page"));
    EXPECT_EQ(delivered, 0);
    // Receiving is the last state, so nothing is reported after the cancel.
    EXPECT_EQ(states.back(), HttpState::Receiving);
}

// The program's own device: Qt Network comes from the module beside the executable.
const QString ProgramFolder = QStringLiteral(VELMORINE_PROGRAM_DIR "/");

TEST_F(Http, TheProgramsDeviceFetchesThroughItsModule) {
    // The program folder is given with its trailing slash.
    platform::LazyHttp lazy(ProgramFolder, timers);
    std::vector<HttpState> states;
    const HttpResult r = lazy.fetch(server.url("/page"), {}, [&](HttpState s) { states.push_back(s); });
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "<html>hello</html>");
    // Through the module, the stages are the same nine, in the same order, as QtHttp reports.
    EXPECT_EQ(states, (std::vector<HttpState>{HttpState::Resolving, HttpState::Resolved, HttpState::Connecting,
                                              HttpState::Connected, HttpState::Requesting, HttpState::RequestSent,
                                              HttpState::Receiving, HttpState::Received, HttpState::Completed}));

    std::vector<HttpResult> done;
    auto request = lazy.fetchAsync(server.url("/missing"), {}, {}, [&](const HttpResult& a) { done.push_back(a); });
    ASSERT_TRUE(waitUntil([&] { return !done.empty(); }));
    lazy.fetch(server.url("/page"));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].status, 404);
    // Three requests: the blocking fetch, the asynchronous 404, and the fetch that ran the loop
    // after it.
    EXPECT_EQ(server.requests.size(), 3u);
}

TEST(HttpModule, ShowsNothingButItsFactory) {
    const QByteArray path = QFile::encodeName(ProgramFolder + platform::LazyHttp::moduleFileName());
    // RTLD_NOW resolves every symbol at load, and RTLD_LOCAL keeps the module's symbols out of the
    // global lookup.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // The factory name must resolve, while the mangled names below must not.
    EXPECT_NE(dlsym(module, platform::kHttpFactoryName), nullptr);
    // Its own copies of the device and of the timer service it holds while a fetch waits.
    for (const char* hidden : {"_ZN8platform6QtHttpC1ERNS_12TimerServiceE", "_ZN8platform12TimerService7releaseEv"}) {
        SCOPED_TRACE(hidden);
        EXPECT_EQ(dlsym(module, hidden), nullptr);
    }
    dlclose(module);
}

// The device of a program whose module is missing, damaged or not ours.
class HttpWithoutModule : public Http {
protected:
    // Copies the module at `from` into the folder under the web module's name.
    void place(const QString& from) {
        // The old file is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(module());
        ASSERT_TRUE(QFile::copy(from, module()));
    }
    // This is the file LazyHttp looks for in the temporary folder.
    QString module() const { return folder.filePath(platform::LazyHttp::moduleFileName()); }

    // A fetch and an asynchronous fetch both fail with `error` and its states, touching nothing.
    void expectRefused(platform::LazyHttp& lazy, const QString& error) {
        std::vector<HttpState> states;
        const HttpResult r = lazy.fetch(server.url("/page"), {}, [&](HttpState s) { states.push_back(s); });
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_TRUE(r.error.contains(error)) << r.error.toStdString();
        // Failed means Resolving then Error, with nothing in between.
        EXPECT_EQ(states, Failed);

        states.clear();
        std::vector<HttpResult> done;
        auto request = lazy.fetchAsync(
            server.url("/page"), {}, [&](HttpState s) { states.push_back(s); },
            [&](const HttpResult& a) { done.push_back(a); });
        EXPECT_TRUE(states.empty()) << "nothing is delivered before fetchAsync has returned";
        ASSERT_TRUE(waitUntil([&] { return !done.empty(); }));
        // This fetch runs the loop, so a second delivery would show.
        lazy.fetch(server.url("/page"));
        ASSERT_EQ(done.size(), 1u);
        EXPECT_FALSE(done[0].ok);
        // The asynchronous failure carries the same text as the blocking one.
        EXPECT_EQ(done[0].error, r.error);
        EXPECT_EQ(states, Failed);
        // Neither fetch reached the server.
        EXPECT_TRUE(server.requests.empty());
    }

    const std::vector<HttpState> Failed{HttpState::Resolving, HttpState::Error};
    // QTemporaryDir deletes the folder and what the tests put in it when the fixture is destroyed;
    // folder is built from it, so temp comes first.
    QTemporaryDir temp;
    QDir folder{temp.path()};
};

TEST_F(HttpWithoutModule, EveryFetchFailsWithTheReason) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* error;
    } table[] = {
        {"missing", [] {}, "cannot open the web module: "},
        {"not a library",
         [&] {
             // A shell script is a file in the right place that is not a library.
             QFile f(module());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("#!/bin/sh\n");
         },
         "cannot open the web module: "},
        {"another module", [&] { place(QStringLiteral(NOT_HTTP_MODULE)); }, "is not this program's web module"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        QFile::remove(module());
        c.prepare();
        // Each row gets a fresh LazyHttp, so no row sees an earlier row's outcome.
        platform::LazyHttp lazy(folder.path() + u'/', timers);
        expectRefused(lazy, QString::fromUtf8(c.error));
    }
}

TEST_F(HttpWithoutModule, TriesTheModuleOnce) {
    platform::LazyHttp lazy(folder.path(), timers);
    // This first fetch fails with no module in place.
    ASSERT_FALSE(lazy.fetch(server.url("/page")).ok);
    // Even the real module placed afterwards is not used: this instance keeps its first failure.
    place(ProgramFolder + platform::LazyHttp::moduleFileName());
    expectRefused(lazy, QStringLiteral("cannot open the web module: "));
}

TEST_F(HttpWithoutModule, NeverTakesTheModuleFromTheWorkingFolder) {
    place(ProgramFolder + platform::LazyHttp::moduleFileName());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Empty, "." and "./" all point at the working folder, which holds a real module. Each must
    // still be refused as an unknown folder.
    for (const QString& relative : {QString(), QStringLiteral("."), QStringLiteral("./")}) {
        SCOPED_TRACE(relative.toStdString());
        platform::LazyHttp lazy(relative, timers);
        expectRefused(lazy, QStringLiteral("the web module's folder is not known"));
    }
    // Putting the working folder back keeps later tests resolving paths from it.
    QDir::setCurrent(previous);
}

TEST_F(HttpWithoutModule, AFailedFetchCanBeCancelled) {
    platform::LazyHttp lazy(folder.path(), timers);
    int delivered = 0;
    auto dropped = lazy.fetchAsync(
        server.url("/page"), {}, [&](HttpState) { ++delivered; }, [&](const HttpResult&) { ++delivered; });
    // Dropping the handle at once must keep the queued failure from being delivered.
    dropped.reset();
    std::vector<HttpState> states;
    std::unique_ptr<platform::HttpRequest> request;
    request = lazy.fetchAsync(
        server.url("/page"), {},
        [&](HttpState s) {
            states.push_back(s);
            // Cancelling from the first state callback leaves Resolving as the only state and
            // delivers no result.
            request.reset();
        },
        [&](const HttpResult&) { ++delivered; });
    ASSERT_TRUE(waitUntil([&] { return !request; }));
    lazy.fetch(server.url("/page"));
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(states, std::vector<HttpState>{HttpState::Resolving});
}

} // namespace
