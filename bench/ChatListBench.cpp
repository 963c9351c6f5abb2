#include "chatbot/ChatMonitorForm.h"
#include "dialogue/SpeechLog.h"
#include "forms/Windows.h"
#include "platform/RealDevices.h"
#include "program/Wiring.h"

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
    auto& chat = app.form<chatbot::ChatMonitorForm>();
    chat.widget()->show();
    while (chat.ListCount() < 1000)
        dialogue::AddLogLine(app, QStringLiteral("line %1 そろそろお昼ごはんの時間ですね").arg(chat.ListCount()));
    v.Message->setText(QStringLiteral("はーい　今日もよろしくお願いしますね！"));
    for (auto _ : state)
        dialogue::LogMascotLine(app);
}
BENCHMARK(ChatLineIntoFullList)->Unit(benchmark::kMicrosecond);

} // namespace
