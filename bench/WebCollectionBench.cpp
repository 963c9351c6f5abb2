#include "BenchApp.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/PageText.h"
#include "core/TextFile.h"
#include "forms/Talk2Form.h"
#include "forms/Windows.h"
#include "launcher/WebFetch.h"
#include "platform/VirtualTimers.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// A news page of about 4 MB in UTF-8, as big as a fetch may bring: markup and English around
// Japanese sentences whose words come from a vocabulary of some twenty thousand kanji and
// katakana words, each sentence mixing them with kana. Seeded, so every run reads the same page.
QString newsPage() {
    const QString kanji = QStringLiteral(
        "天気予報今日明日政治経済社会国際文化芸術科学技術医療健康教育学校大学研究開発情報通信交通鉄道空港"
        "野球選手試合優勝記録監督映画音楽番組放送新聞記事写真動画首相内閣議会選挙地方自治体企業株価市場");
    const QString katakana =
        QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワンー");
    quint32 seed = 12345;
    const auto draw = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<quint32>(n));
    };
    QStringList vocabulary;
    for (int i = 0; i < 20000; ++i) {
        const QString& from = i % 3 == 0 ? katakana : kanji;
        QString w;
        for (int k = 2 + draw(3); k > 0; --k)
            w += from[draw(static_cast<int>(from.size()))];
        vocabulary << w;
    }
    const QString kana[] = {QStringLiteral("の"), QStringLiteral("は"),       QStringLiteral("が"),
                            QStringLiteral("を"), QStringLiteral("について"), QStringLiteral("と"),
                            QStringLiteral("で")};
    QString page = QStringLiteral("<html><head><title>News</title></head><body>\n");
    while (page.toUtf8().size() < 4 * 1000 * 1000 - 4096) {
        QString block =
            QStringLiteral("<div class=\"article\"><a href=\"/news/2026/12/12/%1.html\">").arg(draw(100000));
        for (int s = 0; s < 40; ++s) {
            for (int k = 0; k < 6; ++k)
                block += vocabulary[draw(static_cast<int>(vocabulary.size()))] + kana[draw(7)];
            block += s % 4 == 0 ? QStringLiteral("です。 Read more (%1)\n").arg(draw(1000)) : QStringLiteral("。");
        }
        page += block + QStringLiteral("</a></div>\n");
    }
    return page + QStringLiteral("</body></html>\n");
}

const QString& pageText() {
    static const QString page = newsPage();
    return page;
}

// The page's bytes in the charset named by range(0), and the answer's Content-Type.
struct Served {
    QByteArray body;
    QString contentType;
};
Served served(int how) {
    const QString& page = pageText();
    switch (how) {
    case 0:
        return {page.toUtf8(), QStringLiteral("text/html; charset=UTF-8")};
    case 1: { // Shift_JIS named only in the page's head
        QString withMeta = page;
        withMeta.insert(12,
                        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"));
        return {QStringEncoder("windows-31j")(withMeta), QStringLiteral("text/html")};
    }
    case 2:
        return {QStringEncoder("EUC-JP")(page), QStringLiteral("text/html; charset=EUC-JP")};
    default:
        return {QStringEncoder("windows-31j")(page), {}}; // named nowhere: UTF-8 is tried first
    }
}

// Reading a fetched page's bytes as text, one event of its own when the page has arrived
// (target: under 50 ms).
void WebPageDecode(benchmark::State& state) {
    const Served page = served(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(chatbot::decodePage(page.body, page.contentType));
    state.counters["page_MB"] = static_cast<double>(page.body.size()) / 1e6;
}
BENCHMARK(WebPageDecode)->ArgName("utf8_sjis_euc_none")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The moment every collection of these benchmarks starts at.
const QDateTime Start(QDate(2026, 12, 12), QTime(10, 0));

// The notebook holding the page, saved and read back, as the collection does in the event of its
// second stage.
void WebNotebookSaveAndLoad(benchmark::State& state) {
    QTemporaryDir dir;
    bench::BenchApp b(dir.path(), Start);
    platform::App& app = *b.app;
    const QString page = pageText();
    const bool save = state.range(0) == 0;
    chatbot::SaveNotebook(app, page);
    for (auto _ : state) {
        if (save)
            chatbot::SaveNotebook(app, page);
        else
            chatbot::LoadNotebook(app);
    }
}
BENCHMARK(WebNotebookSaveAndLoad)->ArgName("save_load")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A whole collection of the 4 MB page as she lives it, from the fetched answer to her last
// stage line, one virtual millisecond at a time: every step is what the program does between
// two looks at its event queue. `longest_ms` is the longest step (target: under 50 ms, so
// that her blinks and the clock go on), `words` the number she tells.
void WebCollectionLongestEvent(benchmark::State& state) {
    const Served page = served(0);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        bench::BenchApp b(dir.path(), Start);
        platform::App& app = *b.app;
        platform::CannedHttp* http = b.http;
        platform::VirtualTimers* timers = b.timers;
        forms::Velmorine(app);
        if (state.range(0) > 0) { // a long study list: this collection shortens it
            QString words;
            for (int i = 0; i < state.range(0); ++i)
                words += QStringLiteral("単語%1\r\n").arg(i);
            core::writeTextFileAtomically(dir.path() + QStringLiteral("/DicTemp.vlm"), words);
            chatbot::LoadStudyWords(app, QStringLiteral("DicTemp.vlm"));
        }
        const QString address = QStringLiteral("https://news.example.com/");
        http->pages.insert(address, page.body);
        launcher::fetchPage(app, QUrl(address));
        state.ResumeTiming();

        double longest = 0;
        const auto step = [&](const auto& what) {
            const auto start = std::chrono::steady_clock::now();
            what();
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, took);
        };
        step([&] { http->deliver(); });
        auto& t2 = app.form<forms::Talk2Form>();
        bool began = false;
        for (int ms = 0; ms < 120000 && (!began || t2.Zisyokasuru.enabled() || t2.Zisyoka.enabled()); ++ms) {
            step([&] { timers->advance(1); });
            began = began || t2.Zisyokasuru.enabled();
        }
        state.counters["longest_ms"] = longest;
        state.counters["words"] = static_cast<double>(chatbot::chatBotState(app).StudyWordsLast + 1);
        state.counters["virtual_s"] = static_cast<double>(b.clock->monotonicMs()) / 1000;
    }
}
BENCHMARK(WebCollectionLongestEvent)
    ->ArgName("study_words")
    ->Arg(0)
    ->Arg(1002)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
