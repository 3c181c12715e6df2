/*
 * Runs the tutorial level that teaches towers and pet feeding and ends with a witch doctor. Init
 * reads the progress flags and, if the tower lesson is due, holds waves and input until that
 * lesson releases them. From then on the wave list drives the level: its words reach
 * OnLevelMessage, which starts the feeding scene or the witch doctor's entrance. The tower lesson
 * and the entrance are step machines over the same m_step and m_timer, so they must not overlap,
 * while feeding runs in its own scenario.
 */
#include "logic/scripts/levels/acdemy_1r_3.h"

#include "host/host.h"
#include "host/interactive_entity.h"
#include "host/layout.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/window.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/global.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::levels {

const Acdemy1rPlan& acdemy_1r_3::Plan() {
    using namespace acdemy_1r;
    // "msg_pet_feed" ends its row and the next row needs fewer than 1 alive, so no new group can
    // arrive while the feeding lesson watches for the last enemy. Budget at difficulty 2: 900 + 2
    // * 400 = 1700.
    static const Acdemy1rPlan plan{
        .boss = "audio/msc_sceneboss.ogg",
        .gold = 900,
        .goldStep = 400,
        .waves =
            {
                // Pace: seconds / fewer alive than.
                {1, 1, {{"warning", Times("gbl_ac_crb", 3), trend(blue, 3, 4)}}},
                {1, 4, {{Times("gbl_ac_crb", 3)}}},
                {6, 5, {{Times("gbl_ft", 3), "gbl_ac_crb", trend(blue, 3, 4)}}},
                {1, 6, {{"gbl_ft", Times("gbl_ac_crb", 4), trend(blue, 3, 4)}}},
                {1, 6, {{"warning", Times("gbl_ft", 3), Times("gbl_ac_crb", 3), trend(red, 3, 5)}}},
                {1, 8, {{Times("gbl_ft", 3), Times("gbl_ac_crb", 2), trend(red, 3, 4), "msg_pet_feed"}}},
                {1, 1, {{"warning", Times("gbl_ft", 3), "gbl_ac_crb", "gbl_ft", "gbl_ac_crb", trend(red, 4, 5)}}},
                {3, 10, {{"msg_troll", Times("gbl_ft", 6), Times("gbl_ac_crb", 2)}}},
                {1, 99, {Over}},
            },
    };
    return plan;
}

acdemy_1r_3::acdemy_1r_3(Game& game) : Acdemy1rStory(game, kPath, 3, Plan()) {}

void acdemy_1r_3::Init() {
    LevelScriptTable::Init();
    auto& g = game().global();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    BuildTowers();
    if (!g.g_bLightningUnlocked) LockToggle("ThunderBt");
    m_thBt = &HudToggle("ThunderBt");
    // The lesson shows them, so they stand whenever it runs, whatever the towers' unlock.
    if (g.g_dtUnlockLv < 3 || g.g_numIsTeachDt == 0) {
        // The variable may share its name with the namespace: lookup to the left of :: ignores
        // variables.
        const std::string_view touch = touch::OnPointerClicked.name;
        // Reads the towers that BuildTowers has just placed, so it cannot move above that call. A
        // site without a tower yields the zero vector instead of an out-of-range read.
        auto site = [this](size_t k) { return k < m_dts.size() && m_dts[k] ? m_dts[k]->m_position : Vector3{}; };
        m_pointer1 = Marker(touch, "scene/effects/ui/ui_pointer.fxp", site(0).Add({0, 4, 0}), 0);
        m_pointer2 = Marker(touch, "scene/effects/ui/ui_pointer.fxp", site(1).Add({0, 4, 0}), 45);
    }
    StartMusic();
    ResetWaves();
    if (g.g_dtUnlockLv < 3) m_waveMgr.m_bBeginWindow = true;
    m_bWaveOn = true;
    if (g.g_numIsTeachDt == 0) {
        game().module<ui::uiglobal>().UpDataMoney(100, 0);
        m_bDtPrompt = true;
        InputOn(false);
        // Has to follow the general switch-on above, or the first group would walk in during the
        // tower lesson.
        m_bWaveOn = false;
    }
    // Without this lesson there is no scenario at all, which is why the other methods test the
    // pointer first.
    if (g.g_numIsTeachFeed < 1) {
        m_bTeachFeed = true;
        m_scenario = std::make_unique<Scenario>(game());
        m_scenario->init(*this);
        m_scenario->m_bSwitchOn = false;
        WriteFeedSchedule();
    }
    if (g.g_dtUnlockLv <= 0) Route(route::fight_IsShowTalentBt, "lp", "wp", 0);
}

