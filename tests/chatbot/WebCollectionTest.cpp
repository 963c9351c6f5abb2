#include "EventLoop.h"
#include "Mascot.h"
#include "PageServer.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/HttpForm.h"
#include "chatbot/WebCollection.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "launcher/WebFetch.h"
#include "platform/Http.h"

#include <QStringEncoder>

#include <string_view>

namespace {

using chatbot::HttpForm;

QString q(const char16_t* t) { return QString::fromUtf16(t); }

const QString Analysing = q(u"ＷＷＷサーバーからダウンロードしたドキュメントを解析します・・・・");
const QString Recording = q(u"さきほど収集したデータを忘れずに辞書ファイルに記入しておきますね・・・");
const QString Home = QStringLiteral("https://www.example.org/mirune/");

class WebCollection : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        // The start's last step, the collection window of a first start, comes a moment later.
        advance(1);
        mood() = 500;
        calm();
        T().KigenCount.setEnabled(false);
    }
    void quiet() {
        calm();
        V().Message->clear();
    }
    HttpForm& window() { return app().form<HttpForm>(); }
};

// A page arrived: 5 s later the stages start, 1 s, 3 s and 5 s apart, each waiting for an empty
// balloon; the count told is of the page as fetched, the words kept those of the notebook read
// back (its line breaks gone). A second collection starts its stages 5 s apart from the first.
TEST_F(WebCollection, ThreeStagesOnTheVirtualClock) {
    chatbot::chatBotState(app()).GakusyuText = q(u"天気\r\n予報と今日");
    T2().Wadai2.setEnabled(true);
    launcher::Inet1_StateChanged(app(), 8);
    quiet();
    advance(5000);
    EXPECT_FALSE(T2().Wadai2.enabled());
    EXPECT_TRUE(T2().Zisyokasuru.enabled());
    advance(1000);
    EXPECT_EQ(V().Message->text(), Analysing);
    EXPECT_EQ(V().KaiwaCount, 5);
    EXPECT_FALSE(T2().Zisyoka.enabled());
    advance(3000); // her line still shows: the stage waits
    EXPECT_EQ(V().Message->text(), Analysing);
    quiet();
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"インターネットから3の会話データを自動収集しました・・・"));
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("DicTemp.vlm"))), q(u"天気予報\r\n今日\r\n"));
    quiet();
    advance(5000);
    EXPECT_EQ(V().Message->text(), Recording);
    EXPECT_EQ(V().Popupnosyurui, 0);
    EXPECT_FALSE(T2().Zisyokasuru.enabled());
    EXPECT_FALSE(T2().Wadai2.enabled());
    EXPECT_EQ(chatbot::chatBotState(app()).StudyWordsLast, 1);
    EXPECT_EQ(lastSaid(3).first(), Analysing);

    quiet();
    T2().Zisyoka.setEnabled(true);
    advance(5000 + 1000);
    EXPECT_TRUE(V().Message->text().isEmpty());
    advance(4000);
    EXPECT_EQ(V().Message->text(), Analysing);
}

// While she reads, a stage's first tick closes her book and says nothing.
TEST_F(WebCollection, AStageClosesHerBookFirst) {
    V().Khonwoyomu.setEnabled(true);
    chatbot::Zisyokasuru_Timer(app());
    EXPECT_TRUE(V().Honwotoziru.enabled());
    EXPECT_TRUE(V().Message->text().isEmpty());
}

// The window lists our four addresses, home page first; an address that is not a web address
// gets the hint and the home page back, a web one in any letter case is opened and fetched and
// the window goes.
TEST_F(WebCollection, WindowChecksTheAddressAndOpensIt) {
    chatbot::showHttpWindow(app());
    ASSERT_TRUE(window().widget()->isVisible());
    ASSERT_EQ(window().Combo1->count(), 4);
    EXPECT_EQ(window().Combo1->itemText(0), Home);
    EXPECT_EQ(window().Combo1->currentText(), Home);
    EXPECT_EQ(window().Label3->text(), q(u"現在予習中の会話データ数　0"));
    for (const QString& bad : {QStringLiteral("ftp://example.com/"), QStringLiteral("www.example.com")}) {
        quiet();
        window().Combo1->setCurrentText(bad);
        window().Command1->click();
        EXPECT_EQ(V().Message->text(), q(u"＜http://を先頭に記入してください・・＞"));
        EXPECT_EQ(window().Combo1->currentText(), Home);
    }
    quiet();
    window().Combo1->setCurrentText(QStringLiteral("HTTPS://news.example.com/"));
    window().Command1->click();
    EXPECT_FALSE(app().loaded<HttpForm>());
    http->deliver();
    EXPECT_EQ(http->requested, QStringList{QStringLiteral("https://news.example.com/")});
}

