/*
 * Carries the shared machinery of the night town's story levels and the plan of the first one. A
 * level passes its TownNightPlan to TownNightStory, which keeps a reference and reads presets,
 * gold, drop rate, waves and the wave switch from it. Init builds routes and towers before it
 * resets the waves, and InitWaves turns the plan's rows into one spawn list per point. Update then
 * steps towers, ambience and timer before the waves.
 */
#include "logic/scripts/levels/town_night.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_town_night.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/global.h"

namespace ck::scripts::levels {

namespace {

const Vector3 kPlayerPos{-3.36, 2.87, -3.11};
const Vector3 kCrystalPos{-3.26, 1.2, -0.68};

}  // namespace

// The order is part of the data: presets name a site by its place in this array, counted from 1.
// Site 3 is therefore the tower at x = -48.94, and moving an entry would give its preset to
// another tower.
const std::array<Vector3, 4>& TownNightStory::TowerSites() {
    static const std::array<Vector3, 4> sites{{
        {-3.73, 3.53, -21.02},
        {-3.91, 3.53, 19.6},
        {-48.94, 2.45, 6.67},
        {45.04, 2.27, 6.52},
    }};
    return sites;
}

// plan_ is a reference, so the plan must outlive the level. The static plans returned by the Plan
// functions do.
TownNightStory::TownNightStory(Game& game, const char* path, double level, const TownNightPlan& plan)
    : BattleLevel(game, path, 5, level), plan_(plan) {
    m_playerPos = kPlayerPos;
    m_crystalPos = kCrystalPos;
    m_waveMgr.init = &TownNightStory::InitWaves;
    if (!plan.waveSwitch) m_bWaveOn = false;  // no switch: the field reads as unset
}

// The route module loaded here is the one BuildRoutes later asks the game for, so a level has to
// be loaded through this before its Init runs.
void TownNightStory::LoadMap(Game& game) {
    audio::audio_town_night::Load(game);
    ai::ai_town_night::Load(game);
    EmptyTowerSites(game);
}

// RoutePoint reads the graph made here; looked up earlier, the spawn points would fall back to the
// origin.
void TownNightStory::BuildRoutes() { game().module<ai::ai_town_night>().initAIPoint_4(); }

// Past the graph the point has already said so; the spawn point then stands at the origin.
Vector3 TownNightStory::RoutePoint(int k) const { return game().module<ai::ai>().point(k).value_or(Vector3{}); }

// Static because the wave manager holds it as a plain hook and passes the table in. The cast
// recovers the level and its plan; if it fails, the manager gets no points, pace or budget from
// here.
void TownNightStory::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    auto* level = dynamic_cast<TownNightStory*>(table);
    if (!level) {
        wave.game().Print("night town's waves: the level table is no level of the map");
        return;
    }
    wave.TakeLevel(level);
    const TownNightPlan& plan = level->plan_;
    // The points start with empty lists, filled below. Names and routes pair by index: i = 2 gives
    // westPoint on route point 4.
    for (size_t i = 0; i < kPointNames.size(); ++i) wave.AddPoint(kPointNames[i], level->RoutePoint(kPointRoutes[i]), {});
    // A plan row opens with its pace: {6, 9, ...} means 6 seconds and fewer than 9 alive. The two
    // calls split these pairs into the manager's separate limit and interval lists, which must
    // come from the same rows to stay in step.
    wave.m_remainsLimit = LimitsOf(plan.waves);
    wave.m_intervalList = IntervalsOf(plan.waves);
    // Rows are written slot by slot across the points, while the manager wants one list per point,
    // so column i becomes the list of point i. This holds only while the four points added above
    // are the only ones in m_respList, in the order of kPointNames.
    for (size_t i = 0; i < wave.m_respList.size(); ++i) wave.m_respList[i].m_list = ListOf(plan.waves, i);
    wave.SetGoldBudget(plan.gold, plan.dropRate);
}

