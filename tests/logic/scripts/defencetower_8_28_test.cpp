// The older tower module on its own: a game that adopts it, one tower owning its
// buttons, built for 100 and charged level by level up to the general unlock level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless/sim/towers.h"
#include "logic/scripts/defencetower_8_28.h"
#include "logic/scripts/global.h"
#include "logic/ui/uisound.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace scripts;
using Old = defencetower_8_28;
using testing::WithFrameTime;

// Both points are at the tower's height, so only x counts: the squared distances to a tower on the
// origin's site are 9 and 900.
const Vector3 kNear{3, 2.13, 0};
const Vector3 kFar{30, 2.13, 0};

// One game with one tower and the player beside it. The unlock level is set before the tower is
// made, so its init and its first update both see it. The closing frame lets the tower notice the
// player and show its main button, which the tests touch straight away.
struct OldSite {
    explicit OldSite(double unlock = 3) : g(WithFrameTime(0.25)), dt(Old::Load(g.logic())) {
        g.logic().host().ui().LoadFile("ui/ui.lyt");
        g.logic().global().g_dtUnlockLv = unlock;
        tower = dt.AddDefTower({0, 0, 0});
        tower->init();
        walkTo(kNear);
        frames(1);
    }
    // The host's frame runs first, then the tower's update, which is called from here. A frame
    // lasts 0.25 s, so 4 frames make a second.
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            g.Frames(1);
            tower->update();
        }
    }
    void walkTo(const Vector3& p) { g.host().world().GetPlayer().SetPos(p); }
    bool touch(InteractiveEntity* b) { return g.host().world().touch(b); }
    // Any name other than fire or ice gives the thunder button; the element itself is called
    // lightning.
    InteractiveEntity* button(std::string_view el) {
        return el == "fire" ? tower->m_fireButton : el == "ice" ? tower->m_iceButton : tower->m_thunderButton;
    }
    headless::HDefenseTower& actor() { return dynamic_cast<headless::HDefenseTower&>(*tower->m_actor); }
    static headless::HInteractive& bt(InteractiveEntity* b) { return dynamic_cast<headless::HInteractive&>(*b); }
    global& gl() { return g.logic().global(); }

    // The order of these members matters: dt is loaded from g, so g must be built before it, and
    // the tower is destroyed before the game it lives in.
    testing::HeadlessGame g;
    Old& dt;
    std::unique_ptr<Old::DefTower> tower;
};

TEST(OldDefenceTower, LivesUnderItsOwnKeyAndAnswersTheTouchNames) {
    OldSite s;
    // The key is spelled with a dot, unlike the C++ name, and must lead to the very object that
    // Load returned.
    EXPECT_EQ(s.g.logic().table("scripts/defencetower_8.28"), &s.dt);
    EXPECT_EQ(Old::DefTower(s.g.logic()).m_maxLv, 3);
    // The value lists are indexed by level minus one: index 0 is level 1, and price.fire[2] is the
    // 1500 paid to reach level 3.
    EXPECT_EQ(Old::data_ice_atkIntv[0], 3);
    EXPECT_EQ(Old::price.fire[2], 1500);
}

// Every element's build: gold, bar, values, sounds, the charge button's icon.
TEST(OldDefenceTower, BuildTable) {
    // The attribute and icon names say thunder where the element says lightning, so both spellings
    // have to be kept apart in the rows.
    struct Row {
        const char* element;
        double health, interval;
        const char* attribute;
        const char* icon;
        bool thunderbolt;
    } rows[] = {
        {"fire", 2.015488, 1.5, "dt_fire", "scene/effects/ui/dec_fire_lv1.fxp", false},
        {"ice", 0, 3, "dt_ice", "scene/effects/ui/dec_ice_lv1.fxp", false},
        {"lightning", 0.154548, 2.2, "dt_thunder", "scene/effects/ui/dec_thunder_lv1.fxp", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.element);
        OldSite s;
        s.gl().setGold(99);
        // The touch counts as received even when the gold falls short; the refusal shows only in
        // the buttons staying closed and in the bounce.
        ASSERT_TRUE(s.touch(s.tower->m_mainButton));
        EXPECT_FALSE(s.tower->m_bShowElement);  // 99 only bounces
        EXPECT_DOUBLE_EQ(OldSite::bt(s.tower->m_mainButton).fade, 0.3);
        s.gl().setGold(100);
        ASSERT_TRUE(s.touch(s.tower->m_mainButton));
        ASSERT_TRUE(s.tower->m_bShowElement);
        ASSERT_TRUE(s.touch(s.button(r.element)));
        // No frame runs between the touch and these checks, so payment, level, values and sounds
        // must all be done within the touch itself.
        EXPECT_EQ(s.gl().GetGold(), 0);
        EXPECT_EQ(s.tower->m_curLv, 1);
        EXPECT_EQ(s.tower->m_element, r.element);
        EXPECT_TRUE(s.actor().active);
        EXPECT_EQ(s.actor().GetMaxHP(), 100);
        EXPECT_DOUBLE_EQ(s.actor().GetCurHP(), r.health);
        EXPECT_EQ(s.actor().GetID(), r.attribute);
        EXPECT_EQ(s.actor().interval, r.interval);
        EXPECT_EQ(OldSite::bt(s.tower->m_chargeButton).effect, r.icon);
        EXPECT_FALSE(OldSite::bt(s.tower->m_mainButton).shown);
        EXPECT_EQ(s.gl().g_curDtActivedSum, 1);
        const Old::Element& el = *Old::FindElement(r.element);
        EXPECT_EQ(s.tower->m_lvUpSound, el.activeSound);
        EXPECT_EQ(s.g.journal().count("sound", el.activeSound), 1u);
        // The bolt strikes at the tower's own height of 2.13 and belongs to lightning alone, so
        // the other elements must log neither it nor the explosion sound.
        EXPECT_EQ(s.g.journal().count("effect", "scene/effects/characters/spell_thunderbolt.fxp at (0,2.13,0)"),
                  r.thunderbolt ? 1u : 0u);
        EXPECT_EQ(s.g.journal().count("sound", "audio/hit_fireball_explode.ogg"), r.thunderbolt ? 1u : 0u);
    }
}

