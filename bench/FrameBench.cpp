#include "core/FrameCache.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// One of her frames as it shows while she idles: unpacked from memory into a picture ready to
// draw. Her hair-stroking frames, the ones she shows most often between her lines.
void FrameUnpack(benchmark::State& state) {
    const QString folder = QStringLiteral(VELMORINE_PROGRAM_DIR "/");
    core::FrameCache cache;
    cache.keep(folder, QStringLiteral("kami3.bmp"));
    cache.pack();
    if (cache.bytesKept() == 0) {
        state.SkipWithError("kami3.bmp is not in the program folder: build first");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.picture(folder, QStringLiteral("kami3.bmp")));
    state.counters["packed_bytes"] = static_cast<double>(cache.bytesKept());
}
BENCHMARK(FrameUnpack)->Unit(benchmark::kMicrosecond);

} // namespace
