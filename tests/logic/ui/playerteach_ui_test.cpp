// The tutorial driver's arrow.
#include "logic/ui/playerteach_ui.h"

#include <gtest/gtest.h>

#include "headless/ui/controls_tables.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

// The arrow stands beside its control on the side asked, loops, and goes at the stop; a call
// without a window, a control and a direction says so and shows nothing.
TEST(TeachArrow, StandsBesideItsControlAndGoesAtTheStop) {
    struct Case {
        const char* window;
        const char* control;
        double direction;
        const char* image;
    } cases[] = {
        {"crystaladd", "AddHp", ui::ARROW_TO_TOP, "ui/arrow_up.uim"},
        {"fight", "Head", ui::ARROW_TO_RIGHT, "ui/arrow_r.uim"},
        {"fight", "IceBt", ui::ARROW_TO_RIGHT, "ui/arrow_r.uim"},
        {"fight", "PetState_Bt", ui::ARROW_TO_BOTTOM, "ui/arrow_down.uim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        testing::UiKit g;
        g.call("playerteach_ui", "OnPlayArrow", {c.window, c.control, c.direction});
        ASSERT_TRUE(g.shown("arrowfrm"));
        EXPECT_EQ(g.control("arrowfrm", "Arrow").image, c.image);
        EXPECT_EQ(g.control("arrowfrm", "Arrow").animation, -1);
        const ScreenRect at = g.ws().findControl(c.window, c.control)->rect;
        const ScreenRect size = g.ws().findControl("arrowfrm", "Arrow")->rect;
        auto& arrow = dynamic_cast<headless::HWindow&>(*g.ws().findFrame("arrowfrm"));
        if (c.direction == ui::ARROW_TO_RIGHT) {
            EXPECT_EQ(arrow.centerX, at.x - size.w / 2);
            EXPECT_EQ(arrow.centerY, at.CenterY());
        } else {
            EXPECT_EQ(arrow.centerX, at.CenterX());
            EXPECT_EQ(arrow.centerY, c.direction == ui::ARROW_TO_TOP ? at.y + at.h + size.h / 2 : at.y - size.h / 2);
        }
        g.call("playerteach_ui", "OnStopTeachArrow", {c.window, c.control, 3});
        EXPECT_FALSE(g.shown("arrowfrm"));
        EXPECT_EQ(g.control("arrowfrm", "Arrow").animation, 0);
        EXPECT_TRUE(g.journal().contains("window", "show arrowfrm"));
        EXPECT_TRUE(g.journal().contains("window", "hide arrowfrm"));
    }
    testing::UiKit g;
    g.call("playerteach_ui", "OnPlayArrow", {"fight", "Head", 7});
    g.call("playerteach_ui", "OnPlayArrow", {"lp", Value(), 1});
    EXPECT_FALSE(g.shown("arrowfrm"));
    EXPECT_EQ(g.journal().of("print").size() >= 2, true);
}

}  // namespace
}  // namespace ck
