/*
 * Runs the program's one page fetch. fetchPage replaces any request still in flight.
 * Inet1_StateChanged says each state's report and, once the page has arrived, enables Talk2's
 * follow-up steps. tmrAcsessUp_Timer then makes the access-counter request and ends the home-page
 * mode.
 */
#include "launcher/WebFetch.h"

#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "launcher/LauncherTexts.h"
#include "platform/App.h"
#include "stage/Say.h"

namespace launcher {

WebFetch& webFetch(platform::App& app) { return app.state<WebFetch>(); }

void fetchPage(platform::App& app, const QUrl& url) {
    WebFetch& w = webFetch(app);
    // The old request is dropped before the new one is created, so only one fetch is ever held in
    // Inet1.
    w.Inet1.reset();
    w.Inet1 = app.http().fetchAsync(
        url, w.options, [&app](platform::HttpState s) { Inet1_StateChanged(app, static_cast<int>(s)); },
        [&app](const platform::HttpResult& r) {
            // A page that failed is not handed on.
            const PageReader& reader = webFetch(app).reader;
            if (r.ok && reader.takePage) reader.takePage(app, r.body, r.contentType);
        });
}

void Inet1_StateChanged(platform::App& app, int state) {
    const int mode = webFetch(app).AccessCountMode;
    // Only modes 0 and 1 have wording. Any other mode, or a state with no line, takes the nothing
    // path, which is still logged as hers.
    const QString line = mode == 0 || mode == 1 ? lines::fetchStateLine(state, mode == 1) : QString();
    if (line.isEmpty())
        stage::say(app, stage::Spoken::nothing(), stage::Logged::her());
    else
        stage::say(app, {.line = line, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::her());
    // Only the Received state goes on: it enables Zisyoka and, for the home page (mode 1), the
    // counter timer.
    if (state != static_cast<int>(platform::HttpState::Received)) return;
    forms::Talk2Form& t2 = app.form<forms::Talk2Form>();
    t2.Zisyoka.setEnabled(true);
    if (mode == 1) t2.tmrAcsessUp.setEnabled(true);
}

} // namespace launcher

namespace launcher {

void tmrAcsessUp_Timer(platform::App& app) {
    // A request that cannot be made ends the step and nothing else: the mode stays.
    const PageReader& reader = webFetch(app).reader;
    // The timer is switched off on both paths, so it fires once per arrival. The mode goes back to
    // 0 only when the request was made.
    if (!reader.askAccessCounter || !reader.askAccessCounter(app)) {
        app.form<forms::Talk2Form>().tmrAcsessUp.setEnabled(false);
        return;
    }
    webFetch(app).AccessCountMode = 0;
    app.form<forms::Talk2Form>().tmrAcsessUp.setEnabled(false);
}

} // namespace launcher
