// A fresh headless host and Game per test, driven as a player would drive it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::testing {

inline headless::HeadlessOptions WithFrameTime(double seconds) {
    headless::HeadlessOptions o;
    o.frameTime = seconds;
    return o;
}

// Tests read the journal's lines.
inline headless::HeadlessOptions KeepingLines(headless::HeadlessOptions o) {
    if (o.journalLines == 0) o.journalLines = headless::Journal::kDefaultBound;
    return o;
}

class HeadlessGame {
public:
    explicit HeadlessGame(headless::HeadlessOptions options = {}, GameOptions gameOptions = {})
        : hostImpl(std::make_unique<headless::HeadlessHost>(KeepingLines(std::move(options)))),
          game(std::make_unique<Game>(hostImpl->host(), gameOptions)) {
        hostImpl->attach(*game);
    }
    // A test fails when its run misused the host or called a name the logic does not know.
    ~HeadlessGame() {
        for (const auto& e : hostImpl->journal().errors()) ADD_FAILURE() << "host error: " << e;
        for (const auto& line : unknownNames()) ADD_FAILURE() << "unknown name: " << line;
    }

    void Boot() { hostImpl->Boot(); }
    void Frames(long n) { hostImpl->Frames(n); }
    void Seconds(double s) { hostImpl->Seconds(s); }
    // Asks for a level as the scene select does once its camera move has ended.
    void EnterLevel(double scene, double level) {
        game->global().g_curScene = scene;
        game->global().g_curLevel = level;
        game->CameraTrackOver();
    }

    // The player's hands and eyes. A refused action (hidden, greyed, unknown) answers false
    // and is journaled under "click".
    bool Click(std::string_view window, std::string_view control) { return hostImpl->windows().click(window, control); }
    bool Check(std::string_view window, std::string_view control) { return hostImpl->windows().check(window, control); }
    bool TapRow(std::string_view window, std::string_view control, double index) {
        return hostImpl->windows().tapRow(window, control, index);
    }
    // The button `control` inside row `index` of a table: the row's selection, then its event.
    bool RowEvent(std::string_view window, std::string_view table, double index, std::string_view control) {
        return hostImpl->windows().rowEvent(window, table, index, control);
    }
    bool Touch(std::string_view window, std::string_view control) { return hostImpl->windows().touch(window, control); }
    bool Drag(std::string_view window, std::string_view control, double dx, double dy) {
        return hostImpl->windows().drag(window, control, dx, dy);
    }
    bool Scroll(std::string_view window, std::string_view table, double index) {
        return hostImpl->windows().scroll(window, table, index);
    }
    bool Slide(std::string_view window, std::string_view control, double ratio) {
        return hostImpl->windows().slide(window, control, ratio);
    }
    bool PressKey(double key) { return hostImpl->windows().pressKey(key); }
    std::string Screen() const { return hostImpl->windows().screen(); }
    // A host event on an entity's callback table, as the host raises it (the entity first, then extra).
    Value Raise(Entity* entity, std::string_view event, std::vector<Value> extra = {}) {
        return hostImpl->world().raise(entity, event, std::move(extra));
    }
    Value RaiseOnPlayer(std::string_view event, std::vector<Value> extra = {}) {
        return Raise(&hostImpl->world().GetPlayer(), event, std::move(extra));
    }
    bool Visible(std::string_view window) const { return hostImpl->windows().isVisible(window); }

    headless::HeadlessHost& host() { return *hostImpl; }
    headless::Journal& journal() { return hostImpl->journal(); }
    Game& logic() { return *game; }
    // Misuse that a test provokes on purpose is taken out of the failure list.
    void expectHostErrors(size_t n) {
        EXPECT_EQ(hostImpl->journal().errors().size(), n);
        hostImpl->journal().clearErrors();
    }
    // The logic's lines about a table, method or function it does not know, since the
    // last time a test took them as provoked.
    std::vector<std::string> unknownNames() const {
        std::vector<std::string> out;
        const auto& lines = hostImpl->journal().lines();
        for (size_t i = unknownFrom_; i < lines.size(); ++i)
            if (lines[i].kind == "print" && IsUnknownName(lines[i].text)) out.push_back(lines[i].text);
        return out;
    }
    void expectUnknownNames(size_t n) {
        EXPECT_EQ(unknownNames().size(), n);
        ignoreUnknownNames();
    }
    void ignoreUnknownNames() { unknownFrom_ = hostImpl->journal().lines().size(); }
    static bool IsUnknownName(std::string_view text) {
        return text.starts_with("unknown table ") || text.starts_with("unknown method ") ||
               text.starts_with("unknown function ");
    }

    std::unique_ptr<headless::HeadlessHost> hostImpl;
    std::unique_ptr<Game> game;

private:
    size_t unknownFrom_ = 0;
};

// A control of the headless window system as its own kind, to read what it shows.
template <class T>
T& ControlOf(HeadlessGame& g, std::string_view window, std::string_view control) {
    auto* node = dynamic_cast<T*>(g.host().windows().findControl(window, control));
    if (!node) throw std::runtime_error("no control " + std::string(window) + "." + std::string(control));
    return *node;
}

}  // namespace ck::testing