void acdemy_1r_3::Update() {
    LevelScriptTable::Update();
    if (m_bTeachFeed && m_scenario) m_scenario->update();
    const double dt = host().global().ElapsedTime();
    m_levelTimer += dt;
    if (!m_msg.isNil()) {
        const Value msg = m_msg;
        // Emptied before the handler runs, so each word is handled once and anything posted
        // meanwhile is not wiped.
        m_msg = {};
        OnLevelMessage(msg);
    }
    if (m_bBoss) UpdateWitchDoctor(dt);
    if (DeathWhileHeld()) WaveSwitch(true);
    // A fallen crystal overrides the switch: the wave manager keeps running even if a lesson is
    // holding the waves.
    if (m_bWaveOn || CrystalDestroyed()) m_waveMgr.update();
    UpdateTowers();
    if (m_bDtPrompt) UpdateTowerLesson(dt);
}

void acdemy_1r_3::OnLevelMessage(const Value& msg) {
    auto& g = game().global();
    if (msg == Value("msg_troll")) {
        // Clock and step are taken over from the tower lesson, so both start afresh here.
        m_timer = 0;
        m_bBoss = true;
        m_step = 1;
    } else if (msg == Value("msg_pet_feed")) {
        if (g.g_unlockNum <= 3 && g.g_numIsTeachFeed <= 0) {
            if (m_scenario) m_scenario->setScene(1);
        } else if (g.g_unlockNum > 3) {
            // A player already past this level counts as taught. One who is not, but has had the
            // lesson, matches neither branch and nothing happens.
            g.g_numIsTeachFeed = 1;
        }
    }
}

void acdemy_1r_3::ShowPointers(bool show) const {
    // The markers exist only if Init found a reason to make them, so either may be null.
    for (InteractiveEntity* p : {m_pointer1, m_pointer2})
        if (p) p->Show(show);
}

void acdemy_1r_3::UpdateTowerLesson(double dt) {
    auto& g = game().global();
    UiMiniMap& map = host().layout().GetFrame("map").Child<UiMiniMap>("smallmap");
    auto site = [this](size_t k) { return k < m_dts.size() && m_dts[k] ? m_dts[k]->m_position : Vector3{}; };
    // The clock restarts at each change of step, so the limits below are waits within a step. Once
    // the market closes, steps 3, 4 and 7 each wait a little over 1 second, and the markers appear
    // after just over 3.
    m_timer += dt;
    if (m_step == 1) {
        if (!(m_timer > 1.5)) return;
        // m_step is a double, which leaves room for a step between 1 and 2. The == tests are
        // exact, since 1.5 and small whole numbers have exact binary forms.
        m_step = 1.5;
        m_timer = 0;
        Tip("teach_pt_open");
        PlayArrow("fight", "Head", ui::ARROW_TO_RIGHT);
        Route(route::market_OnFirstOpenGoTeachIndex, "lp", "wp", ui::TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT);
        WaveSwitch(false);
        Route(route::fight_IsShowTalentBt, "lp", "wp", 1);
    } else if (m_step == 1.5) {
        if (!Mailed("msg_storeclosed")) return;
        StopArrow("fight", "Head");
        ClosePrompt();
        m_timer = 0;
        m_step = 2;
        g.g_numIsTeachDt = 1;
    } else if (m_step == 2) {
        m_step = 3;
        game().module<library>().MovieScreen(true);
        m_timer = 0;
    } else if (m_step == 3) {
        if (!(m_timer > 1)) return;
        m_step = 4;
        auto& entities = host().global().GetEntityManager();
        entities.PlayEffect("scene/effects/characters/dec_player_lvup.fxp", site(0), 1);
        entities.PlayEffect("scene/effects/characters/dec_player_lvup.fxp", site(1), 1);
        host().global().PlaySound("audio/event_player_levelup.ogg", 0);
        m_timer = 0;
    } else if (m_step == 4) {
        if (!(m_timer > 1)) return;
        m_step = 5;
        m_timer = 0;
    } else if (m_step == 5 || m_step == 6) {
        // Steps 5 and 6 wait for nothing and pass in one update each.
        m_step += 1;
        m_timer = 0;
    } else if (m_step == 7) {
        if (!(m_timer > 1)) return;
        m_step = 8;
        m_timer = 0;
        InputOn(true);
        game().module<library>().MovieScreen(false);
        ShowPointers(true);
        map.PlayAnimation("mission", 0, site(0));
        map.PlayAnimation("mission2", 0, site(1));
        Tip("teach_dt_2");
    } else if (m_step == 8) {
        if (!(m_timer > 1)) return;
        // The player can go back and forth between the first two words, with tip and markers
        // following; only "dt_charging" moves the lesson on.
        const Value word = game().module<defencetower>().GetDtMsg();
        if (word == Value("msg_element")) {
            Tip("teach_dt_3");
            ShowPointers(false);
        } else if (word == Value("dt_main")) {
            ShowPointers(true);
            Tip("teach_dt_2");
        } else if (word == Value("dt_charging")) {
            m_step = 9;
            m_timer = 0;
            ShowPointers(false);
            map.StopAnimation("mission");
            map.StopAnimation("mission2");
        }
    } else if (m_step == 9) {
        ClosePrompt();
        m_step = 10;
        m_timer = 0;
    } else if (m_step == 10) {
        if (!(m_timer > 3)) return;
        Tip("teach_dt_4", true);
        m_timer = 0;
        m_step = 11;
        InputOn(false);
    } else if (m_step == 11) {
        if (!Mailed("skip_prompt")) return;
        Tip("teach_dt_5", true);
        m_timer = 0;
        m_step = 12;
        // Without this, step 12 would find the same "skip_prompt" on the next update and close
        // "teach_dt_5" before it could be read.
        ClearMail();
    } else if (m_step == 12) {
        if (!Mailed("skip_prompt")) return;
        ClearMail();
        m_timer = 0;
        m_step = 1;
        // Stops Update from calling this method, which frees m_step and m_timer for the witch
        // doctor.
        m_bDtPrompt = false;
        ClosePrompt();
        WaveSwitch(true);
        // Comes after g_numIsTeachDt was set in step 1.5, so the save can include the finished
        // lesson.
        game().module<SaveData>().Save();
        InputOn(true);
        Analytics("step_dt");
    }
}

