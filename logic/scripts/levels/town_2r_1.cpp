/*
 * Turns a day town plan into a running level: its waves become spawn lists, its presets tower
 * levels, and its drop scene a schedule of timed steps. The scripted scenes and the battle meet in
 * the wave switch, which a scene turns off while it plays and on again at its end. UpdateFrame is
 * the battle's frame, and level 1 runs its introduction and camera flight ahead of it. Plans are
 * held by reference in the scene steps, so they have to outlive the level.
 */
#include "logic/scripts/levels/town_2r_1.h"

#include "host/classes.h"
#include "host/game_trigger.h"
#include "host/host.h"
#include "host/towers.h"
#include "host/ui/button.h"
#include "host/ui/window.h"
#include "host/enemy.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/global.h"
#include "logic/SaveData.h"
#include "logic/scripts/drop.h"
#include "host/interactive_entity.h"
#include "host/ui/panels.h"

namespace ck::scripts::levels {

// The order is part of the data: presets name a site by its place in this list, counted from 1, so
// moving a row also moves the tower that a preset raises.
const std::array<Vector3, 6>& TownDay::TowerSites() {
    static const std::array<Vector3, 6> sites{{
        {26.54, 5.17, -38.83},
        {-17.39, 5.07, -15.5},
        {8.48, 4.57, -5.41},
        {15.58, 4.57, 12.93},
        {-16.96, 4.57, 20.49},
        {4.22, 4.57, 38.78},
    }};
    return sites;
}

TownDayStory::TownDayStory(Game& game, const char* path, double level, const TownDayPlan& plan)
    : BattleLevel(game, path, 3, level), plan_(plan) {
    m_playerPos = TownDay::kPlayerPos;
    m_crystalPos = TownDay::kCrystalPos;
    // Only hooked up here; the wave manager's reset runs it.
    m_waveMgr.init = &TownDayStory::InitWaves;
}

void TownDayStory::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    // A table of another class gets a debug line and no waves, since the plan can only be read
    // from a TownDayStory.
    auto* level = dynamic_cast<TownDayStory*>(table);
    if (!level) {
        wave.game().Print("day town's waves: the level table is no level of the map");
        return;
    }
    wave.TakeLevel(level);
    const TownDayPlan& plan = level->plan_;
    auto& routes = wave.game().module<ai::ai>();
    // One index picks the name, the route point and the column of the plan's waves, so all three
    // must keep the same order. A route point that does not exist falls back to a default Vector3.
    for (size_t i = 0; i < TownDay::kPointNames.size(); ++i)
        wave.AddPoint(TownDay::kPointNames[i], routes.point(TownDay::kPointRoutes[i]).value_or(Vector3{}),
                      ListOf(plan.waves, i));
    wave.m_remainsLimit = LimitsOf(plan.waves);
    wave.m_intervalList = IntervalsOf(plan.waves);
    const double difficulty = wave.game().module<GameEntry>().GetGameDifficulty();
    // For a plan with 1250 gold, difficulty 0 gives a budget of 1250 and difficulty 1 gives 2450.
    wave.SetGoldBudget(plan.gold + 1200 * difficulty, 0.3);
}

void TownDayStory::FillTowerSites(std::vector<Vector3>& dt_pos) {
    // Replaces whatever the list held, so filling it twice does not double the sites.
    dt_pos.assign(TownDay::TowerSites().begin(), TownDay::TowerSites().end());
}

void TownDayStory::PresetTowers() {
    for (const auto& p : plan_.presets) {
        // Sites count from 1: the preset {5, "ice", 1} goes to m_dts[4]. Site 0 would wrap to a
        // huge index and be skipped by the size check, as is a site without a tower. The towers
        // must exist before this runs.
        const size_t k = static_cast<size_t>(p.site) - 1;
        if (k < m_dts.size() && m_dts[k]) m_dts[k]->SetCurLv(p.element, p.level);
    }
}

// Makes the calls of UpdateWavesAndTowers one by one, because messages and portals have to come
// between the waves and the towers.
void TownDayStory::UpdateFrame() {
    AdvanceTimer();
    UpdateWaves();
    HandleMessages();
    UpdatePortals();
    UpdateTowers();
    UpdateAmbience();
}

