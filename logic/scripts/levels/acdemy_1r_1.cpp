/*
 * Runs the opening level of the academy map: Acdemy1rStory holds helpers for story levels, and
 * acdemy_1r_1 adds the wave plan and the tutorial. Init reads the ice unlock flag and builds the
 * Scenario with its schedules only for a teaching run. Update advances the scenario, hands at most
 * one waiting message to OnLevelMessage, and then runs the wave manager unless the waves are held.
 * Messages move the scenario to its talent or ice staff scene, and the steps hold and release the
 * waves around their prompts. Steps run after WriteSchedules has returned, so they reach markers,
 * enemies and the staff through members.
 */
#include "logic/scripts/levels/acdemy_1r_1.h"

#include "host/classes.h"
#include "host/game_trigger.h"
#include "host/host.h"
#include "host/interactive_entity.h"
#include "host/layout.h"
#include "host/towers.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/window.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_acdemy_1r.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::levels {

// ---------------------------------------------------------------------------
// The map's story levels
// ---------------------------------------------------------------------------

Acdemy1rStory::Acdemy1rStory(Game& game, const char* path, double level, const Acdemy1rPlan& plan)
    : BattleLevel(game, path, 2, level), plan_(plan) {
    m_playerPos = {0, -17.71, 38};
    m_crystalPos = {0, -17, 53};
    // InitWaves is called back with a plain level table, which is why it has to cast back to this
    // class to reach the plan.
    m_waveMgr.init = &Acdemy1rStory::InitWaves;
}

void Acdemy1rStory::LoadMap(Game& game) {
    ai::ai_acdemy_1r::Load(game);
    LoadBattleModule(game);
}

void Acdemy1rStory::FillTowerSites(std::vector<Vector3>& dt_pos) { dt_pos = {{-13.04, -15.6, 40.15}, {13.04, -15.6, 40.15}}; }

void Acdemy1rStory::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    // With a table of another class the cast gives null, and the wave manager is left without
    // level, spawn point or gold budget.
    auto* level = dynamic_cast<Acdemy1rStory*>(table);
    if (!level) {
        wave.game().Print("first academy map's waves: the level table is no level of the map");
        return;
    }
    wave.TakeLevel(level);
    const Acdemy1rPlan& plan = level->plan_;
    const Vector3 at = wave.game().module<ai::ai>().point(1).value_or(Vector3{});
    wave.AddPoint("northPoint", at, ListOf(plan.waves, 0));
    wave.m_remainsLimit = LimitsOf(plan.waves);
    wave.m_intervalList = IntervalsOf(plan.waves);
    const double difficulty = wave.game().module<GameEntry>().GetGameDifficulty();
    // The budget grows linearly with difficulty: with level 1's 500 and 200, a difficulty of 2
    // gives 500 + 200 * 2 = 900.
    wave.SetGoldBudget(plan.gold + plan.goldStep * difficulty, 0.35);
}

Value Acdemy1rStory::Route(const RoutedCall& call, const Value& a, const Value& b, const Value& c) const {
    return SendScriptMsg(host().global(), call, a, b, c);
}

void Acdemy1rStory::Tip(std::string_view key, bool tap) const { game().module<library>().SetTeachInfo(key, {}, tap); }
void Acdemy1rStory::ClosePrompt() const { game().module<library>().ClosePrompt(); }
bool Acdemy1rStory::Mailed(std::string_view word) const { return game().global().GlobalMsgIs(word); }
void Acdemy1rStory::ClearMail() const { game().global().ResetGlobalMsg(); }
void Acdemy1rStory::Analytics(std::string_view step) const {
    host().global().EventNoticeEx("tutorial_step", Value(std::string(step)));
}

void Acdemy1rStory::PlayArrow(const char* window, const char* control, double direction) const {
    Route(route::playerteach_ui_OnPlayArrow, window, control, direction);
}
void Acdemy1rStory::StopArrow(const char* window, const char* control) const {
    Route(route::playerteach_ui_OnStopTeachArrow, window, control, 3);
}

