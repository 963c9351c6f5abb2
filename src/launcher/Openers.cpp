/*
 * Opens web pages, mail links and the program's own home page, maker mail and manual through the
 * shell, and has her answer. Each address is first checked into an optional. A check or shell
 * failure is said at once with a shadowed balloon. A success is answered inside stage::perform,
 * where a refusal leaves only a log line. Counters 8 and 9 are set before any opening.
 * wireShellMenus attaches the four menu handlers to the main window.
 */
#include "launcher/Openers.h"

#include "core/Settings.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherTexts.h"
#include "launcher/ShellOpening.h"
#include "launcher/WebFetch.h"
#include "platform/App.h"
#include "stage/Perform.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"

#include <QUrl>

namespace launcher {
namespace {

// One control character anywhere rejects the whole string: any code below 0x20, DEL, or any
// character in the Unicode control category.
bool holdsControl(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) return true;
    return false;
}

// Said when an address fails its check, before anything is opened.
const QString CannotOpenLine = QStringLiteral("＜ファイルを開けません＞");

// Opens the target with the program folder passed as the call's folder.
platform::ShellCall inProgramFolder(platform::App& app, const QString& target) {
    return {platform::ShellVerb::Open, target, {}, app.programFolder()};
}

const stage::ReplyRow& drawn(platform::App& app, lines::SixLines six) { return stage::drawRow(app, six, 6); }

// Her answer to an opening that worked: the line with its voice while she talks.
stage::Spoken answer(platform::App& app, lines::SixLines six, stage::Face face = stage::Face::Syaberi1) {
    // The face defaults to Syaberi1; mRantya passes its own.
    stage::Spoken spoken = stage::spokenRow(app, drawn(app, six), stage::Balloon::Message);
    spoken.face = face;
    spoken.kind = stage::kind::mOhanasi;
    return spoken;
}

// Our home page, the maker's mail and the manual: a failure is told at once, even while she
// animates, without voice; after a success she speaks only when free, and a busy girl logs
// nothing. The home page is fetched beside her while the browser opens.
void openOurs(platform::App& app, const char16_t* item, const QString& target, lines::SixLines six) {
    stage::setCounters(app, {8, 9});
    // An empty string means the shell opened the target; anything else is the failure line to say.
    const QString failure = openThroughShell(app, inProgramFolder(app, target), ResultForm::Bracketed);
    const QString caption = stage::itemCaption(app, item);
    if (!failure.isEmpty()) {
        stage::say(app, {.line = failure, .balloon = stage::Balloon::MessageAndShadow},
                   stage::Logged::exchange(caption));
        return;
    }
    stage::perform(app, {.counters = {8, 9}},
                   [&](stage::TurnHold&) { stage::say(app, answer(app, six), stage::Logged::exchange(caption)); });
}

} // namespace

std::optional<QString> webAddress(const QString& url) {
    if (url.isEmpty() || holdsControl(url)) return std::nullopt;
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != u"http" && scheme != u"https") || u.host().isEmpty()) return std::nullopt;
    // The address is returned fully encoded, and that form is what the shell and the fetch
    // receive.
    return u.toString(QUrl::FullyEncoded);
}