// Both windows that tell how many words she studies give their number: none is 0, not the
// list's last index.
TEST_F(WebCollection, TheWindowsCountTheStudyWords) {
    const struct {
        QByteArray file;
        const char16_t* web;
        const char16_t* teaching;
    } cases[] = {
        {"", u"現在予習中の会話データ数　0", u"予習中データ　0"},
        {"\xe7\x8c\xab\r\n\xe7\x8a\xac\r\n\xe6\x9c\x88\r\n", u"現在予習中の会話データ数　3", u"予習中データ　3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.size());
        core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), QString::fromUtf8(c.file));
        chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
        app().unload<HttpForm>();
        app().unload<chatbot::GakusyuuForm>();
        chatbot::showHttpWindow(app());
        EXPECT_EQ(window().Label3->text(), q(c.web));
        EXPECT_EQ(app().form<chatbot::GakusyuuForm>().Label6->text(), q(c.teaching));
    }
}

// Our home page fetched: 20 s after its arrival one request goes to its counter and she says
// she is pleased; the mode ends and so does the timer.
TEST_F(WebCollection, TheHomePageAsksItsCounterOnce) {
    launcher::webFetch(app()).AccessCountMode = 1;
    launcher::Inet1_StateChanged(app(), 8);
    T2().Zisyoka.setEnabled(false);
    quiet();
    advance(20000);
    http->deliver();
    EXPECT_EQ(http->requested, QStringList{QStringLiteral("https://www.example.org/mirune/cgi-bin/count.cgi?keta=6+")});
    EXPECT_EQ(V().Message->text(), q(u"＜みるねちゃんはご機嫌です・・・（＾＾＞"));
    EXPECT_EQ(launcher::webFetch(app()).AccessCountMode, 0);
    EXPECT_FALSE(T2().tmrAcsessUp.enabled());
}

// As a user lives it: a page picked in the window is fetched, her three lines come stage by
// stage into the balloon and the chat list, and the study list grows by the page's words.
TEST_F(WebCollection, APagePickedInTheWindowEndsInHerStudyWords) {
    http->pages.insert(QStringLiteral("https://news.example.com/"),
                       QStringLiteral("<html><body>今日の天気予報とスポーツニュース</body></html>").toUtf8());
    chatbot::showHttpWindow(app());
    window().Combo1->setCurrentText(QStringLiteral("https://news.example.com/"));
    window().Command1->click();
    http->deliver();
    QStringList said;
    for (int k = 0; k < 20 && said.size() < 3; ++k) {
        quiet();
        advance(1000);
        if (!V().Message->text().isEmpty()) said << V().Message->text();
    }
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said[0], Analysing);
    EXPECT_EQ(said[1], q(u"インターネットから3の会話データを自動収集しました・・・"));
    EXPECT_EQ(said[2], Recording);
    EXPECT_EQ(lastSaid(3), said);
    EXPECT_EQ(chatbot::chatBotState(app()).studyWords,
              (QStringList{q(u"今日"), q(u"天気予報"), q(u"スポーツニュース")}));
}

// `count` words of kanji (語 and the number in kanji digits) among kana and markup, as long as a
// big page and read a piece at a time.
QString pageOfWords(int count, const QString& lead) {
    const QString digits = q(u"零一二三四五六七八九");
    QString page;
    for (int i = 0; i < count; ++i) {
        QString word = lead;
        for (const QChar d : QString::number(i))
            word += digits[d.digitValue()];
        page += word + QStringLiteral("の<br>\n");
    }
    return page;
}

