// The logic's own generator, apart from the host's random source. The entry
// module seeds it from the clock at start-up; it serves only the few choices
// documented for it (ambience bursts, the loading tip).
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

namespace ck {

class OwnRandom {
public:
    OwnRandom() { seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())); }
    void seed(uint64_t s) { engine_.seed(s); }
    // A whole number from lo to hi, both included (lo when hi < lo).
    double Int(double lo, double hi) {
        lo = std::ceil(lo);
        hi = std::floor(hi);
        if (hi <= lo) return lo;
        double u = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return lo + std::floor(u * (hi - lo + 1));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace ck
