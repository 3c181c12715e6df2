#include "logic/ui/petmerge.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/petgrade.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// A drag on the turning area turns the model by a step each way; no key closes the dialog.
TEST(PetMerge, DragTurnsTheModelAndEveryKeyIsTaken) {
    UiKit g;
    g.ws().DoModule("petmerge");
    auto& view = dynamic_cast<headless::H3dView&>(g.ws().window("petmerge"));
    ASSERT_TRUE(g.Drag("petmerge", "RotBt", 10, 0));
    EXPECT_NEAR(view.rotY, 0.06, 1e-12);
    g.logic().module<ui::petmerge>().rot_x = 1e9;
    ASSERT_TRUE(g.Drag("petmerge", "RotBt", 10, 0));
    EXPECT_NEAR(view.rotY, 0, 1e-12);
    auto& merge = g.logic().module<ui::petmerge>();
    EXPECT_EQ(merge.OnMouseMotion(g.frame("petmerge"), 5, 5), 0);
    for (double key : {27.0, 13.0}) EXPECT_TRUE(g.PressKey(key));
    EXPECT_TRUE(g.shown("petmerge"));
    EXPECT_EQ(g.text("petmerge", "UpgradeTip"), "hint_egg_expr");
    EXPECT_EQ(g.text("petmerge", "ReplaceBtTip"), "egg_replace");
}

// A pet at the top grade when the run starts is flagged, so a merge never counts it.
TEST(PetMerge, APetAtTheTopGradeAtStartUpNeverCounts) {
    UiKit g({}, true);
    g.host().pets().pet("pet4").grade = 99;
    g.logic().module<ui::petgrade>().InitPetGrade();  // as at start-up
    EXPECT_TRUE(g.logic().module<ui::petgrade>().IsPetMaxGrade("pet4"));
    auto& merge = g.logic().module<ui::petmerge>();
    merge.SetCurPetObj(g.host().host().pets().GetPetTable("pet4"));
    merge.SetPetPanel("pet4", 100, 110);
    merge.OnMerge({});
    EXPECT_EQ(g.gl().PET_GRADE_TAL, 0);
    EXPECT_EQ(g.journal().count("analytics", "pet_max_level pet4"), 0u);
}

}  // namespace
}  // namespace ck
