#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/HttpForm.h"
#include "chatbot/WebCollection.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "launcher/WebFetch.h"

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
    EXPECT_EQ(window().Label3->text(), q(u"現在予習中の会話データ数　-1"));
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
    EXPECT_EQ(app().loaded<HttpForm>() && app().form<HttpForm>().widget()->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Days, WebCollectionAtStart,
                         testing::Values(StartDay{QDate(2026, 12, 13), 3, true}, StartDay{QDate(2026, 12, 16), 3, true},
                                         StartDay{QDate(2026, 12, 12), 3, false},
                                         StartDay{QDate(2026, 12, 14), 3, false},
                                         StartDay{QDate(2026, 12, 14), 0, true}));

} // namespace
