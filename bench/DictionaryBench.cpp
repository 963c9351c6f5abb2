#include "chatbot/Dictionary.h"
#include "core/TextFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The records of a taught dictionary: a topic word, a reply, an action; `longKeys` of them
// (spread through the file) have a key of 200 characters.
QString dictionaryText(int records, int longKeys = 0) {
    QString out;
    const int every = longKeys > 0 ? std::max(1, records / longKeys) : 0;
    for (int i = 0; i < records; ++i) {
        chatbot::DicEntry e;
        e.input = QStringLiteral("話題%1").arg(i);
        if (every > 0 && i % every == every - 1)
            e.input = QStringLiteral("とても長い話題%1").arg(i).leftJustified(200, u'ね');
        e.output[0] = QStringLiteral("それは%1のことですね").arg(i);
        e.anime = QStringLiteral("actNiko1");
        out += chatbot::Dictionary::format(e);
    }
    return out;
}

enum Encoding { Utf8, Cp932 };

// A dictionary file of `records` records in the folder, in UTF-8 or, as older installations
// left it, in CP932; its path.
QString dictionaryFile(const QTemporaryDir& dir, int records, Encoding encoding) {
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    const QString text = dictionaryText(records);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(encoding == Cp932 ? QByteArray(QStringEncoder("windows-31j")(text)) : text.toUtf8());
    return path;
}

// The reference: reading the file and decoding its text, the median of a few runs (seconds).
double readAndDecodeSeconds(const QString& path) {
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(core::readTextFile(path, core::DictionaryLimit));
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(runs.begin(), runs.begin() + 3, runs.end());
    return runs[3];
}

// Loading the dictionary, beside the time to read and decode its file: the counter
// `per_read_decode` is their ratio (target: at most 4).
void DictionaryLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dictionaryFile(dir, static_cast<int>(state.range(0)), static_cast<Encoding>(state.range(1)));
    const double reference = readAndDecodeSeconds(path);
    for (auto _ : state) {
        chatbot::Dictionary d; // a fresh table reads the file
        d.load(path);
        benchmark::DoNotOptimize(d.count());
    }
    state.counters["read_decode_ms"] = reference * 1000;
    state.counters["per_read_decode"] =
        benchmark::Counter(reference, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / 1e6;
}
BENCHMARK(DictionaryLoad)
    ->ArgNames({"records", "cp932"})
    ->Args({1000, Utf8})
    ->Args({50000, Utf8})
    ->Args({50000, Cp932})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A sentence of `range(1)` characters against `range(0)` records of which `range(2)` have
// keys of 200 characters (target: under 1 ms whatever the keys). The sentence holds one short
// key and, when there are any, the beginning of a long one.
void DictionarySearch(benchmark::State& state) {
    chatbot::Dictionary d;
    d.parse(dictionaryText(static_cast<int>(state.range(0)), static_cast<int>(state.range(2))));
    QString sentence = QStringLiteral("今日は話題123について少しお話ししたいと思います");
    if (state.range(2) > 0) sentence += QStringLiteral("とても長い話題") + QString(100, u'ね');
    while (sentence.size() < state.range(1))
        sentence += QStringLiteral("それからまたお話ししましょう、ねねね");
    sentence.truncate(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(d.search(sentence));
}
BENCHMARK(DictionarySearch)
    ->ArgNames({"records", "chars", "longkeys"})
    ->Args({1000, 25, 0})
    ->Args({50000, 25, 0})
    ->Args({50000, 500, 0})
    ->Args({50000, 500, 1})
    ->Args({50000, 500, 1000})
    ->Args({1, 500, 1})
    ->Unit(benchmark::kMicrosecond);

// The first search right after a table is read waits for its key finder, which a worker builds
// once: the worst case, as at a start the finder is built while her windows are made.
void DictionaryFirstSearchAfterLoad(benchmark::State& state) {
    const QString text = dictionaryText(static_cast<int>(state.range(0)), 1);
    const QString sentence = QString(500, u'ね');
    for (auto _ : state) {
        state.PauseTiming();
        chatbot::Dictionary d;
        d.parse(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(d.search(sentence));
    }
}
BENCHMARK(DictionaryFirstSearchAfterLoad)->Arg(50000)->Unit(benchmark::kMillisecond);

void DictionarySearchUnchangedFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dictionaryFile(dir, static_cast<int>(state.range(0)), Utf8);
    chatbot::Dictionary d;
    d.load(path);
    const QString sentence = QStringLiteral("今日は話題123について少しお話ししたいと思います");
    for (auto _ : state) {
        d.load(path); // what every search does: read again only when the file changed
        benchmark::DoNotOptimize(d.search(sentence));
    }
}
BENCHMARK(DictionarySearchUnchangedFile)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

} // namespace
