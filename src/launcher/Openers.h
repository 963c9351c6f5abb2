#pragma once

#include <QString>

#include <optional>

namespace platform {
class App;
}
namespace forms {
class VelmorineForm;
}

namespace launcher {

// What the program opens besides the launcher's folders and files: web pages, mails, and our
// own home page, mail and manual from her menu.

// The address as the shell gets it, when it is an absolute http or https address; none for
// anything else (another scheme, a bare path or name, a control character), which is neither
// opened nor fetched.
std::optional<QString> webAddress(const QString& url);
// Whether an address the user typed is taken for a web page: it begins with "http://" or
// "https://", in any letter case (the launcher's entries, the web collection). What follows is
// judged when it is opened.
bool startsAsWebAddress(const QString& address);
// "mailto:" and the address, built as a URL, so that nothing in it can add a header or a second
// target; none when it is empty or holds a control character.
std::optional<QString> mailLink(const QString& address);

// Opens the page in the browser, then fetches it beside her (our home page under its own mode).
// The user's line stays whatever was left for it.
void OpenWebPage(platform::App& app, const QString& url);
// Opens a new mail to the address (given without "mailto:"); the user's line is `userLine`, the
// entry's title, else the address.
void OpenMailTo(platform::App& app, const QString& address, const QString& userLine = {});

// Her right-click menu: our home page, a mail to the maker, the manual; her request menu: the
// launcher bar.
void mKyuuzitu_Click(platform::App& app);
void mSakusyaniMail_Click(platform::App& app);
void mSoftSetumei_Click(platform::App& app);
void mRantya_Click(platform::App& app);

// Attaches the four items above to the main window's menus.
void wireShellMenus(forms::VelmorineForm& v);

} // namespace launcher
