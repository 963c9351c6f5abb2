#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace chatbot {

// The text of a fetched page. Japanese sites come in UTF-8, Shift_JIS and EUC-JP, and a page
// read in the wrong one yields no words at all, so the charset is taken in this order: the
// HTTP header's (`contentType` is the Content-Type value, empty when unknown), the page's own
// meta tag, UTF-8 when the bytes are valid UTF-8, EUC-JP when they are valid EUC-JP, and last
// the Windows code page CP932.
QString decodePage(const QByteArray& body, QStringView contentType = {});

// The charset a Content-Type value or a page's meta tag names, as one of "UTF-8", "CP932",
// "EUC-JP"; empty when it names none we read.
QString pageCharset(QByteArrayView declaration);

} // namespace chatbot