void TownNightStory::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    // Every tower is placed before the budget, and made ready after it.
    auto& sites = game().module<LevelTables>().dt_pos;
    // sites is a reference to the shared table's own vector, so the override fills that table and
    // the loop below reads the same data.
    FillTowerSites(sites);
    auto& towers = game().module<defencetower>();
    // The tower manager is made ready before AddDefTower receives it.
    m_dtsMgr.init();
    // Without the clear, a second Init would append to the old towers, and the presets' site
    // numbers would still point at those.
    m_dts.clear();
    for (const Vector3& site : sites) m_dts.push_back(towers.AddDefTower(site, m_dtsMgr));
    SetTowerBudget();
    for (auto& tower : m_dts) tower->init();
    // PresetTowers indexes m_dts, so it needs the towers placed; with an empty list it would skip
    // every preset without a word.
    PresetTowers();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    m_levelTimer = 0;
    ResetWaves();
    // The flag is raised after the reset, and only for a plan with the switch. Without one it
    // keeps the false set in the constructor.
    if (plan_.waveSwitch) m_bWaveOn = true;
    StartMusic();
}

void TownNightStory::FillTowerSites(std::vector<Vector3>& dt_pos) {
    dt_pos.assign(TowerSites().begin(), TowerSites().end());
}

void TownNightStory::PresetTowers() {
    for (const auto& p : plan_.presets) {
        // Sites count from 1 and the vector from 0, so site 3 reads m_dts[2]. Site 0 would wrap to
        // the largest size_t and fail the bounds test, so it is skipped like a site past the end
        // or an empty tower.
        const size_t k = static_cast<size_t>(p.site) - 1;
        if (k < m_dts.size() && m_dts[k]) m_dts[k]->SetCurLv(p.element, p.level);
    }
}

void TownNightStory::Update() {
    LevelScriptTable::Update();
    UpdateTowers();
    UpdateAmbience();
    AdvanceTimer();
    // With the switch the inherited UpdateWaves steps the waves; without it the manager is stepped
    // directly, and m_bWaveOn is not consulted here.
    if (plan_.waveSwitch) UpdateWaves();
    else m_waveMgr.update();
}

// ---------------------------------------------------------------------------
// Level 1
// ---------------------------------------------------------------------------