// One fire tower from its build to the top: the offer after 1.5 s on, each paid charge
// granting the next level after the 1-s effect, the top where nothing more is offered.
TEST(OldDefenceTower, ChargeTable) {
    // The rows run in order on one tower, each starting from the level the last one left, so they
    // cannot be reordered or run singly. Only the gold is set anew for each row. The first wait is
    // 6 frames, exactly 1.5 s, and brings no offer; the seventh frame, at 1.75 s, does.
    enum Act { Wait, Charge };
    struct Row {
        const char* what;
        double gold;
        Act act;
        long frames;
        double goldAfter, level;
        bool offered, touchable;
        const char* icon;
        double maxHp;
        const char* attribute;
    } rows[] = {
        {"1.5 s on: not yet", 0, Wait, 6, 0, 1, false, false, "dec_fire_lv1", 100, "dt_fire"},
        {"past 1.5 s: offered", 0, Wait, 1, 0, 1, true, true, "dec_fire_lv1", 100, "dt_fire"},
        {"short of 500", 499, Charge, 6, 499, 1, true, true, "dec_fire_lv1", 100, "dt_fire"},
        {"500 to level 2", 500, Charge, 6, 0, 2, true, true, "dec_fire_lv2", 200, "dt_fire_lv2"},
        {"short of 1500", 1499, Charge, 6, 1499, 2, true, true, "dec_fire_lv2", 200, "dt_fire_lv2"},
        {"1500 to the top", 1500, Charge, 6, 0, 3, true, false, "dec_fire_lv3", 300, "dt_fire_lv3"},
        {"at the top nothing happens", 5000, Charge, 6, 5000, 3, true, false, "dec_fire_lv3", 300, "dt_fire_lv3"},
    };
    OldSite s;
    s.gl().setGold(100);
    s.touch(s.tower->m_mainButton);
    s.touch(s.tower->m_fireButton);
    // A reference to the live button, so each row reads its current state.
    const auto& charge = OldSite::bt(s.tower->m_chargeButton);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        s.gl().setGold(r.gold);
        if (r.act == Charge) {
            // The arguments are the touched button and then the tower that owns it. Calling the
            // handler by name also reaches it at the top level, where the button can no longer be
            // touched.
            Value args[] = {Value(static_cast<HostObject*>(s.tower->m_chargeButton)),
                            Value(static_cast<LogicTable*>(s.tower.get()))};
            s.g.logic().CallFunction("OnChargeClicked", args);
        }
        s.frames(r.frames);
        EXPECT_EQ(s.gl().GetGold(), r.goldAfter);
        EXPECT_EQ(s.tower->m_curLv, r.level);
        EXPECT_EQ(s.tower->m_bChargeButtonOpened, r.offered);
        // At the top the offer flag stays set while the button is no longer both shown and
        // enabled, so the two are checked separately.
        EXPECT_EQ(charge.enabled && charge.shown, r.touchable);
        EXPECT_EQ(charge.effect, "scene/effects/ui/" + std::string(r.icon) + ".fxp");
        EXPECT_EQ(s.actor().GetMaxHP(), r.maxHp);
        EXPECT_EQ(s.actor().GetID(), r.attribute);
    }
    EXPECT_TRUE(s.tower->m_bMaxLv);
    EXPECT_EQ(s.actor().activeLook, res_f[2]);
    // Two level-ups, 1 to 2 and 2 to 3, give two effects; the refused charges and the one at the
    // top add none. The effect sits 4 below the tower's height: 2.13 - 4 = -1.87.
    EXPECT_EQ(s.g.journal().count("effect", std::string(dec_fire_lvup) + " at (0,-1.87,0)"), 2u);
}

