/*
 * Runs the mine's story levels: a shared base turns a level's plan into spawn points and paces,
 * sets up the scene, and drives each frame, while the level adds its introductions. Messages
 * placed in the wave rows create special enemies, and the next frames' story step then shows them
 * through a small state machine on m_step and m_timer. All introductions share these two fields,
 * so each must leave them at 1 and 0. In level 1 the boss also holds the waves through m_bWaveOn
 * until its gate opens.
 */
#include "logic/scripts/levels/underground_mine_1.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/global.h"

namespace ck::scripts::levels {

namespace {

const Vector3 kPlayerPos{-29.76, -4.91, -38.74};
const Vector3 kCrystalPos{-19.74, -4.16, -35.95};
// A cannon as the factory makes it, and the first tank's while it hides on a first run.
constexpr double kCannonRange = 200;
constexpr double kHiddenCannonRange = 4;
// The troll holds the waves until it has lost more than a tenth of its health.
constexpr double kBossGate = 0.9;

}  // namespace

// ---------------------------------------------------------------------------
// What the three levels share
// ---------------------------------------------------------------------------

MineStory::MineStory(Game& game, const char* path, double level, const MinePlan& plan)
    : BattleLevel(game, path, 6, level), plan_(plan) {
    m_playerPos = kPlayerPos;
    m_crystalPos = kCrystalPos;
    // The hook is set in the constructor so that it is in place before Init resets the waves.
    m_waveMgr.init = &MineStory::InitWaves;
}

// Past the graph the point has already said so; the spawn point then stands at the origin.
Vector3 MineStory::RoutePoint(int k) const { return game().module<ai::ai>().point(k).value_or(Vector3{}); }

// Limits, intervals and spawn lists are all derived from the same plan rows, which keeps them in
// step with each other. The routes must already be built, because the spawn positions are read
// from the graph.
void MineStory::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    // A null table or one of another type gives null here, and the wave manager is then left
    // without the mine's points.
    auto* level = dynamic_cast<MineStory*>(table);
    if (!level) {
        wave.game().Print("mine's waves: the level table is no level of the mine");
        return;
    }
    wave.TakeLevel(level);
    const MinePlan& plan = level->plan_;
    wave.m_remainsLimit = LimitsOf(plan.waves);
    wave.m_intervalList = IntervalsOf(plan.waves);
    for (size_t i = 0; i < kPointNames.size(); ++i) {
        SpawnList list = ListOf(plan.waves, i);
        // Only the third point can have slots beyond the rows that carry a pace, so they are
        // appended after its regular ones.
        if (i == 2) list.insert(list.end(), plan.point3Tail.begin(), plan.point3Tail.end());
        wave.AddPoint(kPointNames[i], level->RoutePoint(kPointRoutes[i]), std::move(list));
    }
    wave.SetGoldBudget(plan.gold, kDropRate);
}

// Presets come last because they change towers that BuildTowers has to put in place first.
void MineStory::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    ResetWaves();
    StartMusic();
    // No tower budget of its own: the previous level's points stand.
    BuildTowers();
    PresetTowers();
}

void MineStory::PresetTowers() {
    for (const auto& p : plan_.presets) {
        // Sites count from 1, so site 8 is index 7. A site of 0 wraps to the largest size_t and
        // fails the bounds test below, as does a site past the last tower.
        const size_t k = static_cast<size_t>(p.site) - 1;
        if (k < m_dts.size() && m_dts[k]) m_dts[k]->SetCurLv(p.element, p.level);
    }
}

// The story step runs before the waves, so a gate it opens lets them move in the same frame. An
// enemy made by a message at the end of the waves gets its first story step one frame later.
void MineStory::Update() {
    LevelScriptTable::Update();
    UpdateStory();
    AdvanceTimer();
    UpdateWaves();
    // A message a point posted during the waves is handled in the same frame.
    if (ReadsMessages()) HandleMessages();
    UpdatePortals();
    UpdateTowers();
}

void MineStory::EnterMovie() {
    host().ui().EnableGameInput(false);
    if (m_player) {
        m_player->ResetState();
        m_player->PauseLogic(true);
    }
    game().module<library>().MovieScreen(true);
}

// Undoes the three switches of EnterMovie: input, the player's pause and the movie bars.
void MineStory::LeaveMovie() {
    host().ui().EnableGameInput(true);
    if (m_player) m_player->PauseLogic(false);
    game().module<library>().MovieScreen(false);
}

Enemy* MineStory::MakePoisonEvilTank() {
    const char* rail = host().global().RandUniform() < 0.5 ? "RailTrack2" : "RailTrack1";
    return game().module<library>().createEnemy(underground_mine::evil_tank_poison(rail).value(), RoutePoint(14)).enemy;
}

