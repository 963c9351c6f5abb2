#pragma once
#include <QString>
#include <array>
namespace dialogue {
// One greeting: a fixed text (withName false: only `lead`), or lead + name + honorific + trail.
struct GreetingLine {
    QString lead;
    bool withName;
    QString trail;
};
struct GreetingBand {
    int firstHour;
    int lastHour;
    std::array<GreetingLine, 16> lines;
};
// The four bands by hour of day: 4-11, 12-18, 19-23, 0-3, in that order.
const std::array<GreetingBand, 4>& greetingBands();
} // namespace dialogue
