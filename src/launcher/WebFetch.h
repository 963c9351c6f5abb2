#pragma once

#include "platform/Http.h"

#include <QUrl>

#include <memory>

namespace platform {
class App;
}

namespace launcher {

// What becomes of a fetched page, installed by the program: the chat-bot takes it into the
// learning notebook's text and asks our home page's access counter. The fetch knows nothing of
// either; without them a page is dropped and the counter's request counts as not made.
struct PageReader {
    // The whole page as it came, with its answer's Content-Type.
    void (*takePage)(platform::App&, const QByteArray& body, const QString& contentType) = nullptr;
    // False when the request could not be made.
    bool (*askAccessCounter)(platform::App&) = nullptr;
};

// The bar's web fetch (its Internet control, Inet1), which every page fetch of the program uses.
// A fetch runs beside her: it returns at once and its states arrive as events, each reported by
// Inet1_StateChanged; the page, once whole, goes to the reader the program installs (takePage).
struct WebFetch {
    // 1 while our own home page is fetched: its reports then speak of it by name, and its
    // arrival also starts the one request to its access counter. 0 for any other page.
    int AccessCountMode = 0;
    std::unique_ptr<platform::HttpRequest> Inet1; // the fetch in flight; a new one drops it
    // How long a page may take and how big it may be: 30 s and 4 MiB, the web device's own
    // defaults; a page past either is a failed fetch, never a cut-off page.
    platform::HttpOptions options;
    PageReader reader;
};

WebFetch& webFetch(platform::App& app);

// Starts fetching `url` under the AccessCountMode set now.
void fetchPage(platform::App& app, const QUrl& url);

// Says the state's report, in the words of the page being fetched, and logs it; the whole page
// arrived (state 8) starts the word collection, and for our home page the access counter.
void Inet1_StateChanged(platform::App& app, int state);

} // namespace launcher

namespace launcher {

// The step after our home page arrived, on Talk2's timer: the one request to its access
// counter, which ends the home page's mode. (The other step, the word collection on
// Talk2.Zisyoka, is the chat-bot's.)
void tmrAcsessUp_Timer(platform::App& app);

} // namespace launcher