const TownNightPlan& town_night::Plan() {
    using namespace town_night_rows;
    // Twenty-four rows make four waves, each of five group rows and a closing row of Over for all
    // four points. The alive limits rise with the waves, from 9 to 12 in the first up to 16 in the
    // last. The presets set site 3 to fire at level 2 and site 1 to ice at level 1.
    static const TownNightPlan plan{
        .presets = {{3, "fire", 2}, {1, "ice", 1}},
        .gold = 5600,
        .dropRate = 0.3,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint, eastPoint.
                {1, 1, {{""}, {"warning", "cc", "gbl_ft_lv3", "cc", "sm", "cc", trend(blue, 4, 5)}, {"warning", "gbl_ft_lv3", "sm", "gbl_ft_lv3", trend(blue, 5, 4)}, {"warning", "cc", trend(blue, 4, 4)}}},
                {6, 9, {{"warning", "gbl_ac", Times("cc", 2), "gbl_ft_lv3", "gbl_ft_lv2", "sm"}, {""}, {""}, {""}}},
                {6, 10, {{trend(red, 5, 5)}, {""}, {"sm", trend(red, 4, 4)}, {trend(red, 4, 4)}}},
                {6, 11, {{trend(red, 4, 4)}, {Times("gbl_ft_lv4", 2), "gbl_ft_lv3", "gbl_ft_lv2", "gbl_wd_lv2"}, {Times("cc", 4), trend(red, 6, 5)}, {Times("cc", 4)}}},
                {6, 12, {{"gbl_wd_lv2", "gbl_ft_lv3", Times("gbl_ac", 2)}, {"sm", "gbl_ac_fire", "gbl_ac_ice", "gbl_ac_lightning"}, {"gbl_ft_lv4", Times("gbl_ac", 3), "gbl_wd_lv2"}, {""}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{"warning", Times("gbl_ft_lv2", 3)}, {""}, {"warning", "gbl_ft_lv3", "gbl_ft_lv4", "gbl_ac"}, {""}}},
                {6, 13, {{Times("cc", 3), trend(red, 4, 4)}, {"warning", Times("cc", 2), "sm", trend(red, 4, 4)}, {""}, {"warning", Times("cc", 2), "gbl_ft_lv4"}}},
                {6, 13, {{""}, {""}, {"gbl_ft_lv4", "sm", "gbl_ft_lv4", trend(blue, 4, 4)}, {"sm", "cc", "gbl_wd_lv2", trend(red, 4, 4), trend(blue, 5, 4)}}},
                {6, 13, {{Times("cc", 4), trend(red, 5, 4)}, {Times("gbl_wd_lv2", 3), trend(blue, 5, 5)}, {Times("gbl_wd_lv2", 2), "gbl_ac_lightning", "gbl_ac_fire"}, {""}}},
                {6, 13, {{""}, {""}, {"gbl_ft_lv3", Times("gbl_ac", 2), "gbl_ft_lv2", "troll"}, {"warning", "gbl_ft_lv4", "gbl_ac", "gbl_wd_lv2", "gbl_ac", "troll"}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{""}, {"warning", "gbl_ft_lv3", "gbl_ac_fire", "gbl_ac_lightning"}, {"warning", "gbl_ft_lv4", "gbl_ft_lv3", "gbl_ac", trend(red, 5, 5)}, {"warning", "gbl_ft_lv3", "gbl_ac_ice", "gbl_ac_lightning"}}},
                {6, 14, {{"warning", "gbl_ft_lv2", "gbl_ac_ice", "gbl_ac_fire"}, {"gbl_ft_lv4", "gbl_ft_lv2", "gbl_ac", "gbl_ac_ice", "gbl_ac_lightning"}, {trend(red, 4, 4)}, {trend(red, 4, 4)}}},
                {6, 14, {{""}, {"gbl_ft_lv3", "gbl_wd_lv2", "gbl_ac", "gbl_ac_fire"}, {""}, {"gbl_wd_lv2", "gbl_ac", "gbl_ac_lightning", "gbl_ac"}}},
                {6, 14, {{"gbl_ft_lv4", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac_lightning"}, {""}, {Times("cc", 4)}, {""}}},
                {6, 14, {{"sm", "cc", "sm", "gbl_ft_lv3", "gbl_wd_lv2"}, {""}, {"gbl_ft_lv4", "sm", "gbl_wd_lv2", "gbl_ac", trend(red, 4, 4)}, {Times("cc", 2), "sm", trend(red, 4, 4), trend(blue, 4, 4)}}},
                {1, 99, {Over, Over, Over, Over}},
                {1, 1, {{"warning", "gbl_ac", "gbl_ac_lightning", "gbl_ac"}, {"warning", "gbl_ac_lightning", "gbl_ac_fire", "sm", trend(red, 4, 4), trend(blue, 4, 4)}, {"warning", "gbl_ft_lv4", Times("gbl_ft_lv3", 2)}, {""}}},
                {6, 16, {{""}, {""}, {Times("cc", 4)}, {""}}},
                {6, 16, {{"sm", "gbl_ft_lv3", "sm", trend(red, 4, 3), trend(blue, 4, 4)}, {Times("gbl_ft_lv4", 2), Times("gbl_ac", 3)}, {""}, {"warning", "sm", "gbl_wd_lv2", "gbl_ft_lv4"}}},
                {6, 16, {{"gbl_ft_lv4", "gbl_ft_lv2", "gbl_ac", "gbl_ac_ice"}, {"gbl_wd_lv2", Times("gbl_ac", 3), trend(blue, 6, 5)}, {""}, {"gbl_ft_lv4", "troll", "gbl_ac", "gbl_ac_lightning"}}},
                {6, 16, {{Times("cc", 3), "gbl_wd_lv2", "gbl_ac", trend(red, 5, 5)}, {""}, {Times("gbl_ft_lv4", 2), "gbl_ac", "troll"}, {"sm", "gbl_ft_lv4", "gbl_ac", trend(red, 6, 4), trend(blue, 6, 4)}}},
                {1, 99, {Over, Over, Over, Over}},
            },
        .waveSwitch = true,
    };
    return plan;
}

// Plan() is static, so it can be called here before the object exists.
town_night::town_night(Game& game) : TownNightStory(game, kPath, 1, Plan()) {}

}  // namespace ck::scripts::levels
