// A game whose layout has been loaded (every window module initialised), with the
// money panel cached as at a scene load.
#pragma once

#include "headless/ui/window_system.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

struct UiKit : HeadlessGame {
    // booted: the game starts as the host starts it, loading the layout with the
    // channel and language known.
    explicit UiKit(headless::HeadlessOptions options = {}, bool booted = false) : HeadlessGame(std::move(options)) {
        if (booted) Boot();
        else ws().LoadFile(headless::kLayoutFile);
        kit().ResetUI();
    }
    headless::WindowSystem& ws() { return host().windows(); }
    ui::uiglobal& kit() { return logic().module<ui::uiglobal>(); }
    scripts::global& gl() { return logic().global(); }
    bool shown(const char* window) { return ws().isVisible(window); }
    headless::ControlState& control(const char* window, const char* name) {
        headless::HNode* n = ws().findControl(window, name);
        EXPECT_NE(n, nullptr) << window << "." << name;
        static headless::ControlState none;
        return n ? n->st : none;
    }
    std::string text(const char* window, const char* name) { return control(window, name).text; }
    Value frame(const char* window) { return Value(&ws().window(window).ui()); }
    size_t sounds(std::string_view path) { return journal().count("sound", path); }
    Value call(const char* table, const char* method, std::initializer_list<Value> args) {
        std::vector<Value> v(args);
        return logic().CallTable(table, method, v);
    }
};

}  // namespace ck::testing
