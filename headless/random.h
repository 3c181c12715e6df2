// The host's deterministic uniform source; tests can script the next draws.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace ck::headless {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 20261231) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // The next draws come from this list, in order, before the generator resumes.
    void script(std::initializer_list<double> draws) { scripted_.insert(scripted_.end(), draws); }
    void clearScript() { scripted_.clear(); }
    size_t scriptedLeft() const { return scripted_.size(); }
    double uniform() {
        if (!scripted_.empty()) {
            double d = scripted_.front();
            scripted_.pop_front();
            return d;
        }
        // 53 random bits: exactly uniform on [0, 1) and the same on every platform.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
    std::deque<double> scripted_;
};

}  // namespace ck::headless
