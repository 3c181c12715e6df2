/*
 * Drives windows as a player would, in a headless game, and checks which script events come out,
 * in what order and with which object as first argument. In nearly all of the tests a recorder
 * takes the place of a window's logic table; the test shows the window, clears the recorder, acts
 * through the game driver and compares the log. A refused action returns false, raises no event in
 * the window's module and leaves its reason in the journal under "click".
 */
#include <gtest/gtest.h>

#include "host/ui/panels.h"
#include "logic/scripts/global.h"
#include "tests/headless/ui_recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using Log = std::vector<std::string>;

// The test never names the handler to the driver: Click knows the window and control only, and
// OnClickSkip has to come from the layout data. The pointer comparison shows that the handler gets
// the very object Child returns, so logic may compare controls by address.
TEST(UiDriver, AClickCallsTheHandlerTheLayoutNamesWithTheButton) {
    testing::HeadlessGame g;
    testing::UiRecorder prompt;
    g.logic().registerTable("prompt", prompt);
    g.host().windows().ShowWindow("prompt", true);
    // Showing a window raises events of its own, which would otherwise stand ahead of the click in
    // the log.
    prompt.clear();
    EXPECT_TRUE(g.Click("prompt", "btn_ClickToSkip"));
    EXPECT_EQ(prompt.log, Log{"OnClickSkip"});
    EXPECT_EQ(prompt.objects[0], &g.host().windows().GetFrame("prompt").Child<UiButton>("btn_ClickToSkip"));
}

