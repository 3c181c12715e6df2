#include "headless/sim/window_handles.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// A held lookup answers as a fresh one would while windows are made, controls added, rows
// cleared and another window system asked.
TEST(WindowHandles, AnswerAsAFreshLookupWhileWindowsAndRowsComeAndGo) {
    testing::HeadlessGame g;
    auto& ui = g.host().windows();
    headless::WindowHandle traps("traplist"), row("trapitemfrm0");
    headless::ControlHandle table("traplist", "TrapItemList"), cost("trapitemfrm0", "TrapCost"),
        late("traplist", "LateLabel");
    auto same = [&] {
        EXPECT_EQ(traps.frame(ui), ui.findFrame("traplist"));
        EXPECT_EQ(traps.visible(ui), ui.isVisible("traplist"));
        EXPECT_EQ(row.frame(ui), ui.findFrame("trapitemfrm0"));
        EXPECT_EQ(table.get(ui), ui.findControl("traplist", "TrapItemList"));
        EXPECT_EQ(cost.get(ui), ui.findControl("trapitemfrm0", "TrapCost"));
        EXPECT_EQ(late.get(ui), ui.findControl("traplist", "LateLabel"));
    };
    ASSERT_EQ(ui.findFrame("traplist"), nullptr);  // made on first use
    same();
    ui.ShowWindow("traplist", true);
    ASSERT_NE(ui.findFrame("traplist"), nullptr);
    same();
    ui.ShowWindow("traplist", false);
    same();
    auto& list = ui.GetFrame("traplist").Child<UiTable>("TrapItemList");
    list.AddItem("trapitemfrm", "trap", "trap_fire", 1);
    ASSERT_NE(ui.findControl("trapitemfrm0", "TrapCost"), nullptr);
    same();
    list.ClearItem();
    g.Frames(1);  // the cleared rows are freed
    ASSERT_EQ(ui.findFrame("trapitemfrm0"), nullptr);
    same();
    ui.GetFrame("traplist").Child<UiStatic>("LateLabel");  // misuse adds the control it asked for
    g.expectHostErrors(1);
    ASSERT_NE(ui.findControl("traplist", "LateLabel"), nullptr);
    same();

    testing::HeadlessGame other;
    auto& otherUi = other.host().windows();
    otherUi.ShowWindow("traplist", true);
    EXPECT_EQ(traps.frame(otherUi), otherUi.findFrame("traplist"));
    EXPECT_EQ(table.get(otherUi), otherUi.findControl("traplist", "TrapItemList"));
    EXPECT_NE(table.get(otherUi), table.get(ui));
}

}  // namespace
}  // namespace ck
