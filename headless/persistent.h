// Host state that the saved-record store keeps beside the logic's record: the
// managers own items, grades and points and persist them themselves.
#pragma once

#include "host/value.h"

namespace ck::headless {

class Persistent {
public:
    virtual ~Persistent() = default;
    virtual Value saveState() const = 0;
    // Fills from a stored state; fields it lacks keep their values.
    virtual void loadState(const Value& state) = 0;
};

}  // namespace ck::headless
