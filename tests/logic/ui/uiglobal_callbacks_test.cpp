/*
 * Drives the entry points that the host calls by name, through CallTable and CallFunction, along
 * with direct calls on the uiglobal module. Results are read from the inventory, the global state
 * and the journal, where saves, prints and routed calls are recorded in order. The journal is not
 * cleared within a test, so a count taken after a second call covers the first one too. Most of
 * the rules checked concern repetition: what happens once, what happens again and what is saved.
 */
#include "logic/ui/uiglobal.h"

#include <gtest/gtest.h>

#include "logic/scripts/global.h"
#include "logic/scripts/wavemanager.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

using testing::ControlOf;

std::vector<std::string> Routes(testing::HeadlessGame& g) { return g.journal().of("route"); }

// The scripted draw is stretched over 1.5 to 3.5: u = 0.249 gives 1.998 and still yields bullet1,
// while 0.25 gives 2.0 and yields petfood2. In the same way 0.749 gives 2.998 and 0.75 gives 3.0,
// where crystal1 begins. The cases sit on both sides of each limit, so a shifted bound fails.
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
        g.host().random().script({c.u});
        Value args[] = {c.name, "lp", 0};
        EXPECT_EQ(g.logic().CallTable("uiglobal", "OnPushNotification", args), Value(1));
        EXPECT_TRUE(g.journal().contains("print", std::string("OnPushNotification ") + c.name));
        // Summing over the whole gift list shows that exactly one item arrived, so an extra gift
        // beside the expected one would fail.
        double total = 0;
        for (auto key : ui::uiglobal::NotificationWard) total += g.host().items().GetItemNum("drug", key);
        EXPECT_EQ(total, c.gift ? 1 : 0);
        if (c.gift) {
            EXPECT_EQ(g.host().items().GetItemNum("drug", c.gift), 1);
        }
    }
}

TEST(Callbacks, ShareGiftComesOnceAndSaves) {
    testing::HeadlessGame g;
    auto& gl = g.logic().global();
    double before = gl.GetDiamond();
    EXPECT_EQ(g.logic().module<ui::uiglobal>().OnSharePhotoSuc("lp", "wp", 0), 1);
    EXPECT_EQ(gl.GetDiamond(), before + 30);
    EXPECT_EQ(gl.g_SharePhotoTimes, 1);
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    // The second share still raises the counter to 2, but pays no further 30 diamonds and writes
    // no second save.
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
    // With the HUD down the call must stop before it routes anything, not merely keep the bubble
    // hidden.
    EXPECT_TRUE(Routes(g).empty());
    EXPECT_FALSE(g.Visible("talkdialog"));
    g.host().host().layout().ShowWindow("fight", true);  // the HUD asks the talent manager for its mark
    g.logic().CallFunction("PetOnHungry", args);
    // The list is compared whole and in order: the talk panel is opened before fight hears of the
    // hungry pet.
    EXPECT_EQ(Routes(g), (std::vector<std::string>{"fight.OnPlayerAndCommonPointOver(lp,wp,0)",
                                                   "playerteach_ui.OnShowTalkPanel(fight,PetState_Bt,2)",
                                                   "fight.OnPetHungry(lp,pet2,0)"}));
    EXPECT_TRUE(g.Visible("talkdialog"));
    EXPECT_TRUE(ControlOf<headless::HButton>(g, "fight", "PetState_Bt").st.usable);
    g.Seconds(6.1);  // the bubble's timer reports event 37, which hides it
    EXPECT_FALSE(g.Visible("talkdialog"));
}

TEST(Callbacks, DismissDoesNotSaveSummonDoes) {
    testing::HeadlessGame g;
    Value pet[] = {"pet3"};
    g.logic().CallFunction("PetOnSummon", pet);
    EXPECT_EQ(g.logic().global().g_CurSummonPetName, "pet3");
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    g.logic().CallFunction("PetOnDismiss", pet);
    EXPECT_EQ(g.logic().global().g_CurSummonPetName, "none");
    // Still the one save written by the summon, although the dismissal has already changed the
    // current pet to "none".
    EXPECT_EQ(g.journal().of("save").size(), 1u);
    EXPECT_EQ(Routes(g), std::vector<std::string>{"tabpetframe.OnPetDismissBySelf(lp,wp,0)"});
}

TEST(Callbacks, MergeDrugFoldsRetiredConsumables) {
    struct Case {
        const char *successor, *retired;
        double has, hadRetired, want;
    } cases[] = {{"addspeed", "addattack", 2, 3, 5},
                 {"rdcpoison", "nobuff", 1, 2, 3},
                 {"nodamage", "adddefence", 0, 0, 0}};
    testing::HeadlessGame g;
    // The property tables are loaded before the merge, as the last check dereferences the entry of
    // each retired item.
    g.host().host().entities().LoadProperty("scripts/property");
    auto& items = g.host().items();
    for (const auto& c : cases) {  // a pair of which neither is held is never touched before
        if (c.has + c.hadRetired <= 0) continue;
        items.SetItemNum("drug", c.successor, c.has);
        items.SetItemNum("drug", c.retired, c.hadRetired);
    }
    // One call handles every pair at once; for addspeed the 2 held and the 3 retired addattack
    // become 5, and addattack drops to 0.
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
    // The level is declared before the wave manager that receives its address, so it is destroyed
    // after it.
    testing::TestLevel level(g.logic());
    WaveMgr waves(g.logic());
    // Nothing on the module itself is called to clear the latch; the wave manager's reset does it
    // through the shared logic object.
    waves.reset(&level);
    EXPECT_FALSE(ui.IsGameLose());
}

TEST(Callbacks, VersionOfTheMigratedRecord) {
    testing::HeadlessGame g;
    auto& ui = g.logic().module<ui::uiglobal>();
    // 10000 is the answer as long as no version has been reported.
    EXPECT_EQ(ui.GetOldVersion(), 10000);
    Value v[] = {1.2};
    g.logic().CallTable("uiglobal", "OnVersionUpdate", v);
    EXPECT_EQ(ui.GetOldVersion(), 1.2);
    EXPECT_TRUE(g.journal().contains("print", "the version is 1.2"));
}

}  // namespace
}  // namespace ck