// Time counts only while there is a tank still to be shown, so the first wait starts with its
// arrival. The tests are strict: with frames of 0.4 seconds the timer reads 0.4, 0.8, 1.2, and the
// first step ends on the third frame. A missing tank leaves everything untouched and the player in
// control.
void MineStory::ShowEvilTank(Enemy* evil, bool& shown) {
    if (!evil || shown) return;
    Global& global = host().global();
    m_timer += global.ElapsedTime();
    if (m_step == 1 && m_timer > 1) {
        EnterMovie();
        m_step = 2;
        m_timer = 0;
    } else if (m_step == 2 && m_timer > 1) {
        global.SetCameraTarget(evil);
        m_step = 3;
        m_timer = 0;
    } else if (m_step == 3 && m_timer > 4) {
        global.SetCameraTarget(m_player);
        m_step = 4;
    } else if (m_step == 4) {
        LeaveMovie();
        m_timer = 0;
        shown = true;
        m_step = 1;
    }
}

// ---------------------------------------------------------------------------
// Level 1
// ---------------------------------------------------------------------------

underground_mine_1::underground_mine_1(Game& game) : MineStory(game, kPath, 1, Plan()) {}

void underground_mine_1::OnLevelMessage(const Value& msg) {
    if (msg == Value("msg_tank")) OnTankMsg();
    else if (msg == Value("msg_boss")) OnBossMsg();
}

void underground_mine_1::OnTankMsg() {
    EnemyMade made = game().module<library>().createEnemy(
        underground_mine::tank("RailTrack2", "gbl_ac_fire", "gbl_ac_fire").value(), RoutePoint(14));
    m_fistWagon = made.enemy;
    m_fistWagonCb = std::dynamic_pointer_cast<cb_wagon>(made.table);
    // On a replay the tank keeps its normal range and stays out of cover, since no introduction
    // would come to undo either.
    if (!FirstRun() || !m_fistWagon) return;
    if (m_fistWagonCb && m_fistWagonCb->m_seat1) m_fistWagonCb->m_seat1->SetDetectRange(kHiddenCannonRange);
    m_fistWagon->EnterBlindage(true);
}

void underground_mine_1::OnBossMsg() {
    m_boss = game().module<library>().createEnemy(Value("troll_mine"), RoutePoint(2)).enemy;
    // No boss, no gate: nothing would ever let the waves on again.
    if (!m_boss) {
        Print("underground_mine_1: no mine troll was made; the waves go on");
        return;
    }
    // The gate and the hold are set together and released together; a hold without an armed gate
    // would have nothing to end it.
    m_bTestBlood = true;
    m_bWaveOn = false;
}

// The order is a priority. On a first run the boss's show comes before its health test, so damage
// dealt during the show opens the gate only afterwards; on a replay the test starts at once. The
// tank's show waits while either is active.
void underground_mine_1::UpdateStory() {
    if (m_boss && !m_bShowBoss && FirstRun()) ShowBoss();
    else if (m_boss && m_bTestBlood) TestBlood();
    else if (m_fistWagon && !m_bShowWagon && FirstRun()) ShowWagon();
}

void underground_mine_1::ShowWagon() {
    Global& global = host().global();
    m_timer += global.ElapsedTime();
    // Any frame with elapsed time passes this test, so the show begins practically at once.
    if (m_step == 1 && m_timer > 0) {
        EnterMovie();
        m_fistWagon->EnterBlindage(true);
        m_step = 2;
        m_timer = 0;
    } else if (m_step == 2 && m_timer > 1) {
        global.SetCameraTarget(m_fistWagon);
        m_step = 3;
        m_timer = 0;
    } else if (m_step == 3 && m_timer > 4) {
        global.SetCameraTarget(m_player);
        m_step = 4;  // the timer runs on: step 4 follows on the next frame
    } else if (m_step == 4 && m_timer > 1) {
        // The full range has to come back before the show is marked as done, because this branch
        // does not run again.
        if (m_fistWagonCb && m_fistWagonCb->m_seat1) m_fistWagonCb->m_seat1->SetDetectRange(kCannonRange);
        LeaveMovie();
        m_fistWagon->EnterBlindage(false);
        m_timer = 0;
        m_bShowWagon = true;
        m_step = 1;
    }
}

void underground_mine_1::ShowBoss() {
    // The waves are held for the boss: a death must not wait behind the show, nor find
    // the game input switched back on at its end.
    if (DeathWhileHeld()) {
        CutBossShow();
        return;
    }
    Global& global = host().global();
    m_timer += global.ElapsedTime();
    if (m_step == 1 && m_timer > 2) {
        EnterMovie();
        m_step = 2;
        m_timer = 0;
    } else if (m_step == 2 && m_timer > 1) {
        global.SetCameraTarget(m_boss);
        if (m_music) m_music->playMsc(game(), "boss");
        m_step = 3;
        m_timer = 0;
    } else if (m_step == 3 && m_timer > 8) {
        global.SetCameraTarget(m_player);
        m_step = 4;
    } else if (m_step == 4) {
        LeaveMovie();
        m_timer = 0;
        m_bShowBoss = true;
        m_step = 1;
    }
}

