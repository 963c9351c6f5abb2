/*
 * Each draw comes from the scripted queue while it holds values, then from the engine; every draw
 * is counted.
 */
#include "platform/Random.h"

namespace platform {

int Random::index(int n) {
    ++draws_;
    if (!scripted_.empty()) {
        const int v = scripted_.front();
        scripted_.pop_front();
        // A scripted value is still used up when n < 1; negative values wrap, e.g. -1 with n = 4
        // gives ((-1 % 4) + 4) % 4 = 3.
        return n < 1 ? 0 : ((v % n) + n) % n;
    }
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

double Random::real() {
    ++draws_;
    if (!scripted_.empty()) {
        // A scripted real is given in thousandths.
        const int v = scripted_.front();
        scripted_.pop_front();
        // For example, 1250 gives 250 / 1000 = 0.25.
        return (v % 1000) / 1000.0;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace platform
