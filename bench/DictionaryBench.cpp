#include "chatbot/Dictionary.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString dictionaryText(int records) {
    QString out;
    for (int i = 0; i < records; ++i) {
        chatbot::DicEntry e;
        e.input = QStringLiteral("話題%1").arg(i);
        e.output[0] = QStringLiteral("それは%1のことですね").arg(i);
        e.anime = QStringLiteral("actNiko1");
        out += chatbot::Dictionary::format(e);
    }
    return out;
}

// A dictionary file of the benchmark's size in the folder; its path.
QString dictionaryFile(const QTemporaryDir& dir, const benchmark::State& state) {
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(dictionaryText(static_cast<int>(state.range(0))).toUtf8());
    return path;
}

void DictionaryLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dictionaryFile(dir, state);
    for (auto _ : state) {
        chatbot::Dictionary d; // a fresh table reads the file
        d.load(path);
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(DictionaryLoad)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void DictionarySearch(benchmark::State& state) {
    chatbot::Dictionary d;
    d.parse(dictionaryText(static_cast<int>(state.range(0))));
    const QString sentence = QStringLiteral("今日は話題123について少しお話ししたいと思います");
    for (auto _ : state) benchmark::DoNotOptimize(d.search(sentence));
}
BENCHMARK(DictionarySearch)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void DictionarySearchUnchangedFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dictionaryFile(dir, state);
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