void TownDayStory::HoldPlayer(bool hold) {
    // Input is switched even when there is no player. The player's state is reset before its logic
    // is paused or resumed, so neither a hold nor a release carries an old action along.
    host().ui().EnableGameInput(!hold);
    if (!m_player) return;
    m_player->ResetState();
    m_player->PauseLogic(hold);
}

// No crystal reads as 0, the same as a destroyed one, so a drop scene would then end without a
// drop.
double TownDayStory::CrystalHP() const { return m_crystal ? m_crystal->GetCurHP() : 0; }

double TownDayStory::EnemyCount() const { return m_entMgr ? m_entMgr->GetEnemyCount() : 0; }

void TownDayStory::Route(const RoutedCall& to, const Value& a, const Value& b, const Value& c) {
    SendScriptMsg(host().global(), to, a, b, c);
}

void TownDayStory::Blink(const char* control, bool on) {
    auto& button = host().layout().GetFrame("fight").Child<UiButton>(control);
    if (on) button.PlayAnimation(-1);
    else button.StopAnimation();
}

// Only asks. A step that uses a message up calls ResetGlobalMsg itself, as the skip_prompt steps
// do.
bool TownDayStory::Mailbox(const char* msg) const { return game().global().GlobalMsgIs(msg ? msg : ""); }

Enemy* TownDayStory::LessonEnemy(const char* id, const Vector3& at, std::optional<double> attackMode) {
    auto& lib = game().module<library>();
    EnemyMade made = lib.createEnemy(Value(id), at);
    if (!made.enemy) return nullptr;
    // With a mode given, the enemy attacks by that mode and loses its AI trigger; without one it
    // stays as createEnemy made it.
    if (attackMode) {
        made.enemy->SetAttackAI(*attackMode);
        lib.RemoveAITrigger(made.enemy);
    }
    return made.enemy;
}

Vector3 TownDayStory::RoutePoint(int k) const { return game().module<ai::ai>().point(k).value_or(Vector3{}); }

// The decided fallback of every drop scene: with no enemy seen, the crystal's place.
Vector3 TownDayStory::DropPosition(const Vector3& lastSeen) const {
    if (lastSeen.isSet()) return lastSeen;
    // The crystal entity's own place comes first, and the level's fixed position serves when there
    // is no crystal.
    return m_crystal ? m_crystal->GetPos() : m_crystalPos;
}

namespace {
constexpr double ARROW_TO_RIGHT = 2, ARROW_TO_BOTTOM = 3;
}  // namespace