// A page of many pieces is read beside her: the stage that keeps its words takes the page the
// notebook holds by then, and when a new one came meanwhile it waits for that one's words.
TEST_F(WebCollection, ABigPageIsReadBesideHerAndTheLatestPageCounts) {
    auto& s = chatbot::chatBotState(app());
    s.GakusyuText = pageOfWords(20000, q(u"語"));
    launcher::Inet1_StateChanged(app(), 8);
    quiet();
    advance(5000 + 1000);
    EXPECT_EQ(V().Message->text(), Analysing);
    s.GakusyuText = pageOfWords(15000, q(u"話"));
    quiet();
    advance(3000);
    EXPECT_TRUE(V().Message->text().isEmpty()) << "the new page's words are still being read";
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"インターネットから15000の会話データを自動収集しました・・・"));
    const QStringList kept = core::splitLinesCopy(*core::readTextFile(file(QStringLiteral("DicTemp.vlm"))));
    ASSERT_EQ(kept.size(), 15000);
    EXPECT_EQ(kept.first(), q(u"話零"));
    EXPECT_EQ(kept.last(), q(u"話一四九九九"));
}

// A collection that shortens a long study list: the notebook is left as read back, without its
// line breaks, and the list keeps the seed phrases, the newest 101 words and the page's words.
TEST_F(WebCollection, ACollectionThatShortensTheListKeepsThePage) {
    QString words;
    for (int i = 0; i < 1002; ++i)
        words += QStringLiteral("単語%1\r\n").arg(i);
    ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), words));
    chatbot::LoadStudyWords(app(), QStringLiteral("DicTemp.vlm"));
    chatbot::chatBotState(app()).GakusyuText = q(u"天気\r\n予報と今日");
    launcher::Inet1_StateChanged(app(), 8);
    quiet();
    advance(5000 + 1000);
    quiet();
    advance(3000);
    EXPECT_EQ(V().Message->text(), q(u"インターネットから3の会話データを自動収集しました・・・"));
    EXPECT_EQ(core::readTextFile(file(QStringLiteral("temporary.vlm"))), q(u"天気予報と今日\r\n"));
    const QStringList kept = core::splitLinesCopy(*core::readTextFile(file(QStringLiteral("DicTemp.vlm"))));
    ASSERT_EQ(kept.size(), 5 + 101 + 2);
    EXPECT_EQ(kept.first(), q(u"インターネットで会話データを収集する"));
    EXPECT_EQ(kept[5], QStringLiteral("単語901"));
    EXPECT_EQ(kept[105], QStringLiteral("単語1001"));
    EXPECT_EQ(kept.mid(106), (QStringList{q(u"天気予報"), q(u"今日")}));
}

} // namespace

namespace {

// The real web device of the program folder fetching from a server on 127.0.0.1: what each
// page gives her to study, whatever its charset and wherever that is declared, and what a page
// that is too slow or too big leaves behind.
class WebCollectionOverHttp : public WebCollection {
protected:
    WebCollectionOverHttp() { realHttp = true; }

    const QString Completed = q(u"要求処理が完了し、すべてのデータが受信されました");
    const QString Failed = q(u"コンピュータとの通信中にエラーが発生しました");

    // Fetches the page at `path` as the program does; the line her report of its end left.
    QString fetch(const char* path) {
        V().Message->clear();
        launcher::fetchPage(app(), server.url(path));
        const bool ended = waitUntil([&] {
            const QString line = V().Message->text();
            return line == Completed || line == Failed;
        });
        return ended ? V().Message->text() : QString();
    }

    PageServer server;
};

QByteArray inCharset(const char* charset, const QString& text) { return QStringEncoder(charset)(text); }

QString pageWith(const QString& head) {
    return QStringLiteral("<html><head>") + head +
           QStringLiteral("<title>ニュース</title></head><body><p>今日の天気予報とスポーツ\r\n中継</p></body></html>");
}

TEST_F(WebCollectionOverHttp, EachCharsetGivesThePagesWords) {
    const QString plain = pageWith({});
    const auto meta = [](const char* charset) {
        return pageWith(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">")
                            .arg(QLatin1StringView(charset)));
    };
    const struct {
        const char* path;
        QByteArray body;
        QByteArray contentType;
    } pages[] = {
        {"/utf8-header", plain.toUtf8(), "text/html; charset=utf-8"},
        {"/utf8-meta", meta("UTF-8").toUtf8(), "text/html"},
        {"/utf8-none", plain.toUtf8(), "text/html"},
        {"/euc-header", inCharset("EUC-JP", plain), "text/html; charset=EUC-JP"},
        {"/euc-meta", inCharset("EUC-JP", meta("euc-jp")), "text/html"},
        {"/euc-none", inCharset("EUC-JP", plain), ""},
        {"/sjis-header", inCharset("Shift_JIS", plain), "text/html; charset=Shift_JIS"},
        {"/sjis-meta", inCharset("Shift_JIS", meta("Shift_JIS")), "text/html"},
        {"/sjis-none", inCharset("Shift_JIS", plain), "text/html"},
    };
    // The notebook joins the line that splits スポーツ and 中継; the number told is of the page
    // as it came.
    const QStringList words{q(u"ニュース"), q(u"今日"), q(u"天気予報"), q(u"スポーツ中継")};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        server.pages[page.path] = httpAnswer("200 OK", page.body, {}, page.contentType);
        ASSERT_EQ(fetch(page.path), Completed);
        QStringList said;
        for (int k = 0; k < 40 && said.size() < 3; ++k) {
            quiet();
            advance(1000);
            if (!V().Message->text().isEmpty()) said << V().Message->text();
        }
        ASSERT_EQ(said.size(), 3);
        EXPECT_EQ(said[1], q(u"インターネットから5の会話データを自動収集しました・・・"));
        EXPECT_EQ(chatbot::chatBotState(app()).ExtractedWords, words);
    }
}

