// A booted-free game whose kit windows have been initialised, as the layout does.
#pragma once

#include "headless/ui/window_system.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

struct UiKit : HeadlessGame {
    UiKit() {
        for (const char* name : {"blackshield", "prompt", "talkdialog", "warming", "warmingary", "popwnd",
                                 "market", "openeggani", "tabpetframe"}) {
            Value a[] = {Value(static_cast<UiWindow*>(&ws().window(name)))};
            ws().raise(name, "Init", a);
        }
        kit().ResetUI();
    }
    headless::WindowSystem& ws() { return host().windows(); }
    ui::uiglobal& kit() { return logic().uiglobal(); }
    scripts::global& gl() { return logic().global(); }
    bool shown(const char* window) { return ws().isVisible(window); }
    template <class C = headless::HStatic>
    C& control(const char* window, const char* name) {
        return static_cast<C&>(ws().window(window).GetChild(name, C::kKind));
    }
    std::string text(const char* window, const char* name) { return control(window, name).st.text; }
    size_t sounds(std::string_view path) { return journal().count("sound", path); }
    Value call(const char* table, const char* method, std::initializer_list<Value> args) {
        std::vector<Value> v(args);
        return logic().CallTable(table, method, v);
    }
};

}  // namespace ck::testing
