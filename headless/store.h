// The saved-record store: one JSON document (the game version, the logic's record
// and the host managers' state), written atomically with the previous generation
// kept beside it; a damaged record, or one of a newer game, is set aside under a new
// name, never overwritten.
#pragma once

#include <functional>
#include <limits>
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
    // Why a well-formed record cannot be used (a known field of the wrong type), else empty.
    using Check = std::function<std::string(const Value& record)>;
    static constexpr double kAnyVersion = std::numeric_limits<double>::infinity();
    // A record file past this size is damage, set aside unread. Records are a few KB;
    // 4 MB leaves room for every table the game may add and bounds the parser's memory.
    static constexpr long long kMaxBytes = 4LL << 20;

    // The stored record; a damaged one, one that fails `check`, or one written by a
    // game newer than `version` is set aside and the previous generation, when usable,
    // is served in its place (else nothing: the game starts fresh). So is the previous
    // generation when the record itself is missing; an unusable previous generation
    // is then set aside too, so that no later save replaces it.
    Loaded read(double version = kAnyVersion, const Check& check = {});
    // False, with the reason in lastError(), when the record could not be written;
    // the stored record is then unchanged. A read-only record file is not replaced.
    bool write(const Value& record, double version, const Value& host = {});
    const std::string& path() const { return path_; }
    std::string previousPath() const { return path_ + ".prev"; }
    // The temp file of the last write (each write makes one of a unique name).
    const std::string& tempPath() const { return temp_; }
    const std::string& lastError() const { return lastError_; }
    // The record in memory, for a store without a path; a run can start from a text.
    const std::string& memory() const { return memory_; }
    void preload(std::string text) { memory_ = std::move(text); }

    // Test hook: stop after the temp file is written, before it replaces the record,
    // as a process that dies there would.
    bool failBeforeRename = false;

private:
    enum class Kind { Good, Missing, Damaged, Newer };
    struct Probe {
        Kind kind = Kind::Missing;
        Loaded loaded;
        std::string why;  // for damage: what was wrong, as " (...)", or empty
    };
    Probe probe(const std::string& file, double version, const Check& check) const;
    std::string setAside(const std::string& file, Kind kind);
    bool fail(std::string why);

    std::string path_;
    std::string memory_;  // with no path the record lives in memory only
    std::string temp_;
    std::string lastError_;
    // A record that could not be moved aside must not be written over.
    bool blocked_ = false;
};

// One writer per record: held for a run, an advisory lock on a file beside the record
// ("FILE.lock", holding the owner's process id). Taking it also removes the temp files
// that a killed run left. A record whose folder cannot hold the lock file is not locked
// (nothing can be saved there either; the saves report that).
class RecordLock {
public:
    explicit RecordLock(std::string recordPath);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // Empty when the lock is held or was not needed, else why the run must stop.
    const std::string& error() const { return error_; }
    std::string lockPath() const { return path_ + ".lock"; }

private:
    void removeLeftovers() const;

    std::string path_;
    std::string error_;
    int fd_ = -1;
};

}  // namespace ck::headless
