// Everything a player could see or hear, in order, plus the host errors
// (misuse of the host by the logic) that the test fixture fails on.
//
// Every entry goes into a running hash and a count per kind; the text of an entry
// is formatted and kept only when lines are asked for (tests, --trace), up to a
// bound. Errors and notices (what a summary must always tell) are always kept.
// The hash is taken over the entry's parts, never over its formatted text, so it
// is the same whether lines are kept or not.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/value.h"
#include "host/vector3.h"

namespace ck::headless {

struct JournalLine {
    long frame = 0;
    std::string kind;  // "print", "sound", "music", "window", "effect", "camera", "analytics", ...
    std::string text;
};

class Journal {
public:
    // Lines kept at most when keeping is on; later ones are only hashed and counted.
    static constexpr size_t kDefaultBound = 2'000'000;

    // keep 0: no lines kept (the default); otherwise at most that many.
    void keepLines(size_t bound) { bound_ = bound; }
    bool keeping() const { return bound_ > 0; }

    // One entry made of parts joined without separators: strings, numbers (in the
    // game's number style), positions, booleans.
    template <class... P>
    void add(std::string_view kind, const P&... parts) {
        begin(kind);
        (hashPart(parts), ...);
        ++countOf(kind);
        if (bound_ == 0) return;
        if (lines_.size() >= bound_) {
            ++dropped_;
            return;
        }
        std::string text;
        (appendPart(text, parts), ...);
        lines_.push_back({frame_, std::string(kind), std::move(text)});
    }
    void error(std::string text) {
        errors_.push_back(text);
        add("error", text);
    }
    // A line a summary reports whether lines are kept or not (a record set aside, a failed save).
    void notice(std::string kind, std::string text) {
        if (onNotice) onNotice(text);
        notices_.push_back({frame_, kind, text});
        add(kind, text);
    }
    // Told each notice as it comes (the command prints them on standard error).
    std::function<void(const std::string& text)> onNotice;
    void setFrame(long f) { frame_ = f; }
    long frame() const { return frame_; }

    uint64_t hash() const { return hash_; }
    // A journal that carries on an earlier run's (a program started again) goes on from its hash.
    void continueHash(uint64_t h) { hash_ = h; }
    // Entries of a kind so far, kept or not.
    long total(std::string_view kind) const {
        for (const auto& [k, n] : counts_)
            if (k == kind) return n;
        return 0;
    }
    size_t dropped() const { return dropped_; }

    const std::vector<JournalLine>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<JournalLine>& notices() const { return notices_; }
    void clearErrors() { errors_.clear(); }

    // Kept lines of one kind, as text.
    std::vector<std::string> of(std::string_view kind) const {
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (l.kind == kind) out.push_back(l.text);
        return out;
    }
    bool contains(std::string_view kind, std::string_view text) const {
        for (const auto& l : lines_)
            if (l.kind == kind && l.text == text) return true;
        return false;
    }
    size_t count(std::string_view kind, std::string_view text) const {
        size_t n = 0;
        for (const auto& l : lines_)
            if (l.kind == kind && l.text == text) ++n;
        return n;
    }
    static std::string format(const JournalLine& l) {
        return "[" + std::to_string(l.frame) + "] " + l.kind + ": " + l.text;
    }

private:
    // FNV-1a, 64 bits.
    void mix(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ b[i]) * 0x100000001b3ull;
    }
    void begin(std::string_view kind) {
        mix(&frame_, sizeof frame_);
        mix(kind.data(), kind.size());
        unsigned char sep = 0x1e;
        mix(&sep, 1);
    }
    void hashNumber(double d) {
        if (d == 0) d = 0;  // -0 and 0 read the same
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        mix(&bits, sizeof bits);
    }
    // The count of a kind. Kinds are few and mostly literals: the slot the same text had
    // last time is tried first; the list is reserved so that a new kind (short, kept in
    // its string) takes no allocation in a running battle.
    long& countOf(std::string_view kind) {
        auto same = [&](size_t i) { return i < counts_.size() && counts_[i].first == kind; };
        const size_t guess = (reinterpret_cast<uintptr_t>(kind.data()) >> 3) % kGuesses;
        if (same(guesses_[guess])) return counts_[guesses_[guess]].second;
        for (size_t i = 0; i < counts_.size(); ++i)
            if (same(i)) {
                guesses_[guess] = i;
                return counts_[i].second;
            }
        if (counts_.capacity() == 0) counts_.reserve(kReservedKinds);
        guesses_[guess] = counts_.size();
        counts_.emplace_back(std::string(kind), 0);
        return counts_.back().second;
    }
    template <class T>
    void hashPart(const T& p) {
        if constexpr (std::is_same_v<T, Vector3>) {
            hashNumber(p.x);
            hashNumber(p.y);
            hashNumber(p.z);
        } else if constexpr (std::is_same_v<T, bool>) {
            unsigned char b = p ? 1 : 0;
            mix(&b, 1);
        } else if constexpr (std::is_arithmetic_v<T>) {
            hashNumber(static_cast<double>(p));
        } else {
            std::string_view s(p);
            mix(s.data(), s.size());
        }
        unsigned char sep = 0x1f;
        mix(&sep, 1);
    }
    template <class T>
    static void appendPart(std::string& out, const T& p) {
        if constexpr (std::is_same_v<T, Vector3>) out += p.ToString();
        else if constexpr (std::is_same_v<T, bool>) out += p ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>) out += FormatNumber(static_cast<double>(p));
        else out += std::string_view(p);
    }

    long frame_ = 0;
    size_t bound_ = 0;
    size_t dropped_ = 0;
    uint64_t hash_ = 0xcbf29ce484222325ull;
    static constexpr size_t kReservedKinds = 128, kGuesses = 64;
    std::vector<std::pair<std::string, long>> counts_;  // in the order kinds first came
    size_t guesses_[kGuesses] = {};
    std::vector<JournalLine> lines_;
    std::vector<std::string> errors_;
    std::vector<JournalLine> notices_;
};

}  // namespace ck::headless
