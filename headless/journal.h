// Everything a player could see or hear, in order, plus the host errors
// (misuse of the host by the logic) that the test fixture fails on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ck::headless {

struct JournalLine {
    long frame = 0;
    std::string kind;  // "print", "sound", "music", "window", "effect", "camera", "analytics", ...
    std::string text;
};

class Journal {
public:
    void add(std::string kind, std::string text) { lines_.push_back({frame_, std::move(kind), std::move(text)}); }
    void error(std::string text) {
        errors_.push_back(text);
        add("error", std::move(text));
    }
    void setFrame(long f) { frame_ = f; }
    long frame() const { return frame_; }

    const std::vector<JournalLine>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }

    // Lines of one kind, as text.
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
    long frame_ = 0;
    std::vector<JournalLine> lines_;
    std::vector<std::string> errors_;
};

}  // namespace ck::headless
