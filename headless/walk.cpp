/*
 * Plays a script of player steps and expectations against a headless game and reports, step by
 * step, what the screen shows. RunWalk hands each line that is neither blank nor a # line to
 * Walker::step, which drives the host's windows, world or an agent and answers with an empty
 * string on success or with the reason for failure. The first failure ends the run; a run that
 * gets through closes with the recorded misuse and the journal hash. A restart step swaps the host
 * under the Walker, so the current one must be asked of it each time. ReadWalkHeader takes the
 * line that ends the header from its stream, so RunWalk needs the walk from its start again.
 */
#include "headless/walk.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "headless/headless_host.h"
#include "headless/sim/agents.h"
#include "host/interactive_entity.h"

namespace ck::headless {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A finite number: no step means anything with inf or nan.
bool Number(const std::string& s, double& v) {
    // strtod stops at the first character it cannot use, so "12x" is refused by the test for the
    // terminator and "abc" by end not having moved. Overflow yields infinity, which isfinite
    // refuses. v is written even when the answer is false.
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end != s.c_str() && *end == '\0' && std::isfinite(v);
}

// The longest tick a walk may ask for: as long as an agent may take over a level.
constexpr double kMaxTick = 30 * 60;

// The text after the first n words of a line.
std::string Rest(const std::string& line, size_t n) {
    // Keeps the spacing inside the text, which joining the output of Words would lose. For "expect
    // screen  Game over" and n = 2, pos ends after the second word at 13, skips both blanks to 15
    // and yields "Game over". Too few words give an empty string.
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
}

class Walker {
public:
    Walker(HeadlessHost& host, const WalkRestart& restart) : host_(&host), restart_(restart) {}

    HeadlessHost& host() { return *host_; }
    // Misuse recorded by the hosts a restart dropped.
    const std::vector<std::string>& droppedErrors() const { return droppedErrors_; }

    // Empty when the step held, else why not.
    std::string step(const std::string& line) {
        // The first word is read unchecked, so a caller must pass a line that has one.
        auto w = Words(line);
        const std::string& cmd = w[0];
        // Belongs to the host at the start of the step; after restart() has swapped hosts it must
        // not be used again in this step.
        auto& ui = host_->windows();
        // Word counts are exact, so a step with one word too many matches no case and ends as "not
        // understood".
        auto args = [&](size_t n) { return w.size() == n + 1; };
        double n = 0;
        if (cmd == "click" && args(2)) return done(ui.click(w[1], w[2]));
        if (cmd == "tap" && args(1)) return done(ui.click(w[1], ""));
        if (cmd == "row" && args(3) && Number(w[3], n)) return done(ui.tapRow(w[1], w[2], n));
        if (cmd == "event" && args(4) && Number(w[3], n)) return done(ui.rowEvent(w[1], w[2], n, w[4]));
        if ((cmd == "tab" || cmd == "chest") && args(3) && Number(w[3], n)) return done(ui.tapRow(w[1], w[2], n));
        if (cmd == "touch" && args(1)) return touch(w[1]);
        if (cmd == "agent" && args(1)) return agent(w[1], {});
        if (cmd == "agent" && args(3) && w[2] == "until") return agent(w[1], w[3]);
        // Needs at least one word after "screen"; with none, the case above takes "screen" as the
        // name of a window to wait for.
        if (cmd == "agent" && w.size() >= 5 && w[2] == "until" && w[3] == "screen") return agent(w[1], {}, Rest(line, 4));
        if (cmd == "slide" && args(3) && Number(w[3], n)) return done(ui.slide(w[1], w[2], n));
        if (cmd == "open" && args(1)) {
            ui.ShowWindow(w[1], true);
            return {};
        }
        if (cmd == "key" && args(1) && !Number(w[1], n)) return "key takes a key code, not " + w[1];
        if (cmd == "tick" && args(1) && !Number(w[1], n)) return "tick takes seconds, not " + w[1];
        // Whether a window consumed the key is ignored: a key nobody answers does not fail the
        // step.
        if (cmd == "key" && args(1) && Number(w[1], n)) {
            ui.pressKey(n);
            return {};
        }
        if (cmd == "tick" && args(1) && Number(w[1], n)) {
            if (n < 0 || n > kMaxTick) return "tick takes 0 to " + FormatNumber(kMaxTick) + " seconds";
            host_->Seconds(n);
            return {};
        }
        // Nothing to do, as RunWalk prints the screen after each step anyway.
        if (cmd == "show" && args(0)) return {};
        if (cmd == "restart" && args(0)) return restart();
        if (cmd == "expect" && w.size() >= 2) return expect(w, line);
        return "not understood";
    }

private:
    std::string restart() {
        if (!restart_) return "no restart here";
        // Misuse and hash are copied out before restart_ runs, since the old host may not outlive
        // that call.
        for (const auto& e : host_->journal().errors()) droppedErrors_.push_back(e);
        const uint64_t hash = host_->journal().hash();
        HeadlessHost* next = restart_(*host_);
        // host_ still points at the old host here and RunWalk goes on to print its screen, so a
        // restart that answers null must leave that host alive.
        if (!next) return "the game could not start again";
        host_ = next;
        // The new journal may already hold entries from starting up; mixing both hashes makes the
        // final one depend on the play before the restart as well as after it.
        host_->journal().continueHash(hash ^ host_->journal().hash());
        return {};
    }

