// The tutor in the day town's trap lesson opens the drawer the arrow points at and taps the
// row the arrow then points at, whatever row the lesson left usable.
#include "headless/sim/tutor_town.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/battle_hud.h"

namespace ck {
namespace {

TEST(TutorInTheDayTown, TapsTheDrawerAndTheRowTheArrowPointsAt) {
    const struct {
        const char* marker;  // where the lesson points once the drawer is open
        double row;          // the row beneath it
    } cases[] = {{"Trap1", 0}, {"Ward2", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        testing::BattleHud g;
        headless::DayTownLessons tutor(false);
        auto route = [&](const char* entry, std::vector<Value> args) { g.logic().CallTable("playerteach_ui", entry, args); };
        // The lesson leaves the first row usable, whichever it points at.
        route("OnLightTrapListButton", {"lp", "wp", 0});
        route("EnableTrapList", {"lp", "wp", ui::TableIndex::TABLE_INDEX_FIRST});
        route("OnPlayArrow", {"fight", "TrapListBt", ui::ARROW_TO_RIGHT});
        EXPECT_TRUE(tutor.play(g.host()));
        ASSERT_TRUE(g.shown("traplist"));
        route("OnPlayArrow", {"traplist", c.marker, ui::ARROW_TO_BOTTOM});
        for (int i = 0; i < 60; ++i) {
            tutor.play(g.host());
            g.Frames(1);
        }
        const std::string tap = "tap traplist.TrapItemList " + FormatNumber(c.row);
        if (c.row == 0) {
            EXPECT_GE(g.journal().count("click", tap), 1u);
        } else {
            // Greyed by the lesson: tapped again and again, and the usable row never.
            EXPECT_GT(g.journal().count("click", "refused " + tap + ": greyed"), 1u);
            EXPECT_EQ(g.journal().count("click", "tap traplist.TrapItemList 0"), 0u);
        }
    }
}

}  // namespace
}  // namespace ck
