/*
 * Feeds the host wrong names, kinds and rows and checks that it records an error for each mistake
 * yet still returns a usable object, so that game logic can carry on. Mistakes of the test driver
 * are kept apart: they are refused and journalled under "click" but do not count as errors. Each
 * test that provokes errors declares their number with expectHostErrors.
 */
#include <gtest/gtest.h>

#include "tests/headless/ui_recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(UiMisuse, AnUnknownWindowIsRecordedAndStillServed) {
    testing::HeadlessGame g;
    auto& ui = g.host().windows();
    UiWindow& w = ui.GetFrame("nosuchwindow");
    EXPECT_EQ(&ui.GetFrame("nosuchwindow"), &w);
    ui.ShowWindow("nosuchwindow", true);
    EXPECT_TRUE(w.IsVisible());
    ASSERT_EQ(g.journal().errors().size(), 1u);
    EXPECT_EQ(g.journal().errors()[0], "unknown window nosuchwindow");
    g.expectHostErrors(1);
}

TEST(UiMisuse, AnUnknownControlIsRecordedAndAnsweredWithTheAskedKind) {
    testing::HeadlessGame g;
    UiWindow& w = g.host().windows().GetFrame("prompt");
    auto& t = w.Child<UiTable>("NoTable");
    t.AddItem("trapitemfrm", "trap", "x", 1);
    // The object served for the unknown control is a working table: it takes rows, and their
    // controls can be reached.
    t.GetItem(0).Child<UiStatic>("TrapLv").SetText("Lv1");
    EXPECT_EQ(&w.Child<UiTable>("NoTable"), &t);  // the same object, recorded once
    ASSERT_EQ(g.journal().errors().size(), 1u);
    EXPECT_EQ(g.journal().errors()[0], "unknown control NoTable of window prompt");
    g.expectHostErrors(1);
}

TEST(UiMisuse, AControlAskedForAsAnotherKindIsRecorded) {
    testing::HeadlessGame g;
    UiWindow& w = g.host().windows().GetFrame("prompt");
    // BackGround is a static in the layout. Asking for it as a button records the error, while the
    // later request as a static is correct and adds none.
    auto& asButton = w.Child<UiButton>("BackGround");
    asButton.SetDisable(false);  // served, and harmless
    EXPECT_EQ(asButton.GetButtonState(), 0);
    auto& text = w.Child<UiStatic>("BackGround");
    text.SetText("teach_1");
    ASSERT_EQ(g.journal().errors().size(), 1u);
    EXPECT_EQ(g.journal().errors()[0], "control BackGround of window prompt is a UiStatic, asked for as UiButton");
    g.expectHostErrors(1);
    // A row window is a window: asked for as one it answers without complaint.
    EXPECT_TRUE(UiKindIsA(UiKind::TableItem, UiKind::Window));
    EXPECT_FALSE(UiKindIsA(UiKind::Window, UiKind::TableItem));
}

TEST(UiMisuse, RowsThatAreNotThereAreRecordedAndServed) {
    testing::HeadlessGame g;
    auto& table = g.host().windows().GetFrame("petlist").Child<UiTable>("PetItemList");
    // Four calls, four errors: no row 3, no row named pet9, no row 0 in an empty table, and a
    // template that does not exist. The setters chained to the first two still need an object to
    // work on.
    table.GetItem(3).SetFriendlyBar(1, 2);
    table.GetItemByName("pet9").SetFont("x");
    table.GetItemData(0);
    table.AddItem("nosuchtemplate", "pet", "pet1", 0);
    EXPECT_EQ(g.journal().errors().size(), 4u);
    g.expectHostErrors(4);
}

TEST(UiMisuse, DriverActionsOnNamesThatAreNotThereAreRefusedNotFatal) {
    testing::HeadlessGame g;
    EXPECT_FALSE(g.Click("nosuchwindow", "OK"));
    EXPECT_FALSE(g.Click("prompt", "NoSuchButton"));
    EXPECT_FALSE(g.TapRow("traplist", "TrapItemList", 0));  // window hidden
    EXPECT_TRUE(g.journal().contains("click", "refused click nosuchwindow.OK: no such window"));
    EXPECT_TRUE(g.journal().contains("click", "refused click prompt.NoSuchButton: no such control"));
    EXPECT_TRUE(g.journal().errors().empty());  // the driver's mistakes are not the game's
}

}  // namespace
}  // namespace ck
