/*
 * Runs one tutorial level on the shared academy map: a fixed wave list mixes goblins with message
 * words, and Update turns those words into a map tip or one of two scripted lessons. The lessons
 * are lists of polling steps that Init hands to the scenario before the first update. Each waits
 * for a cleared field, holds the waves back while it instructs the player and lets them run again
 * when it ends. Progress flags in the global state decide which parts a replay still gets.
 */
#include "logic/scripts/levels/acdemy_1r_2.h"

#include "host/host.h"
#include "host/interactive_entity.h"
#include "host/layout.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/window.h"
#include "logic/core/game.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/ui/playerteach_ui.h"

namespace ck::scripts::levels {

const Acdemy1rPlan& acdemy_1r_2::Plan() {
    using namespace acdemy_1r;
    // Static because the base class keeps a reference to the plan, not a copy. "msg_enchant"
    // closes its row and the next row asks for fewer than 1 alive, so the field has to empty just
    // where the enchant lesson needs it. The named goblins add up to 33 and the trend counts to
    // 18, 51 together, so a bound of 99 is no bar to the Over row. Budget at difficulty 2: 750 + 2
    // * 300 = 1350.
    static const Acdemy1rPlan plan{
        .boss = "audio/msc_sceneboss.ogg",
        .gold = 750,
        .goldStep = 300,
        .waves =
            {
                // Pace: seconds / fewer alive than.
                {1, 1, {{"msg_teach_map", "warning", Times("gbl_ft", 2), "gbl_ac_crb"}}},
                {3, 4, {{Times("gbl_ft", 3), "gbl_ac_crb", trend(red, 2, 4)}}},
                {3, 4, {{Times("gbl_ft", 3), "gbl_ac_crb", trend(red, 2, 4)}}},
                {3, 4, {{Times("gbl_ft", 3), "gbl_ac_crb", trend(blue, 2, 4)}}},
                {1, 4, {{"warning", Times("gbl_ft", 4), "gbl_ac_crb", "msg_enchant"}}},
                {1, 1, {{Times("gbl_ft", 3), "gbl_ac_crb", "gbl_ft"}}},
                {3, 8, {{Times("gbl_ft", 2), Times("gbl_ac_crb", 2), trend(red, 2, 6)}}},
                {1, 8, {{Times("gbl_ft", 3), "gbl_ac_crb", "msg_drop_wand"}}},
                {1, 99, {Over}},
            },
    };
    return plan;
}

acdemy_1r_2::acdemy_1r_2(Game& game) : Acdemy1rStory(game, kPath, 2, Plan()) { m_bWaveOn = false; }

void acdemy_1r_2::Init() {
    LevelScriptTable::Init();
    auto& g = game().global();
    m_bTeachMap = false;
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    m_touchIcon = Marker(touch::OnTouch.name, "scene/effects/ui/ui_pointer.fxp", {0, -12, 53}, 0);
    BuildTowers();
    ResetWaves();
    if (g.g_unlockNum == 2) m_waveMgr.m_bBeginWindow = true;
    m_bWaveOn = true;
    StartMusic();
    if (m_music) m_music->m_mscList["boss"] = plan().boss;
    m_timer = 0;
    m_step = 1;
    if (!g.g_bLightningUnlocked) LockToggle("ThunderBt");
    if (g.g_dtUnlockLv <= 0) Route(route::fight_IsShowTalentBt, "lp", "wp", 0);
    // A player past this level never gets the lesson.
    if (g.g_unlockNum > 2) g.g_numIsTeachEnchant = 1;
    // WriteSchedules stores into this object, so it has to exist first. It begins switched off;
    // the wave messages choose the scene.
    m_scenario = std::make_unique<Scenario>(game());
    m_scenario->init(*this);
    m_scenario->m_bSwitchOn = false;
    m_thBt = &HudToggle("ThunderBt");
    m_pointer3 = &host().layout().GetFrame("fight").Child<UiStatic>("Pointer3");
    WriteSchedules();
}

void acdemy_1r_2::Update() {
    LevelScriptTable::Update();
    auto& g = game().global();
    // Ahead of UpdateWaves, so a lesson step that finds the field empty can switch the waves off
    // before this update's wave pass.
    if (m_scenario) m_scenario->update();
    const double dt = host().global().ElapsedTime();
    m_levelTimer += dt;
    UpdateMapTip();
    // A trend entry's value stays in the field until the next message replaces it.
    if (m_msg == Value("msg_enchant")) {
        if (g.g_numIsTeachEnchant == 0 && m_scenario) m_scenario->setScene(1);
        m_msg = {};
    } else if (m_msg == Value("msg_teach_map")) {
        if (g.g_unlockNum <= 2) StartMapTip();
        m_msg = {};
    } else if (m_msg == Value("msg_drop_wand")) {
        // Picking up the staff sets the unlock flag, which keeps the lesson out of later runs; the
        // word is dropped either way.
        if (!g.g_bLightningUnlocked && g.g_unlockNum < 4 && m_scenario) m_scenario->setScene(2);
        m_msg = {};
    }
    m_timer += dt;
    UpdateWaves();
    UpdateTowers();
}

void acdemy_1r_2::WriteSchedules() {
    using Step = Scenario::Step;
    using S = Scenario;
    // The steps run long after this method has returned, so they hold this and copies of the
    // lambdas, not references to locals.
    auto waves = [this](bool on) { WaveSwitch(on); };
    auto miniMap = [this]() -> UiMiniMap& { return host().layout().GetFrame("map").Child<UiMiniMap>("smallmap"); };

    // The enchant lesson.
    S::Schedule s1 = {
        {0, "Print1", false,
         [this, waves](S& sc) {
             // Returning without nextStep keeps this step current, so the check repeats until no
             // enemy is left.
             if (host().global().GetEntityManager().GetEnemyCount() >= 1) return;
             if (CrystalDestroyed()) {
                 // An empty field with a fallen crystal ends the lesson untaught. The flags below
                 // stay unset, so another run can still give it.
                 waves(true);
                 sc.setSwitch(false);
                 return;
             }
             sc.nextStep();
             waves(false);
             Tip("teach_weapon_enchant");
             PlayArrow("fight", "Head", ui::ARROW_TO_RIGHT);
             Route(route::market_OnFirstOpenGoTeachIndex, "lp", "wp", ui::TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE);
             auto& g = game().global();
             g.g_tempNumIsTeachEnchant = 1;
             // Set when the lesson opens, not when it ends, so another "msg_enchant" cannot start
             // it over.
             g.g_numIsTeachEnchant = 1;
         }},
        {0, "Print1", false,
         [this](S& sc) {
             // This word may stay in the mailbox: the next wait asks for "skip_prompt", which it
             // cannot satisfy.
             if (!Mailed("msg_storeclosed")) return;
             StopArrow("fight", "Head");
             ClosePrompt();
             sc.nextStep();
         }},
        {1, "Print1", true, [this](S&) { Tip("teach_openstore_staff_enchant_over", true); }},
        {0, "Print1", false,
         [this, waves](S& sc) {
             if (!Mailed("skip_prompt")) return;
             ClosePrompt();
             ClearMail();
             waves(true);
             sc.setSwitch(false);
             Analytics("step_staff_upgrade");
         }},
        Step::Over(),
    };

    // The thunder staff.
    S::Schedule s2 = {
        {0, "Print1", false,
         [this](S& sc) { OnClearedField(sc); }},
    };
    // The scene is joined from three pieces whose order matters: the wait for the cleared field,
    // the shared reveal that drops the staff, then the pick-up and element steps that rely on
    // m_staff.
    AppendSteps(s2, StaffReveal({0.3, "staff_lightning_1", "scene/effects/dt/dec_dt_tran_thunder.fxp", "audio/ui_dtdian.ogg", 1}));
    AppendSteps(s2, {
        {1, "Print1", true,
         [this, waves, miniMap](S&) {
             InputOn(true);
             game().module<library>().MovieScreen(false);
             if (m_staff) m_staff->m_bPickable = false;
             waves(false);
             Tip("teach_pet_pickegg");
             miniMap().PlayAnimation("mission", 0, m_staff ? m_staff->m_pos : m_crystalPos);
         }},
        {0, "Print1", false,
         [this, miniMap](S& sc) {
             if (!m_staff || !m_staff->m_bPicked) return;
             sc.nextStep();
             // Stored by the next save, at the latest the victory's.
             game().global().g_bLightningUnlocked = true;
             miniMap().StopAnimation("mission");
         }},
        {0, "Print1", true, [this](S&) { HudToggle("ThunderBt").PlayAnimation(3); }},
        {1, "Print1", true,
         [this](S&) {
             UiCheckButton& th = HudToggle("ThunderBt");
             // Init's LockToggle left the disabled images on this toggle; the picked-up staff
             // brings its own symbols back.
             th.SetSymbol("SmallThunderBt", "BigThunderBt");
             th.SetDisable(true);
             PlayArrow("fight", "ThunderBt", ui::ARROW_TO_RIGHT);
             Tip("teach_element_th_2");
         }},
        {0, "Print1", false,
         [this](S& sc) {
             // Polls the element in use, not the mailbox, so closing a prompt does not count as
             // having switched.
             if (game().global().g_curElement != 3) return;
             StopArrow("fight", "IceBt");
             sc.nextStep();
             Tip("Tips_1_4", true);
         }},
        {0, "Print1", false,
         [this, waves](S& sc) {
             if (!Mailed("skip_prompt")) return;
             sc.nextStep();
             ClearMail();
             ClosePrompt();
             waves(true);
             m_waveMgr.m_bSkipWinCount = true;
             Analytics("step_lightning_staff");
         }},
        Step::Over(),
    });
    // The slots must match the numbers Update passes to setScene: 1 for enchanting, 2 for the
    // staff.
    m_scenario->m_schedule[1] = std::move(s1);
    m_scenario->m_schedule[2] = std::move(s2);
}

}  // namespace ck::scripts::levels