void Acdemy1rStory::InputOn(bool on) const {
    host().ui().EnableGameInput(on);
    // Input is switched even when no player exists yet; only the player's own state and pause
    // depend on one. ResetState comes along with either direction, so a step that must keep the
    // player's state has to switch input and pause by itself.
    if (!m_player) return;
    m_player->ResetState();
    m_player->PauseLogic(!on);
}

// A missing crystal counts as standing, so a level without one is not treated as lost.
bool Acdemy1rStory::CrystalDestroyed() const { return m_crystal && m_crystal->GetCurHP() <= 0; }

UiButton& Acdemy1rStory::HudButton(const char* control) const {
    return host().layout().GetFrame("fight").Child<UiButton>(control);
}
UiCheckButton& Acdemy1rStory::HudToggle(const char* control) const {
    return host().layout().GetFrame("fight").Child<UiCheckButton>(control);
}
void Acdemy1rStory::LockToggle(const char* control) const {
    UiCheckButton& bt = HudToggle(control);
    bt.SetSymbol("BtDisable", "BtDisable");
    // False goes with the locked look here. The ice staff schedule passes true when it gives the
    // button its normal symbols back, so keep the two calls in step.
    bt.SetDisable(false);
}

InteractiveEntity* Acdemy1rStory::Marker(std::string_view touch, const char* effect, const Vector3& at, double turn) const {
    // The entity takes this level as a mutable table for its touch handler, while the method
    // itself is const, hence the cast.
    InteractiveEntity& m = host().classes().NewInteractiveEntity(touch, Value(static_cast<LogicTable*>(const_cast<Acdemy1rStory*>(this))));
    m.LoadEffect(effect);
    m.SetPos(at);
    if (turn != 0) m.SetRotateY(turn);
    // A marker starts hidden and disabled; a tutorial step places it and shows it when it is
    // needed.
    m.Show(false);
    m.Enable(false);
    host().global().GetEntityManager().AddEntityRef(&m, group::kClickable);
    return &m;
}

void Acdemy1rStory::StartMapTip() {
    m_bTeachMap = true;
    m_step_map = 0;
    m_timer = 0;
}

void Acdemy1rStory::UpdateMapTip() {
    if (!m_bTeachMap) return;
    // The timer restarts between the two stages, so the tip appears after 3 seconds and closes 6
    // seconds later, about 9 after StartMapTip. The step number keeps the second stage from
    // running before the first.
    if (m_timer > 3 && m_step_map == 0) {
        m_timer = 0;
        m_step_map = 1;
        Tip("Tips_r_2");
        Route(route::map_PlayMapTeachAnimation, "lp", "wp", 0);
    } else if (m_timer > 6 && m_step_map == 1) {
        m_bTeachMap = false;
        m_timer = 0;
        ClosePrompt();
        Route(route::map_StopapTeachAnimation, "lp", "wp", 0);
    }
}

bool Acdemy1rStory::FollowLastEnemy() {
    EntityManager& entities = host().global().GetEntityManager();
    if (entities.GetEnemyCount() >= 1) {
        // The position is overwritten on each call while enemies remain, so once the field is
        // empty it holds the place where the last one was seen. DropStaff uses it for the staff.
        if (Entity* first = entities.GetEnemy(0)) {
            m_staffPos = first->GetPos();
            m_bStaffPosSet = true;
        }
        return false;
    }
    return true;
}

// A field already empty when the drop's message came has shown no enemy: the staff lies at
// the crystal, where the player stands guard.
Scenario::Schedule Acdemy1rStory::StaffReveal(const StaffRevealPlan& plan) {
    using S = Scenario;
    // The captures copy the plan's fields, because the plan may be a temporary that is gone when
    // the steps run. The staff is dropped hidden, the camera goes to it, the effect plays, and
    // only then is it shown. Input stays off and the movie screen on at the end: the schedule that
    // appends these steps must undo both.
    return {
        {plan.dropDelay, "Print1", true,
         [this, kind = plan.kind](S&) {
             game().module<library>().MovieScreen(true);
             InputOn(false);
             DropStaff(kind);
         }},
        {1, "Print1", true,
         [this](S&) {
             if (m_staff && m_staff->m_entity) host().global().SetCameraTarget(m_staff->m_entity);
         }},
        {1, "Print1", true,
         [this, effect = plan.effect, sound = plan.sound](S&) {
             if (m_staff) host().global().GetEntityManager().PlayEffect(effect, m_staff->m_pos, 1);
             host().global().PlaySound(sound, 0);
         }},
        {1, "Print1", true,
         [this](S&) {
             if (m_staff && m_staff->m_entity) m_staff->m_entity->Show(true);
         }},
        {plan.backDelay, "Print1", true, [this](S&) { host().global().SetCameraTarget(m_player); }},
    };
}

