#include "forms/ChatMonitorForm.h"
#include "stage/SpeechLog.h"
#include "forms/Windows.h"
#include "platform/RealDevices.h"
#include "program/Wiring.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One line of hers into a chat list that is full (1,000 lines): the list drops its first line
// into the day's log and shows the new one at the bottom, the chat window shown.
void ChatLineIntoFullList(benchmark::State& state) {
    QTemporaryDir dir;
    platform::App app(platform::realDevices(dir.path()));
    program::installWiring(app);
    auto& v = forms::Velmorine(app);
    auto& chat = app.form<forms::ChatMonitorForm>();
    chat.widget()->show();
    while (chat.ListCount() < 1000)
        stage::AddLogLine(app, QStringLiteral("line %1 そろそろお昼ごはんの時間ですね").arg(chat.ListCount()));
    v.Message->setText(QStringLiteral("はーい　今日もよろしくお願いしますね！"));
    for (auto _ : state)
        stage::LogMascotLine(app);
}
BENCHMARK(ChatLineIntoFullList)->Unit(benchmark::kMicrosecond);

// Resident memory of the process, KiB.
double residentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4 : 0;
}

// Memory over a day of chat: 10,000 lines of hers logged into a full list, after as many to
// settle the allocator. The counter `growth_KiB` is what the process grew by (target: flat,
// a line the list drops goes to the day's log file at once).
void ChatMemoryOverTenThousandLines(benchmark::State& state) {
    QTemporaryDir dir;
    platform::App app(platform::realDevices(dir.path()));
    program::installWiring(app);
    auto& v = forms::Velmorine(app);
    auto& chat = app.form<forms::ChatMonitorForm>();
    chat.widget()->show();
    const auto logLines = [&](int n) {
        for (int i = 0; i < n; ++i) {
            v.Message->setText(QStringLiteral("%1行目　今日もよろしくお願いしますね！　そろそろお昼ごはんの時間ですね").arg(i));
            stage::LogMascotLine(app);
        }
    };
    for (auto _ : state) {
        logLines(11000);
        const double before = residentKiB();
        logLines(10000);
        state.counters["growth_KiB"] = residentKiB() - before;
        state.counters["list_lines"] = chat.ListCount();
    }
}
BENCHMARK(ChatMemoryOverTenThousandLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
