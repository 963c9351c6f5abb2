#pragma once

#include <QString>

namespace launcher::lines {

// Every word of the launcher entry registration window `Launchicon`. Data only.

extern const QString LaunchiconCaption; // "ランチャー登録メニュー"
extern const QString FolderOrFileOption;
extern const QString UrlOption;
extern const QString MailOption;
extern const QString AddressPrompt; // the address box's heading, with an example
extern const QString AtStartCaption;
extern const QString MenuPrefix;   // " Menu "
extern const QString NumberPrefix; // " no."

// By the entry's kind (1 folder, 2 file, 3 mail address, 4 URL): the frame's wording, the title
// prompt and the title proposed for an address.
QString kindWording(int kind);
QString titlePrompt(int kind);
QString proposedTitle(int kind);
// The bar's caption after a registration of the kind, and after a double-click.
QString registeredCaption(int kind);
extern const QString RegisteredAtOnce; // "登録しました"

// Her prompts when OK finds the address box wrong.
extern const QString MailAddressMissing;
extern const QString HttpMissing;

// Our own icons, delivered in the program folder.
inline constexpr char16_t FolderIcon[] = u"EXPLORER.ICO";
inline constexpr char16_t MailIcon[] = u"Books02.ICO";
inline constexpr char16_t WebIcon[] = u"Nethood.ICO";

} // namespace launcher::lines
