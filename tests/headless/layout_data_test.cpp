#include <gtest/gtest.h>

#include <set>
#include <string>

#include "headless/ui/layout_data.h"
#include "tests/support/headless_game.h"

namespace ck::headless {
namespace {

// A second entry under a known name would silently hide the first one's controls.
TEST(LayoutData, NamesAreUnique) {
    std::set<std::string_view> windows;
    for (const auto& w : LayoutWindows()) {
        SCOPED_TRACE(std::string(w.name));
        EXPECT_TRUE(windows.insert(w.name).second) << "window listed twice";
        std::set<std::string_view> controls;
        for (const auto& c : w.controls) EXPECT_TRUE(controls.insert(c.name).second) << "control " << c.name;
    }
}

// The layout's load asks the game for every handler it binds: each resolves or is
// pending, and a misspelt one is misuse that fails the test that loads it.
TEST(LayoutData, EveryBoundHandlerResolvesOrIsPending) {
    ck::testing::HeadlessGame g;
    EXPECT_EQ(UnboundHandlers(LayoutWindows(), g.logic()), std::vector<std::string>{});

    std::vector<WindowLayout> misspelt = LayoutWindows();
    for (auto& w : misspelt) {
        for (auto& c : w.controls)
            if (w.name == "revive" && c.name == "DrugBt") c.handler = "OnDurg";
        if (w.name == "popwnd") w.hideFrames = {"popof"};
    }
    EXPECT_EQ(UnboundHandlers(misspelt, g.logic()),
              (std::vector<std::string>{"unknown method popwnd.popof (a key frame of its hide effect in the layout)",
                                        "unknown method revive.OnDurg (the handler of DrugBt in the layout)"}));
}

// Every window a module shows fetches only windows and controls the layout has: each
// window shown and hidden once in a started game records no misuse.
TEST(LayoutData, EveryWindowAndControlTheModulesFetchExists) {
    for (const auto& w : LayoutWindows()) {
        if (w.rowTemplate) continue;
        SCOPED_TRACE(std::string(w.name));
        ck::testing::HeadlessGame g(ck::testing::WithFrameTime(0.25));
        g.Boot();
        g.Frames(18);
        g.host().windows().ShowWindow(w.name, true);
        g.Frames(4);
        g.host().windows().ShowWindow(w.name, false);
        g.Frames(4);
        EXPECT_TRUE(g.journal().errors().empty());
    }
}

}  // namespace
}  // namespace ck::headless