// Each case puts the window or the button into one state and states whether a click still gets
// through, and if not, the reason the journal must give.
TEST(UiDriver, AClickOnAHiddenOrGreyedControlIsRefused) {
    struct Case {
        const char* name;
        std::function<void(UiWindow&, UiButton&)> set;
        bool reaches;
        const char* why;
    };
    // SetDisable takes the usable state, on windows and buttons alike: true leaves the control
    // working and false greys it. Greying or hiding the window is enough to refuse a click on a
    // button that is itself usable.
    const Case cases[] = {
        {"usable", [](UiWindow&, UiButton& b) { b.SetDisable(true); }, true, ""},
        {"greyed", [](UiWindow&, UiButton& b) { b.SetDisable(false); }, false, "greyed"},
        {"greyed window", [](UiWindow& w, UiButton&) { w.SetDisable(false); }, false, "greyed"},
        {"hidden button", [](UiWindow&, UiButton& b) { b.Show(false); }, false, "hidden"},
        {"hidden window", [](UiWindow& w, UiButton&) { w.SetVisible(false); }, false, "hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case keeps a greyed or hidden state from leaking into the next.
        testing::HeadlessGame g;
        testing::UiRecorder talk;
        g.logic().registerTable("talkdialog", talk);
        auto& ui = g.host().windows();
        ui.ShowWindow("talkdialog", true);
        UiWindow& w = ui.GetFrame("talkdialog");
        auto& ok = w.Child<UiButton>("OK");
        c.set(w, ok);
        // Cleared after the state is set, because hiding a window raises events too.
        talk.clear();
        EXPECT_EQ(g.Click("talkdialog", "OK"), c.reaches);
        EXPECT_EQ(talk.log, c.reaches ? Log{"OnOk"} : Log{});
        if (!c.reaches) {
            // The message names the clicked control even when the window is the cause, as in
            // "refused click talkdialog.OK: greyed" for the greyed window.
            EXPECT_TRUE(g.journal().contains("click", std::string("refused click talkdialog.OK: ") + c.why));
            // A refused click must not leave the button reading as pressed.
            EXPECT_EQ(ok.GetButtonState(), 0);
        }
    }
}

// No recorder here: the press runs the game's own revive logic. The state stays at 1 after the
// click has been handled, so code that polls GetButtonState has to set it back to 0 itself before
// it can see another press.
TEST(UiDriver, APressedButtonReadsStateOneUntilTheGameResetsIt) {
    testing::HeadlessGame g;
    auto& ui = g.host().windows();
    ui.ShowWindow("revive", true);
    g.logic().global().setDiamond(5);  // the game's own handler charges the press
    auto& bt = ui.GetFrame("revive").Child<UiButton>("DrugBt");
    EXPECT_EQ(bt.GetButtonState(), 0);
    g.Click("revive", "DrugBt");
    EXPECT_EQ(bt.GetButtonState(), 1);
    bt.SetButtonState(0);
    EXPECT_EQ(bt.GetButtonState(), 0);
}

TEST(UiDriver, ACheckButtonTogglesAndRaisesOnCheck) {
    testing::HeadlessGame g;
    testing::UiRecorder fight;
    g.logic().registerTable("fight", fight);
    auto& ui = g.host().windows();
    ui.ShowWindow("fight", true);
    fight.clear();
    auto& ice = ui.GetFrame("fight").Child<UiCheckButton>("IceBt");
    EXPECT_TRUE(g.Check("fight", "IceBt"));
    // The new state belongs to the button itself and is read back from it, while the module only
    // hears OnCheck.
    EXPECT_TRUE(ice.IsCheck());
    EXPECT_EQ(fight.log, Log{"OnCheck"});
    EXPECT_FALSE(g.Check("fight", "ItemShow"));  // a push button is not checked
}

TEST(UiDriver, TableRowsAreWindowsAndTapsHonourEnableItem) {
    testing::HeadlessGame g;
    testing::UiRecorder traplist;
    g.logic().registerTable("traplist", traplist);
    auto& ui = g.host().windows();
    ui.ShowWindow("traplist", true);
    traplist.clear();
    auto& table = ui.GetFrame("traplist").Child<UiTable>("TrapItemList");
    table.AddItem("trapitemfrm", "trap", "trap_fire", 1);
    table.AddItem("trapitemfrm", "trap", "trap_ice", 1);
    EXPECT_EQ(table.GetItemNum(), 2);
    // A row window is named after its template plus its row index, so the second row is
    // trapitemfrm1. The window list and the table must hand out the same object, or changes made
    // through one would not show in the other.
    EXPECT_EQ(&ui.GetFrame("trapitemfrm1"), &table.GetItem(1));
    EXPECT_EQ(&table.GetItemByName("trap_ice"), &table.GetItem(1));
    table.GetItem(1).Child<UiStatic>("TrapCost").SetString(120);

    table.EnableItem(1, false);  // not inverted: false greys the row
    EXPECT_FALSE(g.TapRow("traplist", "TrapItemList", 1));
    // Two rows were added, so index 2 is one past the end; the tap is refused like one on a greyed
    // row.
    EXPECT_FALSE(g.TapRow("traplist", "TrapItemList", 2));
    EXPECT_TRUE(traplist.log.empty());
    table.EnableItem(1, true);
    EXPECT_TRUE(g.TapRow("traplist", "TrapItemList", 1));
    // GetItemData calls back into the table's module, which is where the second event in the log
    // comes from; the tap itself raises only OnItemSelect.
    table.GetItemData(1);
    EXPECT_EQ(traplist.log, (Log{"OnItemSelect", "OnGetItemData"}));
    // The number given to SetString appears as text on the screen dump, inside the row of a shown
    // table.
    EXPECT_NE(g.Screen().find("TrapCost (UiStatic) \"120\""), std::string::npos) << g.Screen();
}

// A touch on a usable label raises both events; the logic's own choice raises only
// OnSelectLable, on an untouchable label too; either shows the label's page alone.
TEST(UiDriver, TabLabelsShowTheirPagesAndTouchesRaiseBothEvents) {
    testing::HeadlessGame g;
    testing::UiRecorder market;
    g.logic().registerTable("market", market);
    auto& ui = g.host().windows();
    ui.ShowWindow("market", true);
    market.clear();
    auto& tabs = ui.GetFrame("market").Child<UiTabControl>("Tabs");
    g.expectHostErrors(1);  // not in the layout data: known misuse, still served
    tabs.AddLable("trap", "a", "b", "tabtrapframe");
    tabs.AddLable("pet", "a", "b", "tabpetframe");
    // As with EnableItem, false greys the label, whatever the method's name suggests.
    tabs.DisAbleItem(1, false);
    EXPECT_FALSE(g.TapRow("market", "Tabs", 1));
    EXPECT_TRUE(g.journal().contains("click", "refused tap market.Tabs 1: greyed"));
    EXPECT_TRUE(market.log.empty());

    tabs.OnSelectLable(1);
    EXPECT_EQ(market.log, Log{"OnSelectLable"});
    EXPECT_EQ(market.objects[0], &tabs);
    EXPECT_TRUE(g.Visible("tabpetframe"));
    EXPECT_FALSE(g.Visible("tabtrapframe"));
    // The first 1 is the label index, the second is what the handler returned: the recorder
    // answers 1 to everything but OnKeyUp.
    EXPECT_TRUE(g.journal().contains("tab", "market.Tabs 1 answered 1"));

    market.clear();
    EXPECT_TRUE(g.TapRow("market", "Tabs", 0));
    EXPECT_EQ(tabs.GetCurIndex(), 0);
    // The click event comes before the selection event, and label 0 works although label 1 is
    // still greyed.
    EXPECT_EQ(market.log, (Log{"OnClickLable", "OnSelectLable"}));
    EXPECT_TRUE(g.Visible("tabtrapframe"));
    EXPECT_FALSE(g.Visible("tabpetframe"));
}

// A button inside a row selects its row first, and every event carries the table.
TEST(UiDriver, ARowButtonSelectsItsRowThenReportsToTheTable) {
    testing::HeadlessGame g;
    testing::UiRecorder achieve;
    g.logic().registerTable("achieve", achieve);
    auto& ui = g.host().windows();
    ui.ShowWindow("achieve", true);
    auto& table = ui.GetFrame("achieve").Child<UiTable>("AchieveTable");
    for (const char* id : {"1", "2", "3"}) table.AddItem("achieveitem", "achv", id, 0);
    // The result is a row index, not the id: ids "1", "2", "3" sit in rows 0, 1, 2, so "2" gives
    // 1. An id that no row has gives -1.
    EXPECT_EQ(table.OnSelectByName("2"), 1);
    EXPECT_EQ(table.OnSelectByName("9"), -1);
    achieve.clear();
    EXPECT_TRUE(g.RowEvent("achieve", "AchieveTable", 2, "Bt"));
    EXPECT_EQ(achieve.log, (Log{"OnItemSelect", "OnEvent", "OnEventOver"}));
    for (HostObject* o : achieve.objects) EXPECT_EQ(o, &table);
    // A greyed row refuses its buttons as well as taps on the row, and row 5 of three is refused
    // the same way.
    table.EnableItem(0, false);
    EXPECT_FALSE(g.RowEvent("achieve", "AchieveTable", 0, "Bt"));
    EXPECT_FALSE(g.RowEvent("achieve", "AchieveTable", 5, "Bt"));

    achieve.clear();
    // Scrolling reports to the module with the table as argument, like the row events, and selects
    // no row.
    EXPECT_TRUE(g.Scroll("achieve", "AchieveTable", 1));
    table.GetItemData(1);
    EXPECT_EQ(achieve.log, (Log{"OnScrollOver", "OnGetItemData"}));
    for (HostObject* o : achieve.objects) EXPECT_EQ(o, &table);
}

// Only the topmost dialog and windows shown above it take touches; a full-screen window
// covers what lies beneath it the same way.
TEST(UiDriver, DialogsAndFullScreenWindowsCoverTheWindowsBeneath) {
    testing::HeadlessGame g;
    testing::UiRecorder figure, nomoneytip, talk;
    g.logic().registerTable("figure", figure);
    g.logic().registerTable("nomoneytip", nomoneytip);
    g.logic().registerTable("talkdialog", talk);
    auto& ui = g.host().windows();
    ui.ShowWindow("figure", true);
    ui.DoModule("nomoneytip");
    // The button itself is shown and usable; the dialog above is the only reason for the refusal,
    // and the journal names the window that covers.
    EXPECT_FALSE(g.Click("figure", "GetDiaBt"));
    EXPECT_TRUE(g.journal().contains("click", "refused click figure.GetDiaBt: covered by nomoneytip"));
    ui.ShowWindow("talkdialog", true);  // shown above the dialog
    EXPECT_TRUE(g.Click("talkdialog", "OK"));
    EXPECT_TRUE(g.Click("nomoneytip", "Cancel"));
    // Hiding the dialog is enough to uncover the windows beneath; the talk window still shown does
    // not cover them.
    ui.ShowWindow("nomoneytip", false);
    EXPECT_TRUE(g.Click("figure", "GetDiaBt"));

    ui.ShowWindow("market", true);
    EXPECT_FALSE(g.Click("figure", "GetDiaBt"));
    EXPECT_TRUE(g.journal().contains("click", "refused click figure.GetDiaBt: covered by market"));
    // Touch obeys the same covering rule as Click.
    EXPECT_FALSE(g.Touch("figure", "GetDiaBt"));
    ui.ShowWindow("market", false);
    figure.clear();
    EXPECT_TRUE(g.Touch("figure", "GetDiaBt"));
    EXPECT_TRUE(g.Drag("figure", "GetDiaBt", 10, 0));
    // Touch gives the first OnMouseDown alone. Drag gives a whole gesture: down, motion, up.
    EXPECT_EQ(figure.log, (Log{"OnMouseDown", "OnMouseDown", "OnMouseMotion", "OnMouseUp"}));
    auto& bt = ui.GetFrame("figure").Child<UiButton>("GetDiaBt");
    EXPECT_EQ(figure.objects[0], &bt);
    EXPECT_GT(bt.GetScreenRect().w, 0);
}

// Show events follow real changes only; a hide during the show cuts its end short.
TEST(UiDriver, ShowEventsOnlyOnARealChange) {
    testing::HeadlessGame g;
    testing::UiRecorder popwnd;
    g.logic().registerTable("popwnd", popwnd);
    auto& ui = g.host().windows();
    ui.ShowWindow("popwnd", true);
    // The window is already shown, so this second call must add nothing to the log.
    ui.ShowWindow("popwnd", true);
    EXPECT_EQ(popwnd.log, (Log{"OnShow", "popOn", "OnShowOver"}));
    ui.ShowWindow("popwnd", false);
    popwnd.clear();
    // Hides the window from inside its own OnShow. The hide then runs through completely, and the
    // interrupted show must not go on to popOn and OnShowOver, or the module would end up
    // believing in a window that is gone.
    popwnd.hook = [&](std::string_view ev) {
        if (ev == "OnShow") ui.ShowWindow("popwnd", false);
    };
    ui.ShowWindow("popwnd", true);
    popwnd.hook = nullptr;
    EXPECT_EQ(popwnd.log, (Log{"OnShow", "OffShow", "popOff", "OffShowOver"}));
}

// Lower priority numbers lie nearer the top: the overlay at 0, the menu at 1, the fight window at
// 2. A window whose module has no OnKeyUp is passed over rather than swallowing the key.
TEST(UiDriver, AKeyGoesToTheTopmostShownWindowThatAnswersIt) {
    testing::HeadlessGame g;
    testing::UiRecorder fight, mainmenu;
    testing::KeylessRecorder overlay;
    g.logic().registerTable("fight", fight);
    g.logic().registerTable("mainmenu", mainmenu);
    g.logic().registerTable("blackshield", overlay);
    auto& ui = g.host().windows();
    ui.GetFrame("fight").SetPriority(2);
    ui.GetFrame("blackshield").SetPriority(0);
    ui.ShowWindow("blackshield", true);  // on top, but answers no keys
    ui.ShowWindow("fight", true);
    fight.clear();
    EXPECT_TRUE(g.PressKey(27));
    EXPECT_EQ(fight.log, Log{"OnKeyUp"});
    EXPECT_EQ(fight.objects[0], &ui.GetFrame("fight"));

    ui.ShowWindow("mainmenu", true);  // layer 1: above the HUD; leaves the back key to the host
    mainmenu.keyConsumed = false;
    EXPECT_FALSE(g.PressKey(27));
    // PressKey returned the handler's own answer, false, so the count is needed to tell a key that
    // was offered and declined from one that never arrived. Counting also skips the show events in
    // the same log.
    EXPECT_EQ(std::count(mainmenu.log.begin(), mainmenu.log.end(), "OnKeyUp"), 1);

    ui.HideAll();
    EXPECT_FALSE(g.PressKey(27));
}

TEST(UiDriver, TheScreenShowsShownWindowsWithTheirShownControls) {
    testing::HeadlessGame g;
    auto& ui = g.host().windows();
    // The values are set while the windows are hidden and must still be there when they are shown.
    UiWindow& figure = ui.GetFrame("figure");
    figure.Child<UiStatic>("GoldSt").SetString(1250);
    figure.Child<UiStatic>("GetCryValue").Show(false);
    figure.Child<UiRatioBar>("AddDiaBar").SetRation(0.5);
    ui.GetFrame("warming").Child<UiStatic>("Font").SplicingString("wn_getitem", "bullet1");
    // With no window shown the dump is just the line on 3D and input, although the controls above
    // already hold values.
    EXPECT_EQ(g.Screen(), "3D drawn, game input on\n");
    ui.ShowWindow("figure", true);
    ui.ShowWindow("warming", true);
    std::string s = g.Screen();
    EXPECT_NE(s.find("figure\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  GoldSt (UiStatic) \"1250\""), std::string::npos) << s;
    EXPECT_NE(s.find("  AddDiaBar (UiRatioBar) ratio 0.5"), std::string::npos) << s;
    EXPECT_EQ(s.find("GetCryValue"), std::string::npos) << s;
    // SplicingString joins two text keys; the dump prints each key in braces instead of looking up
    // its text.
    EXPECT_NE(s.find("  Font (UiStatic) \"{wn_getitem}{bullet1}\""), std::string::npos) << s;
    EXPECT_EQ(ui.GetFrame("warming").Child<UiStatic>("Font").GetName(), "Font");

    // What the player sees of the 3D scene and the map.
    g.host().global().EnableRender3D(false);
    ui.EnableGameInput(false);
    auto& map = ui.GetFrame("map").Child<UiMiniMap>("smallmap");
    map.AddIcons(5, "CrystalIcon");
    map.LoadAnimatin("mapcrystal", "ui/crystal.uim", 1);
    // A count of -1 prints as looping, a positive count as "x2". The name "stray" was not loaded
    // first, so it is still listed but marked as never registered.
    map.PlayAnimation("mapcrystal", -1, {1, 0, 2});
    map.PlayAnimation("stray", 2, {});
    ui.ShowWindow("map", true);
    s = g.Screen();
    // Only the first line is compared, since the shown windows follow it.
    EXPECT_EQ(s.substr(0, s.find('\n')), "3D off, game input off");
    EXPECT_NE(s.find("smallmap (UiMiniMap) icons 5:CrystalIcon playing mapcrystal looping playing stray x2 (never registered)"),
              std::string::npos)
        << s;
}

// Rows cleared from a table are gone for the host: their timers never fire and the
// running masks stop, even when a handler clears the table while a row's click is
// still being delivered.
TEST(UiDriver, RowsClearedFromATableLeaveNothingRunning) {
    testing::HeadlessGame g;
    testing::UiRecorder achieve;
    g.logic().registerTable("achieve", achieve);
    auto& ui = g.host().windows();
    ui.ShowWindow("achieve", true);
    auto& table = ui.GetFrame("achieve").Child<UiTable>("AchieveTable");
    // Clears and fills with the same two templates, so the new rows take over the names
    // achieveitem0 and achieveitem1. Anything still bound to an old row by name would therefore
    // hit a new one.
    auto refill = [&] {
        table.ClearItem();
        table.AddItem("achieveitem", "achv", "1", 0);
        table.AddItem("achieveitem", "achv", "2", 0);
    };
    refill();
    // Armed on a row that the click below will clear, one second before it is due.
    table.GetItem(1).Child<UiButton>("Bt").SetTimingMsg(1);
    achieve.clear();
    // Refills the table while the click on its row is still being delivered. The host still has to
    // send OnEventOver afterwards without relying on the cleared row.
    achieve.hook = [&](std::string_view ev) {
        if (ev == "OnEvent") refill();
    };
    // A row window can be clicked under its own name, and its events still go to the module of the
    // table's window.
    EXPECT_TRUE(g.Click("achieveitem0", "Bt"));
    EXPECT_EQ(achieve.log, (Log{"OnItemSelect", "OnEvent", "OnEventOver"}));
    achieve.hook = nullptr;
    EXPECT_EQ(&ui.GetFrame("achieveitem1"), &table.GetItem(1));
    // Two seconds are well past the one-second timer, so a surviving timer would have shown in the
    // log.
    g.Seconds(2);
    EXPECT_EQ(std::count(achieve.log.begin(), achieve.log.end(), "OnTimingMsg"), 0);

    auto& traps = ui.GetFrame("traplist").Child<UiTable>("TrapItemList");
    traps.AddItem("trapitemfrm", "trap", "trap_fire", 1);
    // A five-second mask is started and its row cleared at once. The new row has the same name and
    // control, and after one second its mask must be active, which it would not be if it had
    // inherited the old run.
    traps.GetItem(0).Child<UiCooldownMask>("MaskSt").SetLifeTime(5);
    traps.GetItem(0).Child<UiCooldownMask>("MaskSt").EnterLifeTime();
    traps.ClearItem();
    traps.AddItem("trapitemfrm", "trap", "trap_ice", 1);
    g.Seconds(1);
    EXPECT_TRUE(traps.GetItem(0).Child<UiCooldownMask>("MaskSt").IsItemActive());
}

// The victory screen's chests: a chest the game opened takes no more taps, and the
// screen tells open chests from shut ones.
TEST(UiDriver, AChestStripRefusesATapOnAnOpenChest) {
    testing::HeadlessGame g;
    testing::UiRecorder chest;
    g.logic().registerTable("chest", chest);
    auto& ui = g.host().windows();
    ui.ShowWindow("chest", true);
    auto& strip = ui.GetFrame("chest").Child<UiChestStrip>("ChestAni");
    for (const char* item : {"coin", "drug1", "diamond"}) strip.AddItemSymbol(item);
    strip.PlayAnimation(-1, -1);
    // Opens chest 1 only; the PlayAnimation call before it sets all the chests shut.
    strip.StopAnimation(1);
    chest.clear();
    EXPECT_FALSE(g.TapRow("chest", "ChestAni", 1));
    EXPECT_TRUE(g.journal().contains("click", "refused tap chest.ChestAni 1: already open"));
    EXPECT_TRUE(g.TapRow("chest", "ChestAni", 2));
    // Three chests have indices 0 to 2, so 3 is refused. Of the three taps only the one on chest 2
    // reaches the module, hence the single event.
    EXPECT_FALSE(g.TapRow("chest", "ChestAni", 3));
    EXPECT_EQ(chest.log, Log{"OnMouseDown"});
    EXPECT_NE(g.Screen().find("chests coin drug1 (open) diamond"), std::string::npos) << g.Screen();

    strip.PlayAnimation(-1, -1);  // every chest shut again
    EXPECT_TRUE(g.TapRow("chest", "ChestAni", 1));
    strip.StopAnimation(3);  // no such chest
    // Accounts for the one error recorded by stopping a chest that does not exist; the refused
    // taps above are not host errors.
    g.expectHostErrors(1);
}

// A tap off the controls reaches the window's own handler; the controls its show
// effect reveals start hidden at every showing.
TEST(UiDriver, ATapOnAWindowAndTheControlsItsShowReveals) {
    // A small layout of the test's own: the prompt window names OnCancel as its handler and lists
    // Back among the controls its show reveals, while talkdialog has neither.
    const std::vector<headless::WindowLayout> layout = {
        {"prompt", {{"BackGround", UiKind::Static}, {"Back", UiKind::Static}}, {}, {}, false, UiKind::Window, false,
         {}, "OnCancel", {"Back"}},
        {"talkdialog", {}}};
    testing::HeadlessGame g;
    auto& ui = g.host().windows();
    // Put in place before any window is asked for, so that the windows come from this layout.
    ui.useLayout(layout);
    testing::UiRecorder prompt, talk;
    g.logic().registerTable("prompt", prompt);
    g.logic().registerTable("talkdialog", talk);
    ui.ShowWindow("prompt", true);
    ui.ShowWindow("talkdialog", true);
    EXPECT_FALSE(ui.findControl("prompt", "Back")->st.visible);
    EXPECT_TRUE(ui.findControl("prompt", "BackGround")->st.visible);
    ui.GetFrame("prompt").Child<UiStatic>("Back").Show(true);
    prompt.clear();
    EXPECT_TRUE(g.Click("prompt", ""));
    EXPECT_EQ(prompt.log, Log{"OnCancel"});
    EXPECT_EQ(prompt.objects[0], &ui.GetFrame("prompt"));
    // A window without a handler still accepts the tap; the journal notes that nobody answered.
    EXPECT_TRUE(g.Click("talkdialog", ""));
    EXPECT_TRUE(g.journal().contains("click", "talkdialog has no handler"));
    ui.ShowWindow("prompt", false);
    ui.ShowWindow("prompt", true);
    // Back was shown by hand during the first showing, so finding it hidden again proves that each
    // showing resets it.
    EXPECT_FALSE(ui.findControl("prompt", "Back")->st.visible);
}

}  // namespace
}  // namespace ck