// Builds the scene as steps of delay, label, advance flag and action. A step whose flag is false
// is repeated until its action moves the scene on, which is how the scene waits for the player.
// The actions keep references to the plan, so the plan must live as long as the schedule.
Scenario::Schedule TownDayStory::DropScene(const DropScenePlan& plan) {
    using Step = Scenario::Step;
    auto& lib = game().module<library>();
    auto& gl = game().global();
    const auto smallmap = [this]() -> UiMiniMap& {
        return host().layout().GetFrame("map").Child<UiMiniMap>("smallmap");
    };
    return {
        Step{0, "Print1", false,
             [this](Scenario& sc) {
                 // Runs again and again while enemies are left, so m_dropPos ends up as the last
                 // place seen for enemy 0, and the item falls there. Once none is left, a standing
                 // crystal starts the scene and holds the waves, while a fallen one ends it with
                 // the waves on.
                 if (EnemyCount() > 0) {
                     if (Entity* last = m_entMgr->GetEnemy(0)) m_dropPos = last->GetPos();
                 } else if (CrystalHP() > 0) {
                     sc.nextStep();
                     WaveSwitch(false);
                 } else {
                     WaveSwitch(true);
                     sc.setSwitch(false);
                 }
             }},
        Step{0.3, "Print1", true,
             [this, &lib, &plan](Scenario& sc) {
                 // The crystal can still fall in the 0.3 s after the last enemy. Leaving here,
                 // before MovieScreen and HoldPlayer, means only the scenario and the wave switch
                 // need putting back.
                 if (plan.crystalCheckAtDrop && CrystalHP() <= 0) {
                     sc.setSwitch(false);
                     WaveSwitch(true);
                     return;
                 }
                 lib.MovieScreen(true);
                 HoldPlayer(true);
                 m_dropItem = game().module<drop>().DropItem(DropPosition(m_dropPos), plan.kind);
                 if (!m_dropItem) return;
                 m_dropItem->m_bPickable = false;
                 // Stays hidden while the camera turns to it and the effect plays, and appears
                 // plan.showDelay later.
                 if (m_dropItem->m_entity) m_dropItem->m_entity->Show(false);
                 m_dropItem->m_duration = 0;
             }},
        Step{1, "Print1", true,
             [this](Scenario&) {
                 if (m_dropItem && m_dropItem->m_entity) host().global().SetCameraTarget(m_dropItem->m_entity);
             }},
        Step{1, "Print1", true,
             [this, &plan](Scenario&) {
                 if (!m_dropItem) return;
                 host().global().GetEntityManager().PlayEffect(plan.effect, m_dropItem->m_pos, 0);
                 if (plan.sound) host().global().PlaySound(plan.sound, 0);
             }},
        Step{plan.showDelay, "Print1", true,
             [this](Scenario&) {
                 if (m_dropItem && m_dropItem->m_entity) m_dropItem->m_entity->Show(true);
             }},
        Step{3, "Print1", true, [this](Scenario&) { host().global().SetCameraTarget(m_player); }},
        Step{2, "Print1", true,
             [this, &lib, smallmap](Scenario&) {
                 HoldPlayer(false);
                 lib.MovieScreen(false);
                 lib.SetTeachInfo("teach_pet_pickegg");
                 if (!m_dropItem) return;
                 m_dropItem->m_bPickable = false;
                 smallmap().PlayAnimation("mission", 0, m_dropItem->m_pos);
             }},
        // This step sets its own advance flag, so the scene moves on after this run.
        Step{0, "Print1", false,
             [this, &gl, &plan, smallmap](Scenario& sc) {
                 if (!m_dropItem || !m_dropItem->m_bPicked) return;
                 // The flag is set on the step stored in the schedule, found by the current scene
                 // and step numbers, because the action is not handed its own step.
                 if (Scenario::Step* self = sc.step(sc.m_sceneNum, sc.m_step)) self->advance = true;
                 // The plan names its flag of the global module through a member pointer, so one
                 // scene serves several drops. It is set before Save, so it is already true when
                 // the save runs.
                 gl.*plan.picked = true;
                 smallmap().StopAnimation("mission");
                 game().module<SaveData>().Save();
             }},
        Step{2, "Print1", true,
             [this, &lib, &plan](Scenario&) {
                 Route(route::playerteach_ui_OnPlayArrow, "fight", plan.arrowAt, ARROW_TO_RIGHT);
                 if (plan.lightPetBt) Route(route::fight_OnLightPetBt, "lp", "wp", 0);
                 lib.SetTeachInfo(plan.marketTip);
                 Route(route::market_OnFirstOpenGoTeachIndex, "lp", "wp", plan.marketLesson);
             }},
        Step{0, "Print1", false,
             [this, &lib, &plan](Scenario& sc) {
                 // Waits for the store to be closed; only then do the arrow and the prompt go.
                 if (!Mailbox("msg_storeclosed")) return;
                 Route(route::playerteach_ui_OnStopTeachArrow, "fight", plan.arrowAt, ARROW_TO_BOTTOM);
                 lib.ClosePrompt();
                 sc.nextStep();
             }},
        Step{1, "Print1", true, [&lib, &plan](Scenario&) { lib.SetTeachInfo(plan.closingTip, {}, true); }},
        Step{0, "Print1", false,
             [this, &lib, &gl, &plan](Scenario& sc) {
                 if (!Mailbox("skip_prompt")) return;
                 sc.nextStep();
                 // Clears the message so that a later step waiting for skip_prompt does not take
                 // this one as its own answer.
                 gl.ResetGlobalMsg();
                 sc.setSwitch(false);
                 lib.ClosePrompt();
                 // Ends the hold that began when the last enemy was gone.
                 WaveSwitch(true);
                 host().global().EventNoticeEx("tutorial_step", plan.analytics);
             }},
        Step::Over(),
    };
}


