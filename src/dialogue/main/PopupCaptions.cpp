#include "dialogue/main/PopupCaptions.h"

#include "chatbot/ChatBotServices.h"
#include "core/ClockPattern.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "dialogue/main/DayWordings.h"
#include "forms/Windows.h"

namespace dialogue {
namespace {

// A step that cannot reach its item is passed over; the item keeps what it showed.
void setCaption(const platform::MenuSet& menus, const QString& name, const QString& text) {
    if (platform::Menu* item = menus.find(name)) item->caption = text;
}

QString text(const char16_t* s) { return QString::fromUtf16(s); }

// 0 morning (4 to 11), 1 daytime (12 to 17), 2 evening (18 to 3).
int hourBand(int hour) {
    if (hour >= 4 && hour <= 11) return 0;
    if (hour >= 12 && hour <= 17) return 1;
    return 2;
}

// The number of words, as the start-up report gives it, taken from the list in memory:
// reading the notebook from disk at every click would throw away page text fetched but not
// saved yet.
void showStudyWordCount(platform::App& app) {
    const int count = chatbot::studyWordCount(chatbot::chatBotState(app));
    const QString caption = QStringLiteral("会話の学習　(予習中データ　") + QString::number(count) + u')';
    setCaption(forms::Velmorine(app).menus, QStringLiteral("mMunekyun"), caption);
}

void fullRefresh(platform::App& app) {
    // One reading of the clock, so that day and weekday agree even at midnight.
    const QDateTime now = app.now();
    const DayWording& w = dayWording(now.date().day());
    const int weekday = core::clockWeekday(now.date());
    const platform::MenuSet& v = forms::Velmorine(app).menus;
    const platform::MenuSet& t2 = forms::Talk2(app).menus;
    setCaption(v, QStringLiteral("mYaa"), text(w.mYaa[hourBand(now.time().hour())]));
    setCaption(v, QStringLiteral("mAnosaa"), text(w.mAnosaa));
    setCaption(v, QStringLiteral("mMirune"), text(w.mMirune));
    setCaption(v, QStringLiteral("mAppli"), text(w.mAppli));
    setCaption(v, QStringLiteral("mTanomub"), text(w.mTanomub));
    setCaption(t2, QStringLiteral("mKyounohiduke"), text(w.mKyounohiduke));
    setCaption(t2, QStringLiteral("mImahananzi"), text(w.mImahananzi));
    setCaption(v, QStringLiteral("mSayounara"), text(w.mSayounara));
    setCaption(v, QStringLiteral("mToziru"), text(w.mToziru));
    setCaption(v, QStringLiteral("mToiawaseru"), text(w.mToiawaseru));
    setCaption(t2, QStringLiteral("mSkdltottemorau"), text(w.mSkdltottemorau));
    setCaption(t2, QStringLiteral("mBetuniiiyo"), text(w.mBetuniiiyo));
    setCaption(v, QStringLiteral("mSyuuryousuru"), text(w.mSyuuryousuru));
    setCaption(v, QStringLiteral("mYappari"), text(w.mYappari));
    // Wednesday to Saturday have no wording of their own: the item keeps what it shows.
    if (weekday <= 3) setCaption(v, QStringLiteral("mKyuuzitu"), text(w.mKyuuzitu[weekday - 1]));

    // The greeting items tell the day's greeting from a topic word by these.
    core::Globals& g = core::globals(app);
    g.YaaCaption = v[QStringLiteral("mYaa")].caption;
    g.AnosaaCaption = v[QStringLiteral("mAnosaa")].caption;
    g.MiruneCaption = v[QStringLiteral("mMirune")].caption;
}

// A topic word for one greeting item: one linked to the entry found when the item has just
// answered from the dictionary, else a fresh pick. An empty pick leaves the caption as it
// was, so the menu never shows a blank item.
void pickTopic(platform::App& app, const QString& item, qint16 answered) {
    const QString word = answered == 1 ? chatbot::PickLinkedTopic(app, chatbot::chatBotState(app).DicFoundIndex)
                                       : chatbot::PickTopicWord(app);
    if (!word.isEmpty()) setCaption(forms::Velmorine(app).menus, item, core::shownText(word));
}

void topicRefresh(platform::App& app) {
    TopicAnswered& t = topicAnswered(app);
    pickTopic(app, QStringLiteral("mYaa"), t.YaaTopicAnswered);
    pickTopic(app, QStringLiteral("mAnosaa"), t.AnosaaTopicAnswered);
    pickTopic(app, QStringLiteral("mMirune"), t.MiruneTopicAnswered);
    t = TopicAnswered{};
}

} // namespace

TopicAnswered& topicAnswered(platform::App& app) { return app.state<TopicAnswered>(); }

void VaryPopupCaptions(platform::App& app, qint16 mode) {
    showStudyWordCount(app);
    if (mode == 1) {
        topicRefresh(app);
        return;
    }
    if (mode == 0) core::globals(app).PopupCaptionMode = 1;
    fullRefresh(app);
}

} // namespace dialogue