TEST(OldDefenceTower, GeneralUnlockBoundsTheTower) {
    {
        SCOPED_TRACE("unlock 1: the build is the top");
        OldSite s(1);
        s.gl().setGold(100);
        s.touch(s.tower->m_mainButton);
        s.touch(s.tower->m_iceButton);
        // 20 frames are 5 s, far past the 1.5 s after which an offer would come, so its absence is
        // no matter of timing.
        s.frames(20);
        EXPECT_TRUE(s.tower->m_bMaxLv);
        // The icon is that of level 3 although the tower stands at level 1: it shows that the top
        // is reached, not the level.
        EXPECT_EQ(OldSite::bt(s.tower->m_chargeButton).effect, "scene/effects/ui/dec_ice_lv3.fxp");
        EXPECT_FALSE(s.tower->m_bChargeButtonOpened);
        EXPECT_FALSE(OldSite::bt(s.tower->m_chargeButton).shown);
    }
    {
        SCOPED_TRACE("unlock 0: nothing at all");
        // The player already stands next to the tower, so only the unlock level can keep the main
        // button hidden.
        OldSite s(0);
        s.frames(10);
        EXPECT_FALSE(OldSite::bt(s.tower->m_mainButton).shown);
        EXPECT_FALSE(s.tower->m_bShowButton);
    }
}

TEST(OldDefenceTower, ButtonsFollowThePlayerAndTheOffHandler) {
    OldSite s;
    EXPECT_TRUE(OldSite::bt(s.tower->m_mainButton).shown);
    // The off button is outside the clickable group, which is why its handler is called by name
    // further down.
    EXPECT_FALSE(s.g.host().world().inGroup(s.tower->m_offButton, group::kClickable));
    s.gl().setGold(500);
    s.touch(s.tower->m_mainButton);
    // Leaving with the element buttons open must close them too, not just hide the main button.
    s.walkTo(kFar);
    s.frames(1);
    EXPECT_FALSE(OldSite::bt(s.tower->m_mainButton).shown);
    EXPECT_FALSE(s.tower->m_bShowElement);
    EXPECT_FALSE(OldSite::bt(s.tower->m_fireButton).enabled);
    s.walkTo(kNear);
    // One frame is needed after the return, since the main button is shown again by the tower's
    // update and must be there before it is touched.
    s.frames(1);
    s.touch(s.tower->m_mainButton);
    s.touch(s.tower->m_fireButton);
    // 7 frames are 1.75 s, just past the 1.5 s wait.
    s.frames(7);  // offered
    s.walkTo(kFar);
    s.frames(1);
    EXPECT_FALSE(OldSite::bt(s.tower->m_chargeButton).shown);
    s.walkTo(kNear);
    s.frames(1);
    // A single frame brings the charge button back, so an offer once made does not wait its 1.5 s
    // again.
    EXPECT_TRUE(OldSite::bt(s.tower->m_chargeButton).shown);
    EXPECT_TRUE(OldSite::bt(s.tower->m_chargeButton).enabled);

    Value args[] = {Value(static_cast<HostObject*>(s.tower->m_offButton)),
                    Value(static_cast<LogicTable*>(s.tower.get()))};
    // Counted beforehand, so the check below sees only the sound of this call.
    const size_t sounds = s.g.journal().count("sound", ui::uisound.bt_deactive);
    s.g.logic().CallFunction("OnOffClicked", args);
    EXPECT_FALSE(s.actor().active);
    EXPECT_EQ(s.gl().g_dtPoint, 1);
    EXPECT_EQ(s.g.host().functions().towerNumber, 1);
    EXPECT_EQ(s.g.journal().count("sound", ui::uisound.bt_deactive), sounds + 1);
}

// A build whose gold was spent after the buttons opened is refused; a touch that
// names no tower changes nothing.
TEST(OldDefenceTower, StrayTouchesChangeNothing) {
    OldSite s;
    s.gl().setGold(100);
    s.touch(s.tower->m_mainButton);
    // The main button was opened with enough gold, so the refusal must come from a second look at
    // the gold when the element is touched. Nothing is taken: the 40 stay.
    s.gl().setGold(40);
    s.touch(s.tower->m_fireButton);
    EXPECT_EQ(s.tower->m_curLv, 0);
    EXPECT_EQ(s.gl().GetGold(), 40);
    // An empty value for the button and a string for the owner: neither leads to a tower, and both
    // handlers must return without touching the one that exists.
    Value args[] = {Value(), Value("tower")};
    s.g.logic().CallFunction("OnFireClicked", args);
    s.g.logic().CallFunction("OnChargeClicked", args);
    EXPECT_EQ(s.g.journal().count("print", "OnFireClicked: the touched button belongs to no tower of this level"), 1u);
    EXPECT_EQ(s.tower->m_curLv, 0);
}

}  // namespace
}  // namespace ck
