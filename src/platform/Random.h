#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace platform {

// One random sequence per program. Handlers draw in a fixed order, so a test can
// script exactly the draws a turn makes; unscripted draws come from the seeded sequence.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

    void seed(std::uint32_t s) { engine_.seed(s); }

    // A uniform integer 0..n-1; 0 when n < 1.
    int index(int n);
    // A uniform real in [0, 1).
    double real();

    // Tests: the next draws return these values (each taken modulo n for index()).
    void script(std::initializer_list<int> draws) { scripted_.insert(scripted_.end(), draws); }
    int scriptedLeft() const { return static_cast<int>(scripted_.size()); }
    int draws() const { return draws_; }

private:
    std::mt19937 engine_;
    std::deque<int> scripted_;
    int draws_ = 0;
};

} // namespace platform
