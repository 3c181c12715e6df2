/*
 * Covers two sides of the uiglobal module: the panel setters that write into windows and controls,
 * and the callbacks reached by name from the host. A test puts the globals, flags or inventory
 * into a known state, makes the call, then reads the headless controls or the journal. The journal
 * keeps routes, sounds, saves and window events in order and is not cleared within a test.
 * Table-driven tests mostly build a new game per case, so that no window or count carries over.
 */
#include <gtest/gtest.h>

#include "logic/scripts/global.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/traplist.h"
#include "logic/ui/uiglobal.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// Shortens the lookup for this file; the caller names the concrete headless type, and the
// reference returned is to the live control, so later changes show through it.
template <class T>
T& Control(testing::HeadlessGame& g, std::string_view window, std::string_view control) {
    return testing::ControlOf<T>(g, window, control);
}

std::vector<std::string> Routes(testing::HeadlessGame& g) { return g.journal().of("route"); }

// The capture image is numbered one below the scene, so scene 3 shows cpname2 and scene 6 shows
// cpname5. The level goes into its image name unchanged, even when negative: -1 gives LevelId-1.
// Scenes 0 and 1 must show no banner.
TEST(Panel, LevelBannerInBattleMapsOnly) {
    struct Case {
        double scene, level;
        const char *capture, *levelId;
    } cases[] = {{3, -1, "cpname2", "LevelId-1"}, {2, 1, "cpname1", "LevelId1"}, {6, 0, "cpname5", "LevelId0"},
                 {1, 1, nullptr, nullptr}, {0, 1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new game per case matters because the check below searches the whole journal for the
        // show event, and an earlier banner would satisfy it.
        testing::HeadlessGame g;
        g.logic().global().g_curScene = c.scene;
        g.logic().global().g_curLevel = c.level;
        g.logic().module<ui::uiglobal>().SetLevelProgress();
        // Shown, then hidden again at its own key frame.
        EXPECT_EQ(g.journal().contains("window", "show leveltip"), c.capture != nullptr);
        EXPECT_FALSE(g.Visible("leveltip"));
        // Without a banner there are no images to compare.
        if (!c.capture) continue;
        EXPECT_EQ(Control<headless::HStatic>(g, "leveltip", "Capture").st.image, c.capture);
        EXPECT_EQ(Control<headless::HStatic>(g, "leveltip", "LevelId").st.image, c.levelId);
    }
}

TEST(Panel, WaveBannersAndThePauseCounter) {
    testing::HeadlessGame g;
    g.logic().global().g_curScene = 2;
    g.logic().global().g_curLevel = 2;
    auto& ui = g.logic().module<ui::uiglobal>();
    // One call feeds two windows: the banner gets the numbers themselves, and the pause window
    // gets digit images, crystal_hp_3 and crystal_hp_7.
    ui.SetNextWaveProgress(3, 7);
    auto& cur = Control<headless::HNumber>(g, "nextwavetip", "Cur");
    EXPECT_EQ(cur.number, 3);
    EXPECT_EQ(cur.offsetDir, 2);
    EXPECT_EQ(Control<headless::HNumber>(g, "nextwavetip", "Total").number, 7);
    EXPECT_EQ(Control<headless::HStatic>(g, "pause", "CurWave").st.image, "crystal_hp_3");
    EXPECT_EQ(Control<headless::HStatic>(g, "pause", "TotalWave").st.image, "crystal_hp_7");
    // The first argument goes to Sub and the second to Base, in a window of its own; swapping them
    // would fail on 4 and 10.
    ui.SetWaveCount(4, 10);
    EXPECT_EQ(Control<headless::HNumber>(g, "fightsyn", "Sub").number, 4);
    EXPECT_EQ(Control<headless::HNumber>(g, "fightsyn", "Base").number, 10);
    ui.SetEscapeProgress(true);
    EXPECT_TRUE(g.Visible("fightsyn"));
    // An empty Value counts as false here and hides the window, where the upgrade buttons would
    // ignore it.
    ui.SetEscapeProgress(Value());
    EXPECT_FALSE(g.Visible("fightsyn"));
}

// With the pet or trap drawer up, the call closes it and leaves nothing open; with neither up, it
// opens the item drawer. The flags and the windows must agree afterwards, and no sound may be
// played.
TEST(Panel, PopBottomListReopensOneDrawerSilently) {
    struct Case {
        bool pets, traps;
        const char* open;  // the drawer left open, or none
    } cases[] = {{true, false, nullptr}, {false, true, nullptr}, {false, false, "itemlist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open ? c.open : "none");
        testing::HeadlessGame g;
        auto& ui = g.logic().module<ui::uiglobal>();
        ui.g_bShowPetList = c.pets;
        ui.g_bShowTrapList = c.traps;
        // The setup sets the flag and shows the window as a pair, so that the call starts from a
        // consistent state.
        if (c.pets) g.host().host().layout().ShowWindow("petlist", true);
        if (c.traps) g.host().host().layout().ShowWindow("traplist", true);
        ui.PopBottomList();
        // The null test comes first in the condition below, so no std::string is built from a null
        // name when no drawer should be open.
        for (const char* w : {"itemlist", "petlist", "traplist"})
            EXPECT_EQ(g.Visible(w), c.open && std::string(w) == c.open) << w;
        EXPECT_EQ(ui.g_bShowItemList, c.open != nullptr);
        EXPECT_FALSE(ui.g_bShowPetList || ui.g_bShowTrapList);
        EXPECT_TRUE(g.journal().of("sound").empty());
    }
}

// The argument is a script Value, and only a real boolean has an effect. The gold setter works on
// three controls together, while the diamond setter works on one.
TEST(Panel, UpgradeButtonsTakeOnlyTrueOrFalse) {
    testing::HeadlessGame g;
    auto& ui = g.logic().module<ui::uiglobal>();
    // Reads the controls afresh on each call, in the order gold button, gold value, gold symbol,
    // diamond button.
    auto usable = [&] {
        return std::vector<bool>{Control<headless::HButton>(g, "equipupgrade", "GoldBt").st.usable,
                                 Control<headless::HStatic>(g, "equipupgrade", "GoldValue").st.usable,
                                 Control<headless::HStatic>(g, "equipupgrade", "GoldSb").st.usable,
                                 Control<headless::HButton>(g, "equipupgrade", "DiaBt").st.usable};
    };
    ui.EnableUpgradeGoldBt(false);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, true}));
    ui.EnableUpgradeGoldBt(Value());  // nothing given: unchanged
    // The number 1 is not taken as true. The gold controls are disabled at this point, so a wrong
    // conversion would show up as a change.
    ui.EnableUpgradeGoldBt(1);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, true}));
    ui.EnableUpgradeGoldBt(true);  // true makes them usable
    ui.EnableUpgradeDiaBt(false);
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, false}));
}