void underground_mine_1::CutBossShow() {
    // Past step 1 the bars are up and the camera may be on the boss, so both are put back.
    // LeaveMovie is not used, as it would also switch the game input on.
    if (m_step > 1) {
        host().global().SetCameraTarget(m_player);
        game().module<library>().MovieScreen(false);
    }
    m_timer = 0;
    m_step = 1;
    m_bShowBoss = true;
    m_bTestBlood = false;
    m_bWaveOn = true;
}

// With 1000 health at most, 900 gives 0.9 and still holds the waves, while 899 releases them. A
// crystal without health or a death opens the gate too, so the waves are not held for a fight that
// is already decided.
void underground_mine_1::TestBlood() {
    const double max = m_boss->GetMaxHP();
    // A boss without health to lose cannot hold the waves.
    const bool hurt = max <= 0 || m_boss->GetCurHP() / max < kBossGate;
    const bool crystalDown = m_crystal && m_crystal->GetCurHP() <= 0;
    if (hurt || crystalDown || DeathWhileHeld()) {
        m_bWaveOn = true;
        m_bTestBlood = false;
    }
}

const MinePlan& underground_mine_1::Plan() {
    using namespace underground_mine;
    // There are 21 rows in three waves of seven. Points 1 and 2 carry Over in rows 7, 14 and 21,
    // point 3 in rows 6, 13 and 20, which is why the last row has only two lists. The three empty
    // entries before "msg_boss" delay the troll within its slot.
    static const MinePlan plan{
        .presets = {{{8, "lightning", 2}, {9, "ice", 2}}},
        .gold = 7200,
        .waves =
            {
                // Pace: seconds / fewer alive than.  Points 1, 2, 3; point 3 runs one slot ahead.
                {1, 1, {{""}, {""}, {"msg_tank"}}},
                {15, 9, {{"warning", Times("gbl_ft_mine", 3), "gbl_wd_lv2", Times("gbl_ft_mine", 2)}, {""}, {""}}},
                {6, 15, {{Times("gbl_ac_poison", 2), Times("gbl_ac_fire", 2), "gbl_ft_mine"}, {""}, {""}}},
                {6, 8, {{Times("gbl_ft_mine", 3), "gbl_ac_fire", trend(blue, 6, 4)}, {""}, {"warning", tank("RailTrack1", "gbl_ac_fire", "gbl_ac_ice"), ""}}},
                {6, 15, {{""}, {"warning", Times("cc", 3), Times("sm", 5)}, {""}}},
                {6, 25, {{""}, {Times("cc", 4), Times("sm", 7)}, Over}},
                {1, 99, {Over, Over, {""}}},
                {1, 1, {{Times("sm", 4), "sm_lv2", "sm", trend(red, 6, 4)}, {""}, {"warning", tank("RailTrack1", "gbl_ac_fire", "gbl_ac_ice")}}},
                {6, 25, {{Times("cc", 6)}, {""}, {""}}},
                {6, 25, {{Times("gbl_ft_mine", 3), "gbl_ac_poison", "gbl_ft_mine"}, {"warning", Times("gbl_ft_mine", 2), "gbl_ac_poison", Times("gbl_ac", 2)}, {""}}},
                {6, 25, {{"gbl_ac_fire", "gbl_ac_ice", "gbl_ac_lightning"}, {Times("gbl_ft_mine", 3), "gbl_wd_lv2", "gbl_ft_mine", "gbl_ac_poison"}, {""}}},
                {6, 25, {{trend(red, 6, 4)}, {"troll", "dw", "gbl_ac_poison", "gbl_wd_lv2", "gbl_ft_mine_big", "gbl_ac_lightning", "gbl_ft_mine"}, {"warning", tank("RailTrack1", "gbl_ac_fire", "gbl_ac_ice")}}},
                {6, 25, {{""}, {trend(blue, 6, 8)}, Over}},
                {1, 99, {Over, Over, {""}}},
                {1, 1, {{""}, {""}, {""}}},
                {3, 25, {{""}, {"", "", "", "msg_boss"}, {""}}},
                {6, 25, {{""}, {"dw"}, {tank("RailTrack1", "gbl_ac_fire", "gbl_ac_ice")}}},
                {6, 25, {{Times("cc", 6), Times("sm", 3)}, {""}, {""}}},
                {6, 25, {{""}, {Times("gbl_ft_mine", 3), trend(red, 6, 4), "gbl_wd_lv2", "gbl_ac_poison", "gbl_ft_mine", Times("gbl_wd_lv2", 2)}, {tank("RailTrack2", "gbl_ac_ice", "gbl_ac_fire")}}},
                {6, 25, {{Times("sm", 4), "sm_lv2", "sm", trend(red, 6, 4)}, {""}, Over}},
                {1, 99, {Over, Over}},
            },
        .point3Tail = {},
    };
    return plan;
}

}  // namespace ck::scripts::levels