// A page that stops coming ends at the fetch's time-out, one bigger than the fetch takes at its
// size limit: both are failures that leave the notebook as it was and start no collection. A
// page right at the limit is read whole.
TEST_F(WebCollectionOverHttp, ASlowOrOversizedPageFailsAndLeavesTheNotebook) {
    const QByteArray words = q(u"<p>最後の段落</p>").toUtf8();
    const qint64 cap = platform::HttpOptions().maxBytes;
    const QByteArray atCap = QByteArray(cap - words.size(), ' ') + words;
    server.stalled["/slow"] = "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" + q(u"天気予報").toUtf8();
    server.pages["/over"] = httpAnswer("200 OK", atCap + ' ');
    server.pages["/at"] = httpAnswer("200 OK", atCap);
    auto& notebook = chatbot::chatBotState(app()).GakusyuText;
    for (const char* path : {"/slow", "/over"}) {
        SCOPED_TRACE(path);
        // The fetch's own 30 s are not waited for: the slow page gets a short time-out.
        launcher::webFetch(app()).options.timeoutMs = path == std::string_view("/slow") ? 300 : 30000;
        notebook = q(u"前のページ");
        EXPECT_EQ(fetch(path), Failed);
        EXPECT_EQ(notebook, q(u"前のページ"));
        EXPECT_FALSE(T2().Zisyoka.enabled());
    }
    EXPECT_EQ(fetch("/at"), Completed);
    EXPECT_EQ(chatbot::ExtractWords(notebook), (QStringList{q(u"最後"), q(u"段落")}));
}

} // namespace

namespace {

struct StartDay {
    QDate date;
    qint16 starts; // KidouCount saved by the runs before
    bool shown;
};
void PrintTo(const StartDay& d, std::ostream* os) { *os << d.date.toString(Qt::ISODate).toStdString(); }

class WebCollectionAtStart : public TestApp, public testing::WithParamInterface<StartDay> {};

// The collection window comes up by itself on a Sunday or a Wednesday start and at the very
// first start, not on other days.
TEST_P(WebCollectionAtStart, OpensOnSundaysWednesdaysAndTheFirstStart) {
    core::UserData d;
    d.KidouCount = GetParam().starts;
    ASSERT_TRUE(core::writeUserData(folder(), d));
    // The clock is set before the main window's start-up reads the weekday.
    clock->setNow(QDateTime(GetParam().date, QTime(10, 0)));
    app().form<forms::VelmorineForm>();
    // It comes up a moment after her own window, not before it.
    EXPECT_FALSE(app().loaded<HttpForm>() && app().form<HttpForm>().widget()->isVisible());
    timers->advance(1);
    EXPECT_EQ(app().loaded<HttpForm>() && app().form<HttpForm>().widget()->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Days, WebCollectionAtStart,
                         testing::Values(StartDay{QDate(2026, 12, 13), 3, true}, StartDay{QDate(2026, 12, 16), 3, true},
                                         StartDay{QDate(2026, 12, 12), 3, false},
                                         StartDay{QDate(2026, 12, 14), 3, false},
                                         StartDay{QDate(2026, 12, 14), 0, true}));

} // namespace
