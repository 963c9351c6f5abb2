#include "chatbot/PageText.h"
#include "chatbot/StudyWords.h"

#include <gtest/gtest.h>

namespace {

// "天気予報とニュース、ｶﾀｶﾅ" in each of the three encodings Japanese pages come in.
const QByteArray Utf8("\xE5\xA4\xA9\xE6\xB0\x97\xE4\xBA\x88\xE5\xA0\xB1\xE3\x81\xA8\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC"
                      "\xE3\x82\xB9\xE3\x80\x81\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85");
const QByteArray
    Sjis("\x93\x56\x8B\x43\x97\x5C\x95\xF1\x82\xC6\x83\x6A\x83\x85\x81\x5B\x83\x58\x81\x41\xB6\xC0\xB6\xC5");
const QByteArray Euc("\xC5\xB7\xB5\xA4\xCD\xBD\xCA\xF3\xA4\xC8\xA5\xCB\xA5\xE5\xA1\xBC\xA5\xB9\xA1\xA2\x8E\xB6\x8E\xC0"
                     "\x8E\xB6\x8E\xC5");
const QString Text = QStringLiteral("天気予報とニュース、ｶﾀｶﾅ");

QByteArray page(const char* head, const QByteArray& body) {
    return QByteArray("<html><head>") + head + "</head><body>" + body + "</body></html>";
}

// The header's charset first, then the meta tag's, then UTF-8 or EUC-JP when the bytes are
// valid in it, then CP932; every encoding gives the page's real words.
TEST(DecodePage, EachEncodingByHeaderMetaOrItsBytes) {
    const struct {
        const char* name;
        QByteArray body;
        const char16_t* contentType;
    } cases[] = {
        {"utf-8 by header", page("", Utf8), u"text/html; charset=UTF-8"},
        {"utf-8 undeclared", page("", Utf8), u""},
        {"utf-8 with a mark", "\xEF\xBB\xBF" + page("", Utf8), u"text/html"},
        {"shift_jis by header", page("", Sjis), u"text/html; Charset=\"Shift_JIS\""},
        {"shift_jis by meta", page("<META http-equiv=\"Content-Type\" content=\"text/html; charset=x-sjis\">", Sjis),
         u""},
        {"shift_jis undeclared", page("", Sjis), u"text/html"},
        {"euc-jp by header", page("", Euc), u"text/html;charset=euc-jp"},
        {"euc-jp by html5 meta", page("<meta charset='EUC-JP'>", Euc), u""},
        // Not UTF-8, and every byte past ASCII an EUC-JP code, which Shift_JIS kana never are.
        {"euc-jp undeclared", page("", Euc), u"text/html"},
        // The header is the server's word and wins over a stale meta tag.
        {"header over meta", page("<meta charset=\"Shift_JIS\">", Euc), u"text/html; charset=EUC-JP"},
        // A charset we do not read is no declaration at all.
        {"unknown label", page("<meta charset=\"koi8-r\">", Utf8), u"text/html; charset=bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = chatbot::decodePage(c.body, QString::fromUtf16(c.contentType));
        EXPECT_TRUE(text.contains(Text)) << text.toStdString();
        EXPECT_EQ(chatbot::ExtractWords(text), (QStringList{QStringLiteral("天気予報"), QStringLiteral("ニュース")}));
    }
}

// Broken or foreign bytes in an EUC-JP page cost a character each, never the rest of the page.
TEST(DecodePage, EucJpOddBytesStayLocal) {
    const QByteArray body = QByteArray("\xC5\xB7\xB5\xA4") + "\x8F\xB0\xA1" + "\xFF" + "\xCD\xBD\xCA\xF3";
    EXPECT_EQ(chatbot::decodePage(body, u"text/html; charset=euc-jp"), QStringLiteral("天気\uFFFD\uFFFD予報"));
}

} // namespace
