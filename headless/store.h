// The saved-record store: one JSON document, written atomically, the previous
// generation kept beside it; a damaged record is set aside, never overwritten.
#pragma once

#include <string>

#include "../host/value.h"

namespace ck::headless {

class Store {
public:
    explicit Store(std::string path) : path_(std::move(path)) {}

    struct Loaded {
        bool found = false;
        double version = 0;
        Value record;
        std::string message;  // one clear line when something was wrong
    };

    Loaded read();
    bool write(const Value& record, double version);
    const std::string& path() const { return path_; }

    // Test hook: stop after the temp file is written, before it replaces the record.
    bool failBeforeRename = false;

private:
    std::string path_;
    // With no path the record lives in memory only.
    std::string memory_;
};

}  // namespace ck::headless