// ---------------------------------------------------------------------------
// Level 1: the plain battle, with the introduction flight until it is first won
// ---------------------------------------------------------------------------

const TownDayPlan& town_2r_1::Plan() {
    using namespace town_2r;
    // Built once and kept until the program ends, so references to it stay good from visit to
    // visit. The rows with Over at both points close the waves, which makes four waves of 4, 6, 5
    // and 6 ticks.
    static const TownDayPlan plan{
        .presets = {{{5, "ice", 1}, {3, "lightning", 1}}},
        .gold = 1250,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint.
                {1, 1, {{"warning", Times("gbl_ac_crb", 3), "msg_dtUpgrade", trend(red, 2, 4)}, {""}}},
                {6, 6, {{"gbl_ft_lv2", "gbl_ft", "gbl_ac_crb", trend(red, 2, 4)}, {""}}},
                {6, 6, {{Times("gbl_ft", 2), "gbl_ac_crb", trend(blue, 2, 4)}, {""}}},
                {6, 6, {{"gbl_ft_lv2", Times("gbl_ac_crb", 3), trend(blue, 2, 4)}, {""}}},
                {1, 99, {Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv2", Times("gbl_ac_crb", 2), trend(red, 2, 5)}, {""}}},
                {8, 6, {{"gbl_ac_poison", Times("gbl_ac_crb", 2), trend(red, 2, 4)}, {""}}},
                {8, 6, {{"gbl_ft_lv2", Times("gbl_ac_crb", 3), trend(red, 2, 4)}, {""}}},
                {8, 1, {{""}, {"warning", Times("cc_weak", 5), trend(blue, 4, 6)}}},
                {8, 6, {{""}, {Times("gbl_ft_lv2", 3), "gbl_ft", "gbl_ac_crb"}}},
                {8, 6, {{""}, {Times("cc_weak", 5)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{"warning", Times("gbl_ft_lv2", 2), "gbl_ft_blue", Times("gbl_ac_crb", 2), trend(blue, 4, 4)}, {""}}},
                {10, 6, {{Times("gbl_ft_lv2", 3), "gbl_ft", "gbl_ft_red", trend(blue, 3, 4)}, {""}}},
                {10, 6, {{""}, {"warning", "gbl_ac_poison", "gbl_ft", Times("gbl_ac_crb", 3)}}},
                {10, 6, {{""}, {"gbl_ft_lv2", "gbl_ft", Times("gbl_ac_crb", 3), trend(red, 4, 6)}}},
                {10, 6, {{"gbl_ft_lv2", "gbl_ac_crb", "gbl_ft_lv2", "gbl_ft", "gbl_ac_crb", trend(blue, 4, 4)},
                         {Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 3), trend(blue, 3, 6)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{""}, {"warning", Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 3)}}},
                {16, 8, {{"warning", Times("gbl_ft_lv2", 3), Times("gbl_ft", 4), trend(blue, 2, 3), trend(red, 2, 4)}, {""}}},
                {16, 8, {{"gbl_ft_lv2", "gbl_ac_crb", Times("gbl_ft", 2), Times("gbl_ac_crb", 2), trend(blue, 3, 7)},
                         {Times("gbl_ft", 3), Times("gbl_ac_crb", 4)}}},
                {16, 8, {{Times("gbl_ac_crb", 2), "gbl_ac_poison", Times("gbl_ft", 3), Times("gbl_ac_crb", 2), trend(blue, 2, 6)}, {""}}},
                {16, 8, {{""}, {Times("gbl_ft", 4), "gbl_ac_poison", Times("gbl_ac_crb", 3), trend(blue, 3, 4)}}},
                {16, 8, {{"gbl_ft_lv2", "gbl_ac_crb", "gbl_ac_poison", trend(red, 3, 6)}, {Times("cc_weak", 3), Times("gbl_ac_crb", 5)}}},
                {1, 99, {Over, Over}},
            },
    };
    return plan;
}

town_2r_1::town_2r_1(Game& game) : TownDayStory(game, kPath, 1, Plan()) {}

// Until the level has been won once at normal, an introduction holds the waves.
void town_2r_1::InitExtras() {
    if (game().global().g_unlockNum < 5) SetUpIntroduction();
}

// Starts the camera flight, holds the player and writes the schedule that undoes both. What is
// switched off here, such as the crystal's state bar and the player's input, is switched on again
// by a later step, so a change to one side needs its match on the other.
void town_2r_1::SetUpIntroduction() {
    Host& h = host();
    Global& global = h.global();
    m_bDtUpdate = true;
    m_waveMgr.m_bBegin = false;
    m_bWaveOn = true;
    m_camera = &h.classes().NewSplineCameraSpot();
    m_target = &h.classes().NewSplineCameraSpot();
    m_camera->Init(10, 0, "HermiteCurve_4", true);
    m_target->Init(10, 0, "HermiteCurve_3", true);
    global.SetCameraType(7);
    // Both spots are updated once before they become the camera's source and target, so the flight
    // does not begin from spots that were never moved.
    m_camera->Update();
    m_target->Update();
    global.SwitchCamera("", false);
    global.SetCameraSplineSource(m_camera);
    global.SetCameraSplineTarget(m_target);
    m_bCameraOn = true;
    if (auto* crystal = dynamic_cast<CrystalTower*>(m_crystal)) crystal->EnableStateBar(false);
    HoldPlayer(true);

    m_scenario = std::make_unique<Scenario>(game());
    m_scenario->init(*this);
    m_scenario->setSwitch(true);
    // Must match the key under which the schedule is stored below.
    m_scenario->setScene(1);
    auto& lib = game().module<library>();
    auto& gl = game().global();
    using Step = Scenario::Step;
    m_scenario->m_schedule[1] = {
        Step{0, "Print1", true, [this](Scenario&) { host().layout().HideAll(); }},
        Step{5, "Print1", true, [&lib](Scenario&) { lib.fadeOut(); }},
        Step{1, "Print1", true,
             [this](Scenario&) {
                 // The change from the flight to the player's camera lies between fadeOut and
                 // fadeIn, a second from each, so the jump is not seen.
                 Global& g = host().global();
                 g.SwitchCamera("", false);
                 g.SetCameraTarget(m_player);
                 g.SetCameraType(2);
             }},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.fadeIn(); }},
        Step{1, "Print1", true,
             [this](Scenario&) {
                 if (auto* crystal = dynamic_cast<CrystalTower*>(m_crystal)) crystal->EnableStateBar(true);
                 host().layout().ShowAll();
                 // The delays up to this step add up to 8 s, and the player is held for that long.
                 HoldPlayer(false);
             }},
        Step{2, "Print1", true, [&lib](Scenario&) { lib.SetTeachInfo("teach_waveinterval", {}, true); }},
        Step{0, "Print1", false,
             [this, &lib, &gl](Scenario& sc) {
                 if (!gl.GlobalMsgIs("skip_prompt")) return;
                 sc.nextStep();
                 gl.ResetGlobalMsg();
                 WaveSwitch(true);
                 sc.setSwitch(false);
                 lib.ClosePrompt();
             }},
        Step::Over(),
    };
    // Has the last word over the true set above: the waves stay off until the skip_prompt step, or
    // until a declined revive makes UpdateWaves turn them on.
    WaveSwitch(false);
}

void town_2r_1::Update() {
    LevelScriptTable::Update();
    // Runs before UpdateFrame, so a step that turns the waves on takes effect in the same frame.
    if (m_bDtUpdate && m_scenario) m_scenario->update();
    if (m_bCameraOn) {
        if (m_camera) m_camera->Update();
        if (m_target) m_target->Update();
    }
    UpdateFrame();
}

}  // namespace ck::scripts::levels