// Its clock runs from "msg_troll" through every step; the tower lesson, the clock's only
// other user, has ended before any message of the list can come.
void acdemy_1r_3::UpdateWitchDoctor(double dt) {
    auto& g = game().global();
    m_timer += dt;
    // The clock is not reset between steps, so the limits count from "msg_troll": creation after
    // 0.1 seconds, music after 2, attack after 6. The else-if chain takes at most one step per
    // update.
    if (m_step == 1 && m_timer > 0.1) {
        m_step = 2;
        const Vector3 at = game().module<ai::ai>().point(1).value_or(Vector3{});
        EnemyMade made = game().module<library>().createEnemy(Value("gbl_wd"), at);
        m_troll = made.enemy;
        m_cb_troll = made.table;
        if (m_cb_troll && g.g_unlockNum < 4) {
            m_cb_troll->m_dropItems = Kinds({"coin_500"});
            // One rate for the one kind above; the two lists have to stay the same length.
            m_cb_troll->m_dropRates = {1};
        }
    } else if (m_step == 2 && m_timer > 1) {
        m_step = 3;
    } else if (m_step == 3 && m_timer > 2) {
        m_step = 4;
        if (g.g_unlockNum < 4 && m_music) m_music->playMsc(game(), "boss");
    } else if (m_step == 4 && m_timer > 5) {
        m_step = 5;
    } else if (m_step == 5 && m_timer > 6) {
        m_msg = {};
        if (m_troll) m_troll->SetAttackAI(2);
        // No branch matches step 6, so later calls only advance the clock.
        m_step = 6;
        m_timer = 0;
    }
}

void acdemy_1r_3::WriteFeedSchedule() {
    using Step = Scenario::Step;
    using S = Scenario;
    // Wraps a step so that it runs only after a tap. The wrapper leaves the word in place, so each
    // handler has to call ClearMail itself; otherwise one tap would run through the tap steps that
    // follow. The handler is captured by value because the steps outlive this method.
    auto onTap = [this](std::function<void(S&)> then) {
        return [this, then](S& sc) {
            if (!Mailed("skip_prompt")) return;
            then(sc);
        };
    };
    S::Schedule s1 = {
        {1, "Print1", false,
         [this](S& sc) {
             EntityManager& entities = host().global().GetEntityManager();
             if (entities.GetEnemyCount() != 1) return;
             Entity* last = entities.GetEnemy(0);
             // Catches the last enemy when its health is gone but it still counts as one on the
             // field. The next group needs a count below 1, so the waves can be stopped before it
             // comes.
             if (!last || last->GetCurHP() > 0) return;
             sc.nextStep();
             Tip("teach_pet_feed_begin", true);
             game().global().SendGlobalMsg("msg_pet_feed");
             WaveSwitch(false);
         }},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             Tip("teach_pet_feed_begin2");
             Route(route::market_OnFirstOpenGoTeachIndex, "lp", "wp", ui::TE_FIRST_OPEN_MARKET_GO_PET_FEED);
             PlayArrow("fight", "PetState_Bt", ui::ARROW_TO_RIGHT);
             // Update goes by m_bTeachFeed, fixed in Init, so raising this flag halfway does not
             // cut the running scene short.
             game().global().g_numIsTeachFeed = 1;
             Route(route::fight_OnLightPetBt, "lp", "wp", 0);
         })},
        {0.3, "Print1", false,
         [this](S& sc) {
             if (!Mailed("msg_storeclosed")) return;
             StopArrow("fight", "PetState_Bt");
             ClosePrompt();
             sc.nextStep();
             Tip("teach_pet_feed_over", true);
         }},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             Tip("teach_pet_feed_over2", true);
         })},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             Tip("teach_pet_feed_over2", true);
         })},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             ClosePrompt();
             // Releases the hold from the first step, and the wave list goes on with the group
             // after "msg_pet_feed".
             WaveSwitch(true);
             Analytics("step_feed");
         })},
        Step::Over(),
    };
    // Slot 1 is the scene that OnLevelMessage asks for.
    m_scenario->m_schedule[1] = std::move(s1);
}

}  // namespace ck::scripts::levels
