// The saved-record store: one JSON document (the game version, the logic's record
// and the host managers' state), written atomically with the previous generation
// kept beside it; a damaged record is set aside under a new name, never overwritten.
#pragma once

#include <string>

#include "host/value.h"

namespace ck::headless {

class Store {
public:
    explicit Store(std::string path) : path_(std::move(path)) {}

    struct Loaded {
        bool found = false;
        double version = 0;
        Value record;
        Value host;           // the managers' state, nil when none was stored
        std::string message;  // one clear line when something was wrong
    };

    // The stored record; a damaged one is set aside and the previous generation,
    // when readable, is served in its place (else nothing: the game starts fresh).
    // So is the previous generation when the record itself is missing.
    Loaded read();
    // False, with the reason in lastError(), when the record could not be written;
    // the stored record is then unchanged.
    bool write(const Value& record, double version, const Value& host = {});
    const std::string& path() const { return path_; }
    std::string previousPath() const { return path_ + ".prev"; }
    std::string tempPath() const { return path_ + ".tmp"; }
    const std::string& lastError() const { return lastError_; }

    // Test hook: stop after the temp file is written, before it replaces the record,
    // as a process that dies there would.
    bool failBeforeRename = false;

private:
    std::string setAside(const std::string& file);
    Loaded readPrevious() const;
    bool fail(std::string why);

    std::string path_;
    std::string memory_;  // with no path the record lives in memory only
    std::string lastError_;
    // A damaged record that could not be moved aside must not be written over.
    bool blocked_ = false;
};

}  // namespace ck::headless