TEST(Panel, TrapUpgradeStatRows) {
    testing::HeadlessGame g;
    g.host().host().entities().LoadProperty("scripts/property");
    // UpdateTrap takes no argument; the trap it describes is the one named here in the
    // tabtrapframe module.
    g.logic().module<ui::tabtrapframe>().m_curTrapName = "trap1";
    PropertyItem* trap = g.host().host().property().GetPropertyTable("trap", "trap1");
    // Copies the cell texts out of the box, so the rows read before the level change stay valid
    // after UpdateTrap refills it. The static_cast does no check and relies on the box holding
    // headless tables.
    auto rows = [&] {
        std::vector<std::vector<std::string>> out;
        for (TextTable* t : Control<headless::HTextTableBox>(g, "trapupgrade", "Infos").rows)
            out.push_back(static_cast<headless::HTextTable*>(t)->cells);
        return out;
    };
    g.logic().module<ui::uiglobal>().UpdateTrap();
    auto low = rows();
    ASSERT_EQ(low.size(), 4u);
    // Below the top level a row has four cells: tag name, present value, arrow and next value. The
    // trap starts at level 0, so the values are those of levels 0 and 1.
    EXPECT_EQ(low[0], (std::vector<std::string>{"trap_atk", FormatNumber(trap->GetTagData("trap_atk", 0)),
                                                "[EquipUpArrow]", FormatNumber(trap->GetTagData("trap_atk", 1))}));
    trap->SetLevel(9);  // the top level: one value, no arrow
    g.logic().module<ui::uiglobal>().UpdateTrap();
    auto top = rows();
    ASSERT_EQ(top.size(), 4u);  // cleared before it is filled again
    for (const auto& r : top) {
        SCOPED_TRACE(r[0]);
        // With no next level to show, a row shrinks to the name and one value.
        ASSERT_EQ(r.size(), 2u);
        std::string want = FormatNumber(trap->GetTagData(r[0], 9)) + (trap->IsPercentage(r[0]) ? "%" : "");
        EXPECT_EQ(r[1], want);
    }
}