    // The agent plays until the level's result screen shows (or, given a window or a text,
    // until the first frame that shows it), then hands back to the walk before its next move.
    std::string agent(const std::string& name, const std::string& window, const std::string& text = {}) {
        if (!Agent::Play(*host_, name)) return "no agent " + name;
        const auto& level = host_->level();
        if (level.loads == 0 || level.loadedScene == 1) {
            host_->input = nullptr;
            return "no level in progress";
        }
        auto& ui = host_->windows();
        const auto ended = [&] { return ui.isVisible("winmenu") || ui.isVisible("losemenu"); };
        // A text takes precedence over a window. With neither, the goal is the result screen
        // itself, so a step begun with that screen already up succeeds at once.
        const auto reached = [&] {
            if (!text.empty()) return ui.screen().find(text) != std::string::npos;
            return window.empty() ? ended() : ui.isVisible(window);
        };
        // A point on the game clock, not a duration: begun at 250 seconds, the agent has until
        // 2050.
        const double until = host_->core().time + kAgentLimit;
        // A window or text still up from before the step counts only once a frame has shown it again.
        if (!window.empty() || !text.empty()) host_->Frame();
        while (!reached() && !ended() && host_->core().time < until) host_->Frame();
        // Detaches the agent so that later steps run without it. The goal is tested again below
        // before the other outcomes, so one reached on the same frame as the result screen or the
        // time limit still counts.
        host_->input = nullptr;
        if (reached()) return {};
        if (ended()) return "the level ended before " + (text.empty() ? window : "\"" + text + "\"") + " showed";
        return "the level did not end within " + FormatNumber(kAgentLimit / 60) + " minutes";
    }
    // Game seconds an agent may take over a level.
    static constexpr double kAgentLimit = 30 * 60;

    std::string done(bool reached) {
        if (reached) return {};
        // The driver journals why it refused an action, so the latest click entry serves as the
        // reason.
        auto clicks = host_->journal().of("click");
        return clicks.empty() ? "refused" : clicks.back();
    }

    std::string touch(const std::string& name) {
        World& world = host_->world();
        double id = 0;
        Entity* target = nullptr;
        // A name that parses as a number is taken as an entity id and is not looked up by function
        // name.
        if (Number(name, id)) {
            target = world.find(id);
        } else {
            // The loop runs to the end of the group, so among entities sharing a name the last one
            // is touched.
            for (Entity* e : world.group(11))
                if (auto* c = dynamic_cast<InteractiveEntity*>(e); c && c->GetFuncName() == name) target = e;
        }
        if (!target) return "no clickable entity " + name;
        return world.touch(target) ? std::string() : "the touch on " + name + " was refused";
    }

    std::string expect(const std::vector<std::string>& w, const std::string& line) {
        auto& ui = host_->windows();
        const std::string& what = w[1];
        auto control = [&]() -> HNode* { return w.size() == 4 ? ui.findControl(w[2], w[3]) : nullptr; };
        if (what == "shown" && w.size() == 3) return ui.isVisible(w[2]) ? "" : w[2] + " is not shown";
        if (what == "hidden" && w.size() == 3) return ui.isVisible(w[2]) ? w[2] + " is shown" : "";
        if ((what == "usable" || what == "greyed") && w.size() == 4) {
            HNode* c = control();
            if (!c) return "no control " + w[3] + " of " + w[2];
            // One comparison serves both words: "greyed" makes the right side false, so it holds
            // when the control is not usable.
            return c->usableNow() == (what == "usable") ? "" : w[2] + "." + w[3] + " is not " + what;
        }
        if (what == "only-usable" && w.size() >= 3) return onlyUsable(w);
        if (what == "loaded" && w.size() == 4) {
            const std::string want = w[2] + " " + w[3];
            // The added blank keeps numbers whole: "2 1" matches "2 1" and "2 1 x" but not "2 12".
            for (const auto& s : host_->level().loaded)
                if (s == want || s.starts_with(want + " ")) return {};
            return "scene " + w[2] + " level " + w[3] + " has not loaded";
        }
        if ((what == "paused" || what == "running") && w.size() == 2)
            return host_->level().IsPause() == (what == "paused") ? "" : "the level is not " + what;
        if (what == "screen" && w.size() >= 3) {
            std::string text = Rest(line, 2);
            // The text comes from a single line, so it can only match within one line of the
            // screen; blanks at the end of the step count too.
            return ui.screen().find(text) != std::string::npos ? "" : "the screen does not show \"" + text + "\"";
        }
        return "not understood";
    }

