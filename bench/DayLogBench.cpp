#include "core/Settings.h"
#include "platform/RealDevices.h"
#include "program/Wiring.h"
#include "stage/DayLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int LinesADay = 10000;

QString lineOf(int i) {
    return QStringLiteral("10:20:%1  ＜みるね＞はーい　今日もよろしくお願いしますね！").arg(i % 60);
}

// A day of chat into the day's log: 10,000 lines, each appended as it is said. Per line it is to
// cost no more than the yardstick below, one buffered write of the same bytes.
void DayLogTenThousandLines(benchmark::State& state) {
    QTemporaryDir dir;
    platform::App app(platform::realDevices(dir.path()));
    program::installWiring(app);
    core::userData(app).UserName = core::Value(QStringLiteral("たろう"));
    for (auto _ : state) {
        QFile::remove(stage::dayLogPath(app));
        for (int i = 0; i < LinesADay; ++i)
            stage::appendToDayLog(app, {lineOf(i)});
    }
    state.counters["us_per_line"] = benchmark::Counter(double(state.iterations()) * LinesADay,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DayLogTenThousandLines)->Unit(benchmark::kMillisecond);

// The yardstick: the same lines, each written and flushed to an open file (one write call).
void BufferedWriteTenThousandLines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yardstick.txt"));
    for (auto _ : state) {
        QFile::remove(path);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Append);
        for (int i = 0; i < LinesADay; ++i) {
            f.write(lineOf(i).toUtf8() + "\r\n");
            f.flush();
        }
    }
    state.counters["us_per_line"] = benchmark::Counter(double(state.iterations()) * LinesADay,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BufferedWriteTenThousandLines)->Unit(benchmark::kMillisecond);

} // namespace
