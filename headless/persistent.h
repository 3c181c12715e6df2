// Host state that the saved-record store keeps beside the logic's record: the
// managers own items, grades and points and persist them themselves.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "host/value.h"
#include "headless/core.h"

namespace ck::headless {

// The most a restored count or bound may be: past 2^53 a double holds no whole numbers
// of its own, so such a count is damage, not progress.
inline constexpr double kMaxCount = 9007199254740992.0;

// A stored number restored only within what the manager allows: anything else (another
// kind, out of range, not whole where a whole number is due) keeps the fresh value and
// gets one debug line.
inline std::optional<double> Restored(HostCore& core, const std::string& what, const Value& v, double lo, double hi,
                                      bool whole = true) {
    const double n = v.asNumber(std::numeric_limits<double>::quiet_NaN());
    if (v.isNumber() && n >= lo && n <= hi && (!whole || std::trunc(n) == n)) return n;
    core.journal.add("print", "saved " + what + " " + v.toString() + " is out of range; it keeps its fresh value");
    return std::nullopt;
}

// A stored key that names a whole number within [lo, hi] ("2" for slot 2).
inline std::optional<long long> RestoredKey(HostCore& core, const std::string& what, const std::string& key,
                                            long long lo, long long hi) {
    char* end = nullptr;
    const double n = std::strtod(key.c_str(), &end);
    if (!key.empty() && end && *end == '\0')
        if (auto w = WholeIn(n, lo, hi)) return w;
    core.journal.add("print", "saved " + what + " \"" + key + "\" is no such entry; it is left out");
    return std::nullopt;
}

class Persistent {
public:
    virtual ~Persistent() = default;
    virtual Value saveState() const = 0;
    // Fills from a stored state; fields it lacks keep their values.
    virtual void loadState(const Value& state) = 0;
};

}  // namespace ck::headless