TEST(Panel, TrapOneTimeFreeIsARoutedCall) {
    testing::HeadlessGame g;
    // The reference is to the same drawer module that the routed call reaches, so its flag can be
    // read directly.
    auto& drawer = g.logic().module<ui::traplist>();
    g.logic().module<ui::uiglobal>().SetTrapOneTimeFree(true);
    EXPECT_TRUE(drawer.m_bFreeUse);
    g.logic().module<ui::uiglobal>().SetTrapOneTimeFree(false);
    EXPECT_FALSE(drawer.m_bFreeUse);
    // The boolean travels as 1 or 0 in the third argument, and each setter call makes exactly one
    // route.
    EXPECT_EQ(Routes(g), (std::vector<std::string>{"traplist.EnableFreeUse(lp,wp,1)", "traplist.EnableFreeUse(lp,wp,0)"}));
}

// Only "third" carries a gift. The draw picks which: 1.5 + 2 x 0.25 = 2.0 is the first value to
// give petfood2, and 1.5 + 2 x 0.75 = 3.0 the first to give crystal1, so petfood2 takes half of
// the range and the others a quarter each.
TEST(Callbacks, PushNotificationGifts) {
    struct Case {
        const char* name;
        double u;        // the draw behind RandFloat(1.5, 3.5)
        const char* gift;  // nullptr: nothing given
    } cases[] = {{"third", 0.0, "bullet1"},   {"third", 0.249, "bullet1"}, {"third", 0.25, "petfood2"},
                 {"third", 0.749, "petfood2"}, {"third", 0.75, "crystal1"}, {"third", 0.999, "crystal1"},
                 {"first", 0.5, nullptr},     {"second", 0.5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.u));
        testing::HeadlessGame g;
        // Scripting the single draw makes the choice repeatable, and a new game per case keeps the
        // inventory totals apart.
        g.host().random().script({c.u});
        Value args[] = {c.name, "lp", 0};
        // The call returns 1 whether or not a gift was given, so the return value says nothing
        // about the reward.
        EXPECT_EQ(g.logic().CallTable("uiglobal", "OnPushNotification", args), Value(1));
        EXPECT_TRUE(g.journal().contains("print", std::string("OnPushNotification ") + c.name));
        double total = 0;
        for (auto key : ui::uiglobal::NotificationWard) total += g.host().items().GetItemNum("drug", key);
        EXPECT_EQ(total, c.gift ? 1 : 0);
        if (c.gift) {
            EXPECT_EQ(g.host().items().GetItemNum("drug", c.gift), 1);
        }
    }
}

// The reward depends on this being the first share. The counter goes on counting, and only the
// share that pays also saves.
TEST(Callbacks, ShareGiftComesOnceAndSaves) {
    testing::HeadlessGame g;
    auto& gl = g.logic().global();
    double before = gl.GetDiamond();
    EXPECT_EQ(g.logic().module<ui::uiglobal>().OnSharePhotoSuc("lp", "wp", 0), 1);
    EXPECT_EQ(gl.GetDiamond(), before + 30);
    EXPECT_EQ(gl.g_SharePhotoTimes, 1);
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    g.logic().module<ui::uiglobal>().OnSharePhotoSuc("lp", "wp", 0);
    EXPECT_EQ(gl.GetDiamond(), before + 30);
    EXPECT_EQ(gl.g_SharePhotoTimes, 2);
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    EXPECT_TRUE(g.journal().contains("print", "Share Photo g_SharePhotoTimes 2"));
}