bool startsAsWebAddress(const QString& address) {
    return address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

std::optional<QString> mailLink(const QString& address) {
    if (address.trimmed().isEmpty() || holdsControl(address)) return std::nullopt;
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    // The trimmed address is set as the path in decoded mode, so characters such as '?' or '&' are
    // percent-encoded instead of starting a query. For example, " a@b " gives "mailto:a@b".
    u.setPath(address.trimmed(), QUrl::DecodedMode);
    if (!u.isValid()) return std::nullopt;
    return u.toString(QUrl::FullyEncoded);
}

void OpenWebPage(platform::App& app, const QString& url) {
    stage::setCounters(app, {8, 9});
    const std::optional<QString> address = webAddress(url);
    if (!address) {
        stage::say(app, {.line = CannotOpenLine, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::exchangeAsLeft());
        return;
    }
    // Mode 1 applies only when the raw url equals the home page address exactly, before encoding;
    // every other page uses 0.
    webFetch(app).AccessCountMode = url == QString::fromUtf16(HomePageAddress) ? 1 : 0;
    const QString failure = openThroughShell(app, inProgramFolder(app, *address), ResultForm::Bracketed);
    if (!failure.isEmpty()) {
        stage::say(app, {.line = failure, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::exchangeAsLeft());
    } else {
        const stage::Outcome o = stage::perform(app, {}, [&](stage::TurnHold&) {
            stage::Spoken s = answer(app, lines::webPageLines());
            s.balloon = stage::Balloon::MessageAndShadow;
            stage::say(app, s, stage::Logged::her());
        });
        // When she is busy she says nothing and a log line takes her place.
        if (o == stage::Outcome::Refused) stage::AddLogLine(app, lines::WebPageBusyLog);
    }
    // Fetched whether the browser opened or not.
    fetchPage(app, QUrl(*address));
}

void OpenMailTo(platform::App& app, const QString& address, const QString& userLine) {
    stage::setCounters(app, {8, 9});
    const QString user = userLine.isEmpty() ? address : userLine;
    const std::optional<QString> link = mailLink(address);
    // An address that fails the check takes the same failure path as a shell failure, with
    // CannotOpenLine as the line.
    const QString failure =
        link ? openThroughShell(app, inProgramFolder(app, *link), ResultForm::Bracketed) : CannotOpenLine;
    if (!failure.isEmpty()) {
        stage::say(app, {.line = failure, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::exchange(user));
        return;
    }
    const stage::Outcome o = stage::perform(app, {}, [&](stage::TurnHold&) {
        stage::say(app, answer(app, lines::mailLines()), stage::Logged::exchange(user));
    });
    if (o == stage::Outcome::Refused) stage::AddLogLine(app, lines::MailBusyLog);
}

void mKyuuzitu_Click(platform::App& app) {
    // The page is fetched beside her, under its own mode, while the browser opens: a slow site
    // never holds her up.
    webFetch(app).AccessCountMode = 1;
    fetchPage(app, QUrl(QString::fromUtf16(HomePageAddress)));
    openOurs(app, u"mKyuuzitu", QString::fromUtf16(HomePageAddress), lines::homePageLines());
}

void mSakusyaniMail_Click(platform::App& app) {
    openOurs(app, u"mSakusyaniMail", QString::fromUtf16(MakerMailLink), lines::makerMailLines());
}

void mSoftSetumei_Click(platform::App& app) {
    openOurs(app, u"mSoftSetumei", QString::fromUtf16(ManualPage), lines::manualLines());
}

void mRantya_Click(platform::App& app) {
    // The 2 points are added before the turn is asked for, so they count even when she refuses.
    core::userData(app).TotalExperience += 2;
    const stage::Outcome o = stage::perform(app, {.counters = {8, 9}}, [&](stage::TurnHold&) {
        auto& v = forms::Velmorine(app);
        v.Bar5.showOnly(v.Bar5.active());
        stage::say(app, answer(app, lines::launcherLines(), stage::Face::Nikottosuru2),
                   stage::Logged::exchange(stage::itemCaption(app, u"mRantya")));
    });
    // The launcher bar is shown only when the turn was granted.
    if (o == stage::Outcome::Granted) app.form<LauncherForm>().Show();
}

void wireShellMenus(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    const struct {
        const char16_t* item;
        void (*click)(platform::App&);
    } items[] = {
        {u"mKyuuzitu", mKyuuzitu_Click},
        {u"mSakusyaniMail", mSakusyaniMail_Click},
        {u"mSoftSetumei", mSoftSetumei_Click},
        {u"mRantya", mRantya_Click},
    };
    // Each lambda copies the function pointer and captures the app, never the loop element,
    // because the items array ends with this function.
    for (const auto& i : items)
        v.menu(QString::fromUtf16(i.item)).onClick = [&app, click = i.click] { click(app); };
}

} // namespace launcher
