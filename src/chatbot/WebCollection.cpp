#include "chatbot/WebCollection.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/PageText.h"
#include "chatbot/StudyWords.h"
#include "chatbot/WebCollectionTexts.h"
#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "platform/Http.h"
#include "stage/Perform.h"
#include "stage/Say.h"

#include <QUrl>

#include <algorithm>
#include <memory>

namespace chatbot {
namespace {

// The stage the next tick of Zisyokasuru runs: 0, 1 or 2.
struct Collection {
    qint16 ZisyokaStage = 0;
    std::unique_ptr<platform::HttpRequest> counter; // the access counter's request in flight
};
Collection& collection(platform::App& app) { return app.state<Collection>(); }

// A page of megabytes holds thousands of words: finding them all in one go would hold her
// still (her blinks, the clock) for a good part of a second. So they are read a piece at a time
// on a timer of their own while her first stage line shows, both as the page came and as the
// notebook reads it back, without its line breaks, in one pass. The timer is off once the page
// is read.
constexpr qsizetype ReadingPiece = 32 * 1024; // characters a tick

struct PageReading {
    explicit PageReading(platform::App& app) : timer(app.timers(), 1, false, QStringLiteral("ZisyokaYomu")) {
        timer.onTick([this] {
            readPiece();
            if (finished) timer.setEnabled(false);
        });
    }

    // Whether `text` is the page read or being read: the same text, not merely an equal one.
    bool reads(const QString& text) const {
        return at >= 0 && page.constData() == text.constData() && page.size() == text.size();
    }

    void start(const QString& text) {
        page = text;
        at = 0;
        asFetched = WordReader();
        asNotebook = WordReader(WordReader::LineBreaks::Joined);
        fetchedWords.clear();
        notebookWords.clear();
        finished = false;
        readPiece();
        timer.setEnabled(!finished);
    }

    void readPiece() {
        if (finished) return;
        const QStringView piece = QStringView(page).sliced(at, std::min(ReadingPiece, page.size() - at));
        asFetched.read(piece);
        asNotebook.read(piece);
        at += piece.size();
        if (at < page.size()) return;
        fetchedWords = asFetched.finish();
        notebookWords = asNotebook.finish();
        finished = true;
    }

    // The page let go once its words are taken: the notebook's text changes right after.
    void clear() {
        timer.setEnabled(false);
        page.clear();
        at = -1;
        finished = false;
    }

    platform::Timer timer;
    QString page;
    qsizetype at = -1; // how far the page is read; -1 when there is none
    bool finished = false;
    WordReader asFetched;
    WordReader asNotebook{WordReader::LineBreaks::Joined};
    QStringList fetchedWords;
    QStringList notebookWords;
};

PageReading& pageReading(platform::App& app) { return app.state<PageReading>(); }

// Starts reading the notebook's text unless it is being read already.
void readAhead(platform::App& app) {
    PageReading& r = pageReading(app);
    const QString& text = chatBotState(app).GakusyuText;
    if (!r.reads(text)) r.start(text);
}

// Whether the words of the notebook's text are all there. What is left of it is read now when
// it is no more than a piece.
bool pageWordsRead(platform::App& app) {
    readAhead(app);
    PageReading& r = pageReading(app);
    if (!r.finished && r.page.size() - r.at <= ReadingPiece) {
        r.readPiece();
        r.timer.setEnabled(false);
    }
    return r.finished;
}

void sayAndLog(platform::App& app, const QString& line, stage::Face face = stage::Face::None,
               qint16 kind = stage::kind::Unchanged, stage::Counters counters = {}) {
    stage::say(
        app,
        {.line = line, .balloon = stage::Balloon::MessageAndShadow, .face = face, .kind = kind, .counters = counters},
        stage::Logged::her());
}

} // namespace

void takeFetchedPage(platform::App& app, const QByteArray& body, const QString& contentType) {
    chatBotState(app).GakusyuText = decodePage(body, contentType);
}

void Zisyoka_Timer(platform::App& app) {
    readAhead(app);
    auto& t2 = forms::Talk2(app);
    t2.Wadai2.setEnabled(false);
    t2.Zisyokasuru.setEnabled(true);
}

namespace {

// The collection's next stage: analysing the page, telling the words kept, recording them.
void nextStage(platform::App& app) {
    auto& t2 = forms::Talk2(app);
    Collection& c = collection(app);
    switch (c.ZisyokaStage) {
    case 0:
        sayAndLog(app, QString::fromUtf16(web::Analysing), stage::Face::Syaberi1);
        t2.Zisyokasuru.setInterval(3000);
        c.ZisyokaStage = 1;
        t2.Zisyoka.setEnabled(false);
        break;
    case 1: {
        ChatBotState& s = chatBotState(app);
        PageReading& r = pageReading(app);
        const QString fetched = s.GakusyuText;
        const QStringList fetchedWords = std::move(r.fetchedWords);
        QStringList notebookWords = std::move(r.notebookWords);
        r.clear();
        // The number told is of the page as fetched; the words kept come from the notebook as
        // read back, where a word split by a line break is whole again.
        const qsizetype n = fetchedWords.size();
        CollectPage(app, fetched, std::move(notebookWords));
        sayAndLog(app,
                  QString::fromUtf16(web::CollectedBefore) + QString::number(n) +
                      QString::fromUtf16(web::CollectedAfter),
                  stage::Face::RandomReaction);
        t2.Zisyokasuru.setInterval(5000);
        c.ZisyokaStage = 2;
        t2.Zisyoka.setEnabled(false);
        break;
    }
    case 2:
        sayAndLog(app, QString::fromUtf16(web::Recording), stage::Face::RandomReaction, 0);
        t2.Zisyokasuru.setInterval(5000);
        c.ZisyokaStage = 0;
        LoadStudyWords(app, QStringLiteral("DicTemp.vlm"));
        t2.Zisyokasuru.setEnabled(false);
        t2.Zisyoka.setEnabled(false);
        break;
    default:
        break;
    }
}

} // namespace

void Zisyokasuru_Timer(platform::App& app) {
    if (!forms::Velmorine(app).Message->text().isEmpty()) return;
    // The stage that keeps the page's words waits for them as for an empty balloon.
    if (collection(app).ZisyokaStage == 1 && !pageWordsRead(app)) return;
    // Reading, she puts the book away first; the stage waits for a later tick.
    const stage::TurnPlan plan{.counters = {5, 7},
                               .reading = stage::Reading::PutsBookAway,
                               .check = stage::ReadingCheck::AnyBook,
                               .releaseEvenIfRefused = true};
    stage::perform(app, plan, [&app](stage::TurnHold&) { nextStage(app); });
}

bool askAccessCounter(platform::App& app) {
    Collection& c = collection(app);
    c.counter = app.http().fetchAsync(QUrl(QString::fromUtf16(web::CounterAddress)), {}, {}, {});
    if (!c.counter) return false;
    sayAndLog(app, QString::fromUtf16(web::Counted), stage::Face::None, stage::kind::Unchanged, {8, 9});
    return true;
}

} // namespace chatbot