TEST(Callbacks, HungryPetOnlyWhileTheHudIsUp) {
    testing::UiKit g;
    Value args[] = {"pet2"};
    g.logic().CallFunction("PetOnHungry", args);
    // An empty route list shows that the call was dropped entirely while the HUD was hidden.
    EXPECT_TRUE(Routes(g).empty());
    EXPECT_FALSE(g.Visible("talkdialog"));
    g.host().host().layout().ShowWindow("fight", true);
    g.logic().CallFunction("PetOnHungry", args);
    // Order matters: the bubble is anchored to PetState_Bt first, then fight is told which pet is
    // hungry.
    EXPECT_EQ(Routes(g), (std::vector<std::string>{"playerteach_ui.OnShowTalkPanel(fight,PetState_Bt,2)",
                                                   "fight.OnPetHungry(lp,pet2,0)"}));
    EXPECT_TRUE(g.Visible("talkdialog"));
    EXPECT_TRUE(Control<headless::HButton>(g, "fight", "PetState_Bt").st.usable);
    g.Seconds(6.1);  // the bubble's timer reports event 37, which hides it
    EXPECT_FALSE(g.Visible("talkdialog"));
}

// Both calls change g_CurSummonPetName, but only the summon writes a save. The dismissal resets
// the name to "none" and informs the pet tab through a route.
TEST(Callbacks, DismissDoesNotSaveSummonDoes) {
    testing::HeadlessGame g;
    Value pet[] = {"pet3"};
    g.logic().CallFunction("PetOnSummon", pet);
    EXPECT_EQ(g.logic().global().g_CurSummonPetName, "pet3");
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    g.logic().CallFunction("PetOnDismiss", pet);
    EXPECT_EQ(g.logic().global().g_CurSummonPetName, "none");
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    EXPECT_EQ(Routes(g), std::vector<std::string>{"tabpetframe.OnPetDismissBySelf(lp,wp,0)"});
}

// Amounts add up in the successor, as with rdcpoison: 1 held plus 2 nobuff makes 3. The retired
// item ends at 0 and its property is no longer shown, and that also holds for the pair that
// started with nothing.
TEST(Callbacks, MergeDrugFoldsRetiredConsumables) {
    struct Case {
        const char *successor, *retired;
        double has, hadRetired, want;
    } cases[] = {{"addspeed", "addattack", 2, 3, 5},
                 {"rdcpoison", "nobuff", 1, 2, 3},
                 {"nodamage", "adddefence", 0, 0, 0}};
    testing::HeadlessGame g;
    g.host().host().entities().LoadProperty("scripts/property");
    auto& items = g.host().items();
    for (const auto& c : cases) {  // a pair of which neither is held is never touched before
        // Leaving the empty pair untouched lets the journal show that MergeDrug itself adds both
        // of its items.
        if (c.has + c.hadRetired <= 0) continue;
        items.SetItemNum("drug", c.successor, c.has);
        items.SetItemNum("drug", c.retired, c.hadRetired);
    }
    g.logic().CallFunction("MergeDrug", {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.successor);
        EXPECT_EQ(items.GetItemNum("drug", c.successor), c.want);
        EXPECT_EQ(items.GetItemNum("drug", c.retired), 0);
        // Neither held: both are put into the inventory first, then set to 0.
        for (const char* key : {c.successor, c.retired})
            EXPECT_EQ(g.journal().contains("item", std::string("add drug/") + key), c.has + c.hadRetired <= 0) << key;
        EXPECT_FALSE(g.host().host().property().GetPropertyTable("drug", c.retired)->IsShow());
    }
}

TEST(Callbacks, LoseLatchHoldsUntilTheNextLevelStart) {
    testing::HeadlessGame g;
    auto& ui = g.logic().module<ui::uiglobal>();
    EXPECT_FALSE(ui.IsGameLose());
    ui.GameLose();
    EXPECT_TRUE(ui.IsGameLose());
    EXPECT_EQ(g.logic().CallTable("uiglobal", "IsGameLose", {}), Value(true));
    WaveMgr waves(g.logic());
    // The reset clears the latch even when it is given no level.
    waves.reset(nullptr);
    EXPECT_FALSE(ui.IsGameLose());
}

TEST(Callbacks, VersionOfTheMigratedRecord) {
    testing::HeadlessGame g;
    auto& ui = g.logic().module<ui::uiglobal>();
    EXPECT_EQ(ui.GetOldVersion(), 10000);
    // The version is passed as a number, and the getter returns that same number instead of the
    // initial 10000.
    Value v[] = {1.2};
    g.logic().CallTable("uiglobal", "OnVersionUpdate", v);
    EXPECT_EQ(ui.GetOldVersion(), 1.2);
    EXPECT_TRUE(g.journal().contains("print", "the version is 1.2"));
}

}  // namespace
}  // namespace ck
