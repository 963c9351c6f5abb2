#pragma once

namespace platform {
class App;
}

namespace chatbot {

// Her study words back in conversation: Yosyuu, armed while she reads, announces one and sends
// her back to her book; YosyuuData, after it or from the idle picker, asks to be taught one and
// leaves the Talk55 answers for the next click.
void Yosyuu_Timer(platform::App& app);
void YosyuuData_Timer(platform::App& app);

} // namespace chatbot
