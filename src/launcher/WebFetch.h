#pragma once

#include "platform/Http.h"

#include <QUrl>

#include <memory>

namespace platform {
class App;
}

namespace launcher {

// The bar's web fetch (its Internet control, Inet1), which every page fetch of the program uses.
// A fetch runs beside her: it returns at once and its states arrive as events, each reported by
// Inet1_StateChanged; the page's text, once whole, goes to the learning notebook's text.
struct WebFetch {
    // 1 while our own home page is fetched: its reports then speak of it by name, and its
    // arrival also starts the one request to its access counter. 0 for any other page.
    int AccessCountMode = 0;
    std::unique_ptr<platform::HttpRequest> Inet1; // the fetch in flight; a new one drops it
    // How long a page may take and how big it may be: 30 s and 4 MiB, the web device's own
    // defaults; a page past either is a failed fetch, never a cut-off page.
    platform::HttpOptions options;
};

WebFetch& webFetch(platform::App& app);

// Starts fetching `url` under the AccessCountMode set now.
void fetchPage(platform::App& app, const QUrl& url);

// Says the state's report, in the words of the page being fetched, and logs it; the whole page
// arrived (state 8) starts the word collection, and for our home page the access counter.
void Inet1_StateChanged(platform::App& app, int state);

} // namespace launcher

namespace launcher {

// The two steps after a page arrived, on Talk2's timers: the word collection, handed to the
// chat-bot's stages, and the one request to our home page's access counter, which ends the home
// page's mode.
void Zisyoka_Timer(platform::App& app);
void tmrAcsessUp_Timer(platform::App& app);

} // namespace launcher