    // The controls named (bare ones of window w[2], "X.C" of another window or row frame,
    // "T:N" a row or tab label) answer a tap, and no other control of the shown windows does.
    std::string onlyUsable(const std::vector<std::string>& w) {
        std::set<std::string> want;
        // With window menu, the words play, list:2 and bar.ok become menu.play, menu.list:2 and
        // bar.ok. With no names the set stays empty and the check holds only when nothing answers.
        for (size_t i = 3; i < w.size(); ++i) want.insert(w[i].find('.') == std::string::npos ? w[2] + "." + w[i] : w[i]);
        std::set<std::string> have;
        for (auto& c : host_->windows().answeringControls()) have.insert(std::move(c));
        std::string missing, extra;
        for (const auto& c : want)
            if (!have.contains(c)) missing += " " + c;
        for (const auto& c : have)
            if (!want.contains(c)) extra += " " + c;
        // Both differences go into one message, such as "not usable: menu.play; also usable:
        // bar.ok"; it stays empty when the sets are equal.
        std::string out;
        if (!missing.empty()) out = "not usable:" + missing;
        if (!extra.empty()) out += (out.empty() ? "" : "; ") + std::string("also usable:") + extra;
        return out;
    }

    // Not owned; replaced by a successful restart.
    HeadlessHost* host_;
    WalkRestart restart_;
    std::vector<std::string> droppedErrors_;
};

}  // namespace

WalkHeader ReadWalkHeader(std::istream& walk) {
    WalkHeader h;
    for (std::string line; std::getline(walk, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line[first] != '#') break;
        auto words = Words(line.substr(first + 1));
        // Only a key and one value count, as in "# seed: 42"; longer remarks are passed over. For
        // record, after and channel the first value wins.
        if (words.size() != 2) continue;
        if (words[0] == "record:" && h.record.empty()) h.record = words[1];
        if (words[0] == "after:" && h.after.empty()) h.after = words[1];
        if (words[0] == "channel:" && h.channel.empty()) h.channel = words[1];
        if (words[0] == "seed:" && !h.seed) {
            const std::string& n = words[1];
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it, so an earlier error would
            // otherwise refuse a good seed.
            errno = 0;
            const unsigned long long v = std::strtoull(n.c_str(), &end, 10);
            // The digit test is needed because strtoull accepts a sign and would wrap "-1" to a
            // huge value. 4294967295 passes and 4294967296 is refused; a refused seed sets only
            // the error.
            if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || errno != 0 || v > 4294967295ULL)
                h.error = "# seed: " + n + " must be a whole number from 0 to 4294967295";
            else h.seed = v;
        }
    }
    return h;
}

int RunWalk(HeadlessHost& first, std::istream& walk, std::ostream& out, const WalkRestart& restart,
            std::set<std::string>* reached) {
    Walker walker(first, restart);
    // An `open` step shows a window without a player's way to it, so it reaches nothing.
    const auto collect = [&](bool keep) {
        // takeShown empties the host's set, so it is called even when the windows are not to be
        // kept; that is how those of an open step are dropped.
        auto shown = walker.host().windows().takeShown();
        if (reached && keep) reached->merge(shown);
    };
    int lineNo = 0;
    int steps = 0;
    for (std::string line; std::getline(walk, line);) {
        // Counts blank and # lines too, so the number reported on failure is the line in the walk
        // itself.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        out << "> " << line << "\n";
        ++steps;
        // Gathers what was shown before this step, so that an open step discards only its own
        // windows and a restart does not lose those of the old host.
        collect(true);
        std::string failed = walker.step(line);
        collect(Words(line).front() != "open");
        // Printed before the result is looked at, so a failed step also leaves the screen it
        // failed on in the output.
        out << walker.host().windows().screen();
        if (!failed.empty()) {
            out << "walk stopped at line " << lineNo << ": " << failed << "\n";
            return 1;
        }
    }
    // A walk of only blank and # lines fails rather than passing without having tested anything.
    if (steps == 0) {
        out << "walk has no step\n";
        return 1;
    }
    bool misuse = false;
    // Misuse from hosts dropped by restarts comes first, then that of the current one; any entry
    // makes the result 1 even though every step held.
    std::vector<std::string> errors = walker.droppedErrors();
    for (const auto& e : walker.host().journal().errors()) errors.push_back(e);
    for (const auto& e : errors) {
        out << "host misuse: " << e << "\n";
        misuse = true;
    }
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(walker.host().journal().hash()));
    out << "journal hash: " << hash << "\n";
    return misuse ? 1 : 0;
}

}  // namespace ck::headless