void Acdemy1rStory::OnClearedField(Scenario& sc) {
    if (!FollowLastEnemy()) return;
    // With the crystal standing the scene goes on and the waves stay held. With it destroyed the
    // scene is given up and the waves are released, so the level can run to its end instead of
    // waiting on a staff.
    if (!CrystalDestroyed()) {
        sc.nextStep();
        WaveSwitch(false);
    } else {
        WaveSwitch(true);
        sc.setSwitch(false);
    }
}

void Acdemy1rStory::AppendSteps(Scenario::Schedule& to, Scenario::Schedule steps) {
    to.insert(to.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

std::shared_ptr<pickable_item> Acdemy1rStory::DropStaff(const char* kind) {
    // Until FollowLastEnemy has seen an enemy there is no recorded position, so the crystal's
    // place is used.
    const Vector3 at = m_bStaffPosSet ? m_staffPos : m_crystalPos;
    m_staff = game().module<drop>().DropItem(at, kind, 1);
    // The drop may yield no item or one without an entity, which is why the later steps test both
    // pointers before using them.
    if (m_staff) {
        m_staff->m_bPickable = false;
        if (m_staff->m_entity) m_staff->m_entity->Show(false);
    }
    return m_staff;
}

// ---------------------------------------------------------------------------
// Level 1
// ---------------------------------------------------------------------------

const Acdemy1rPlan& acdemy_1r_1::Plan() {
    using namespace acdemy_1r;
    // Built once on the first call and shared afterwards, so the reference stays valid for each
    // level object made from it. The msg_levelup and msg_drop_staff words in the wave lists are
    // the ones OnLevelMessage answers; renaming one means changing both places.
    static const Acdemy1rPlan plan{
        .boss = "audio/msc_scene.ogg",
        .gold = 500,
        .goldStep = 200,
        .waves =
            {
                // Pace: seconds / fewer alive than.
                {1, 3, {{"msg_waveoff", "warning", trend(red, 1, 4), Times("gbl_ft", 3)}}},
                {1, 3, {{Times("gbl_ft", 3), trend(red, 1, 4), trend(blue, 1, 6)}}},
                {1, 3, {{"warning", Times("gbl_ft", 4), trend(blue, 1, 4), "msg_levelup"}}},
                {1, 1, {{"warning", Times("gbl_ft", 4), trend(blue, 1, 4)}}},
                {4, 5, {{Times("gbl_ft", 5), trend(blue, 2, 1), trend(red, 1, 3), "msg_drop_staff"}}},
                {1, 99, {Over}},
            },
    };
    return plan;
}

// Replaces the base class's start beside the crystal. From z = -37 to the crystal at z = 53 is
// about 90 units, which leaves room for the walking lesson and its marks at 75, 25 and 15.
acdemy_1r_1::acdemy_1r_1(Game& game) : Acdemy1rStory(game, kPath, 1, Plan()) { m_playerPos = {0, -18, -37}; }

// Without a player the distance is 0, which meets each of the walking lesson's limits instead of
// blocking them.
double acdemy_1r_1::CrystalDistance() const { return m_player ? m_player->GetPos().Distance(m_crystalPos) : 0; }

void acdemy_1r_1::Init() {
    LevelScriptTable::Init();
    Host& h = host();
    auto& g = game().global();
    BuildRoutes();
    PlaceCamera();
    m_entMgr = &h.global().GetEntityManager();
    m_crystal = game().module<library>().addCrystal(m_crystalPos);
    // Fixed here for the whole run: picking up the staff later sets the global flag but leaves
    // m_bTeach true, so the running scenario can finish. The start position must be settled before
    // setPlayer uses it.
    m_bTeach = !g.g_bIceUnlocked;
    if (!m_bTeach) m_playerPos = {0, -18, 38};
    m_player = game().module<library>().setPlayer(m_playerPos);
    m_camera = &h.classes().NewSplineCameraSpot();
    m_camera->Init(20, 0, "BezierCurve_1", true);
    m_target = &h.classes().NewSplineCameraSpot();
    m_target->Init(20, 0, "BezierCurve_2", true);
    h.global().SetCameraSplineSource(m_camera);
    h.global().SetCameraSplineTarget(m_target);
    if (m_bTeach) {
        // The teaching run hides the crystal's bar and its refill window until the healing lesson
        // brings them back. InputOn must come after setPlayer, or the player's logic would not be
        // paused.
        if (m_crystal) m_crystal->EnableStateBar(false);
        h.layout().ShowWindow("crystaladd", false);
        InputOn(false);
        h.global().SetCameraType(7);
        m_camera->Update();
        m_target->Update();
    } else {
        h.layout().ShowWindow("crystaladd", true);
        InputOn(true);
        h.global().SetCameraTarget(m_player);
        h.global().SetCameraType(2);
    }
    if (m_player) m_player->SetPos(m_playerPos);
    BuildTowers();
    ResetWaves();
    if (g.g_unlockNum == 1) m_waveMgr.m_bBeginWindow = true;
    StartMusic();
    // Registers the track under the name that the opening schedule later plays when the first
    // enemy appears.
    if (m_music) m_music->m_mscList["boss"] = plan().boss;
    if (!g.g_bLightningUnlocked) LockToggle("ThunderBt");
    if (!g.g_bSandglassPrompt) {
        HudButton("TempEquipBt").SetDisable(false);
        UiButton& bullet = HudButton("Bullet");
        bullet.Show(false);
        bullet.SetDisable(false);
    }
    if (g.g_bAddingCryPrompt == 0) {
        // Done once per game state, as the flag is set in the same block. The callback's rate and
        // the bar's ratio must carry the same 0.75, or the display would not match the stored
        // value.
        auto& cb = *game().module<actor_callback>().PlayerCallback();
        cb.m_crystalCurPoint = 450;
        cb.m_crystalRate = 0.75;
        g.g_bAddingCryPrompt = 1;
        game().module<ui::uiglobal>().SetAddCrystalBarRatio(0.75);
    }
    if (m_bTeach) {
        // The scenario exists only on a teaching run, so code reached on a plain run tests the
        // pointer. It must be created before WriteSchedules, which stores into it without a test.
        m_scenario = std::make_unique<Scenario>(game());
        m_scenario->init(*this);
        m_scenario->m_bSwitchOn = true;
        m_iceBt = &HudToggle("IceBt");
        LockToggle("IceBt");
        m_pointer2 = &h.layout().GetFrame("fight").Child<UiStatic>("Pointer2");
        const Vector3 at{0, -12, 53};
        m_touchIcon = Marker(touch::OnTouch.name, "scene/effects/ui/ui_pointer.fxp", at, 0);
        m_touchIcon2 = Marker(touch::OnTouch.name, "scene/effects/ui/ui_pointer.fxp", at, 0);
        m_moveIndic = Marker(touch::OnTouch.name, "scene/effects/characters/dec_arrow_target.fxp", at, 45);
        m_moveIndic2 = Marker(touch::OnTouch.name, "scene/effects/characters/dec_arrow_direction.fxp", at, 90);
        WriteSchedules();
    }
    if (g.g_dtUnlockLv <= 0) Route(route::fight_IsShowTalentBt, "lp", "wp", 0);
}

void acdemy_1r_1::Update() {
    LevelScriptTable::Update();
    if (m_bTeach) {
        if (m_camera) m_camera->Update();
        if (m_target) m_target->Update();
        if (m_scenario) m_scenario->update();
    }
    // While the first lesson's enemy lives, the crystal is refilled here on each update. This has
    // to stay ahead of the CrystalDestroyed test below, so that damage in the lesson cannot lose
    // the level.
    if (m_bCryFll && m_crystal) m_crystal->SetCurHP(m_crystal->GetMaxHP());
    UpdateMapTip();
    if (!m_msg.isNil()) {
        // The slot is emptied before the message is handled, so a new message posted by the
        // handler is kept for the next update.
        const Value msg = m_msg;
        m_msg = {};
        OnLevelMessage(msg);
    }
    const double dt = host().global().ElapsedTime();
    m_levelTimer += dt;
    m_timer += dt;
    if (DeathWhileHeld()) WaveSwitch(true);
    // A destroyed crystal keeps the wave manager running even while a tutorial step holds the
    // waves, so the hold cannot block the defeat.
    if (m_bWaveOn || CrystalDestroyed()) m_waveMgr.update();
    UpdateTowers();
}

void acdemy_1r_1::OnLevelMessage(const Value& msg) {
    auto& g = game().global();
    if (msg == Value("msg_levelup")) {
        if (m_bTeach && m_scenario) m_scenario->setScene(2);
    } else if (msg == Value("msg_drop_staff")) {
        // The global flag is read afresh, so a player who already has the ice staff sees no scene
        // and the waves go on without a hold. Otherwise the hold lasts until the last steps of the
        // ice schedule release it.
        if (!g.g_bIceUnlocked && m_scenario) {
            m_scenario->setScene(3);
            WaveSwitch(false);
        }
    } else if (msg == Value("msg_teach_map")) {
        if (g.g_unlockNum == 1) StartMapTip();
    } else if (msg == Value("msg_gbl_ft")) {
        // On a plain run there is no scenario to keep it on.
        const Vector3 at = game().module<ai::ai>().point(1).value_or(Vector3{});
        EnemyMade made = game().module<library>().createEnemy(Value("gbl_ft"), at);
        if (m_scenario) m_gbl3 = made.enemy;
    }
}

void acdemy_1r_1::WriteSchedules() {
    using Step = Scenario::Step;
    using S = Scenario;
    // These helpers are captured by value in the steps below, since the steps run after this
    // method has returned and a reference to a local would dangle.
    auto waves = [this](bool on) { WaveSwitch(on); };
    auto arrowAtPlayer = [this] {
        if (m_moveIndic2 && m_player) m_moveIndic2->SetPos(m_player->GetPos());
    };
    // An enemy that could not be created counts as beaten, so a lesson does not wait for it
    // forever.
    auto over = [](Enemy* e) { return !e || e->GetCurHP() <= 0; };
    auto hover = [](InteractiveEntity* icon, Enemy* e) {
        if (icon && e) icon->SetPos(e->GetPos().Add({0, 3.5, 0}));
    };
    // Wraps a step so that it does nothing until the skip_prompt word arrives. Each wrapped body
    // must call ClearMail, or the same tap would also satisfy the next wrapped step and skip its
    // prompt.
    auto onTap = [this](std::function<void(S&)> then) {
        return [this, then](S& sc) {
            if (!Mailed("skip_prompt")) return;
            then(sc);
        };
    };

    // The opening.
    S::Schedule s1 = {
        {0, "Print1", true,
         [this, waves](S&) {
             // The waves are held from the first step on, and stay so until the arrow step after
             // the two-goblin scene releases them.
             waves(false);
             m_waveMgr.m_bBegin = true;
             host().global().SetCameraType(7);
             host().layout().HideAll();
         }},
        {1, "Print1", true, [this](S&) { Tip("teach_protection", true); }},
        {0, "Print1", false, onTap([this](S& sc) {
             Tip("teach_protection2", true);
             sc.nextStep();
             ClearMail();
         })},
        {0, "Print1", false, onTap([this](S& sc) {
             Tip("teach_protection3", true);
             sc.nextStep();
             ClearMail();
         })},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             ClosePrompt();
         })},
        {0, "Print1", true, [this](S&) { game().module<library>().fadeOut(); }},
        {1, "Print1", true,
         [this](S&) {
             // The camera changes from the spline to the player between fadeOut and fadeIn, so the
             // jump is covered.
             host().global().SetCameraTarget(m_player);
             host().global().SwitchCamera("", false);
             host().global().SetCameraType(2);
         }},
        {0.5, "Print1", true, [this](S&) { game().module<library>().fadeIn(); }},
        {1, "Print1", true,
         [this](S&) {
             host().layout().ShowAll();
             Tip("teach_move");
             InputOn(true);
             if (m_moveIndic) {
                 m_moveIndic->SetPos(m_movePoint2);
                 m_moveIndic->Show(true);
             }
         }},
        {0, "Print1", false,
         [this](S& sc) {
             // A step flagged false is polled until it calls nextStep itself; steps flagged true
             // contain no such call. The player starts about 90 away, so this one ends after
             // roughly 15 units of walking.
             if (!(CrystalDistance() < 75)) return;
             Tip("teach_move_2");
             if (m_moveIndic) m_moveIndic->Show(false);
             sc.nextStep();
             if (m_moveIndic2) m_moveIndic2->Show(true);
         }},
        {0, "Print1", false,
         [this, arrowAtPlayer](S& sc) {
             arrowAtPlayer();
             if (!(CrystalDistance() < 25)) return;
             if (m_moveIndic2) m_moveIndic2->Show(false);
             sc.nextStep();
             ClosePrompt();
             // The enemy appears about 10 units beside the crystal, so the refill flag is raised
             // in the same step.
             m_gbl1 = game().module<library>().createEnemy(Value("gbl_ft"), {10, -14, 52}).enemy;
             if (m_gbl1) m_gbl1->SetAttackAI(0);
             m_bCryFll = true;
             if (m_touchIcon) m_touchIcon->Show(true);
             if (m_music) m_music->playMsc(game(), "boss");
             Analytics("step_move");
         }},
        {0, "Print1", false,
         [this, arrowAtPlayer](S& sc) {
             arrowAtPlayer();
             if (!(CrystalDistance() < 15)) return;
             sc.nextStep();
             host().global().PlaySound("audio/gbl_ft_snicker1.ogg", 0);
             Tip("teach_attack_auto");
         }},
        {2, "Print1", false,
         [this, over, hover](S& sc) {
             hover(m_touchIcon, m_gbl1);
             if (!over(m_gbl1)) return;
             if (m_touchIcon) m_touchIcon->Show(false);
             // The refill must end before the healing lesson, which lowers the crystal's health;
             // otherwise the next update would restore it at once.
             m_bCryFll = false;
             ClosePrompt();
             sc.nextStep();
             Analytics("step_atk");
         }},
        {0, "Print1", true,
         [this](S&) {
             if (m_crystal) {
                 // The wound gives the next step something to wait for, as it ends when health is
                 // back at the maximum. With a maximum of 1000 the crystal would drop to 819. The
                 // item added below is there to heal it.
                 m_crystal->SetCurHP(m_crystal->GetMaxHP() - 181);
                 m_crystal->EnableStateBar(true);
             }
             PlayArrow("crystaladd", "AddHp", ui::ARROW_TO_TOP);
             game().module<ui::uiglobal>().AddItem("drug", "drug2", 1);
             Tip("teach_crystal_hp2");
             host().layout().ShowWindow("crystaladd", true);
         }},
        {0, "Print1", false,
         [this](S& sc) {
             if (!m_crystal || m_crystal->GetCurHP() < m_crystal->GetMaxHP()) return;
             StopArrow("crystaladd", "AddHp");
             sc.nextStep();
             Analytics("step_pot");
         }},
        {1.5, "Print1", true,
         [this](S&) {
             InputOn(false);
             ClosePrompt();
             game().module<library>().MovieScreen(true);
         }},
        {1, "Print1", true,
         [this](S&) {
             auto& ai = game().module<ai::ai>();
             const Vector3 p1 = ai.point(1).value_or(Vector3{});
             auto& lib = game().module<library>();
             m_gbl2 = lib.createEnemy(Value("gbl_ft"), p1).enemy;
             m_gbl4 = lib.createEnemy(Value("gbl_ft"), p1).enemy;
             // Both enemies start at point 1 and part towards points 2 and 3, each target moved by
             // -10 in z. An enemy that was not created is passed over.
             const std::pair<Enemy*, int> road[] = {{m_gbl2, 2}, {m_gbl4, 3}};
             for (auto [e, k] : road) {
                 if (!e) continue;
                 e->SetTriggerLevel(1);
                 e->SetMoveAI(1);
                 e->SetAttackAI(2);
                 e->SetRoadPoint(ai.point(k).value_or(Vector3{}).Add({0, 0, -10}));
             }
             if (m_gbl2) host().global().SetCameraTarget(m_gbl2);
         }},
        {1, "Print1", true, [this](S&) { host().global().PlaySound("audio/gbl_ft_snicker2.ogg", 0); }},
        {2.5, "Print1", true, [this](S&) { host().global().SetCameraTarget(m_player); }},
        {1.5, "Print1", true,
         [this](S&) {
             // Undoes the pause made by InputOn(false) directly, so the player is not put through
             // ResetState a second time.
             host().ui().EnableGameInput(true);
             if (m_player) m_player->PauseLogic(false);
             game().module<library>().MovieScreen(false);
             host().layout().ShowWindow("crystaladd", true);
         }},
        {2, "Print1", true,
         [this](S&) {
             if (!m_moveIndic2 || !m_player) return;
             m_moveIndic2->SetPos(m_player->GetPos());
             m_moveIndic2->SetRotateY(270);
             m_moveIndic2->Show(true);
         }},
        {0, "Print1", false,
         [arrowAtPlayer, waves](S& sc) {
             arrowAtPlayer();
             // The arrow follows the player for 3 seconds of the step's own timer, and then the
             // regular waves start.
             if (!(sc.m_timer > 3)) return;
             sc.nextStep();
             waves(true);
         }},
        {0, "Print1", true,
         [this, hover](S&) {
             if (m_moveIndic2) m_moveIndic2->Show(false);
             // The icons are moved above their enemies before being shown, so they do not flash at
             // their old places. The next step keeps the same pairing of icon and enemy.
             hover(m_touchIcon2, m_gbl2);
             hover(m_touchIcon, m_gbl4);
             if (m_touchIcon2) m_touchIcon2->Show(true);
             if (m_touchIcon) m_touchIcon->Show(true);
         }},
        {0, "Print1", false,
         [this, over, hover](S& sc) {
             // The list is rebuilt on each poll with the current pointers, while the dead flags
             // live in the level and persist. Once a flag is set its icon is left alone, and the
             // step ends when both enemies are beaten.
             const std::tuple<InteractiveEntity*, Enemy*, bool*> pairs[] = {{m_touchIcon2, m_gbl2, &m_bGbl2Dead},
                                                                            {m_touchIcon, m_gbl4, &m_bGbl4Dead}};
             for (auto [icon, e, dead] : pairs) {
                 if (*dead) continue;
                 if (!over(e)) hover(icon, e);
                 else {
                     if (icon) icon->Show(false);
                     *dead = true;
                 }
             }
             if (over(m_gbl2) && over(m_gbl4)) sc.nextStep();
         }},
        Step::Over(),
    };

    // The first talent point.
    S::Schedule s2 = {
        {0, "Print1", false,
         [this](S& sc) {
             // The lesson is meant for the first rise in grade: a player at any other grade, or a
             // missing one, switches the scenario off. The following step then waits for grade 2
             // before the waves are held.
             if (m_player && m_player->GetCurGrade() == 1) sc.nextStep();
             else sc.setSwitch(false);
         }},
        {0, "Print1", false,
         [this](S& sc) {
             if (m_player && m_player->GetCurGrade() == 2) sc.nextStep();
         }},
        {0, "Print1", true, [waves](S&) { waves(false); }},
        {2, "Print1", true,
         [this](S&) {
             PlayArrow("fight", "Head", ui::ARROW_TO_RIGHT);
             Tip("teach_pt_open_common");
             Route(route::market_OnFirstOpenGoTeachIndex, "lp", "wp", ui::TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT);
         }},
        {0, "Print1", false,
         [this](S& sc) {
             // Waits for the store to report that it closed. The arrow goes first, then the old
             // prompt, and the closing prompt opens last so that ClosePrompt does not remove it.
             if (!Mailed("msg_storeclosed")) return;
             StopArrow("fight", "Head");
             ClosePrompt();
             sc.nextStep();
             Tip("teach_pt_close_common", true);
         }},
        {1, "Print1", false, onTap([this, waves](S& sc) {
             sc.nextStep();
             ClearMail();
             ClosePrompt();
             waves(true);
             Analytics("step_upgrade");
         })},
        {4, "Print1", true, [](S&) {}},
    };

    // The ice staff.
    S::Schedule s3 = {
        {0, "Print1", false,
         [this](S& sc) {
             // Repeated on each poll until the field is empty, since OnClearedField returns early
             // while enemies remain.
             m_waveMgr.m_bSkipWinCount = true;
             OnClearedField(sc);
         }},
    };
    // Adds the reveal between the wait for an empty field and the pick-up lesson. The steps
    // appended next turn input on again and end the movie screen.
    AppendSteps(s3, StaffReveal({0, "staff_ice_1", "scene/effects/dt/dec_dt_tran_ice.fxp", "audio/ui_dtbing.ogg", 2}));
    AppendSteps(s3, {
        {1, "Print1", true,
         [this](S&) {
             InputOn(true);
             game().module<library>().MovieScreen(false);
             if (m_staff) m_staff->m_bPickable = false;
             Tip("teach_pet_pickegg");
             host().layout().GetFrame("map").Child<UiMiniMap>("smallmap").PlayAnimation("mission", 0, m_bStaffPosSet ? m_staffPos : m_crystalPos);
         }},
        {0, "Print1", false,
         [this](S& sc) {
             if (!m_staff || !m_staff->m_bPicked) return;
             // Saved at the moment of pick-up, so leaving the level right afterwards keeps the
             // staff. A later Init then finds the flag set and skips the tutorial; leaving before
             // this point means it is taught again.
             game().global().g_bIceUnlocked = true;
             game().module<SaveData>().Save();
             sc.nextStep();
             host().layout().GetFrame("map").Child<UiMiniMap>("smallmap").StopAnimation("mission");
         }},
        {0, "Print1", true, [this](S&) { HudToggle("IceBt").PlayAnimation(3); }},
        {0, "Print1", true,
         [this](S&) {
             UiCheckButton& ice = HudToggle("IceBt");
             ice.SetSymbol("SmallIceBt", "BigIceBt");
             ice.SetDisable(true);
             PlayArrow("fight", "IceBt", ui::ARROW_TO_RIGHT);
             Tip("teach_element_ice");
         }},
        {0, "Print1", false,
         [this](S& sc) {
             Tip("teach_element_ice_2");
             // The prompt is set again on each poll until the current element becomes 2; only then
             // are the pointer and the arrow stopped.
             if (game().global().g_curElement != 2) return;
             if (m_pointer2) m_pointer2->StopAnimation();
             StopArrow("fight", "IceBt");
             sc.nextStep();
         }},
        {0, "Print1", true, [this](S&) { Tip("Tips_1_3", true); }},
        {0, "Print1", false, onTap([this](S& sc) {
             sc.nextStep();
             ClearMail();
             ClosePrompt();
         })},
        {0, "Print1", true,
         [this, waves](S&) {
             // Releases the hold that OnLevelMessage set when the staff scene began.
             waves(true);
             Analytics("step_ice_staff");
         }},
        Step::Over(),
    });
    // The indices are the scene numbers: OnLevelMessage calls setScene(2) for the talent lesson
    // and setScene(3) for the ice staff, so moving a schedule means changing those calls too.
    m_scenario->m_schedule[1] = std::move(s1);
    m_scenario->m_schedule[2] = std::move(s2);
    m_scenario->m_schedule[3] = std::move(s3);
}

}  // namespace ck::scripts::levels
