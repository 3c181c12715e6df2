/*
 * Runs the story levels of one map from a plan that each level supplies. Acdemy3rStory keeps a
 * reference to the plan and reads it at every stage: InitWaves turns its rows into spawn lists,
 * pace and gold, Init() builds the map and sets the preset towers, and Update() runs the frame's
 * last steps in the plan's order. Level messages go to OnMapMessage, which makes an enemy at a
 * route point. The first level's plan stands at the end.
 */
#include "logic/scripts/levels/acdemy_3r_1.h"

#include "host/host.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_acdemy_3r_1.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"

namespace ck::scripts::levels {

namespace {

const Vector3 kPlayerPos{5.14, -2.02, 88.46};
const Vector3 kCrystalPos{1.53, -1, 100.26};

// Builds the seven groups a dark wizard can summon, with the filler in groups 2 to 5. With
// "gbl_ft" the third group is two "gbl_ft"; with "gbl_ft_lv3" the fifth becomes two "gbl_ft_lv3"
// and one "gbl_ac_crb". The caller sets the count of seven by hand, so a group added here needs
// that number changed too.
std::vector<std::vector<std::string>> SummonGroups(const char* filler) {
    const std::string f = filler;
    return {{"cc", "cc"},       {f, "gbl_ac_crb"},           {f, f},
            {f, "gbl_ac_crb"},  {"gbl_ft_lv3", f, "gbl_ac_crb"}, {"gbl_ft_lv4", "gbl_ac"},
            {"gbl_ft_lv2", "gbl_wd_lv2"}};
}

}  // namespace

// The order matters: presets name a site by its place in this list, counted from 1, so moving an
// entry moves the preset tower of any level that names it. Site 4, for example, is the one at x
// -7.41.
const std::array<Vector3, 10>& Acdemy3rStory::TowerSites() {
    static const std::array<Vector3, 10> sites{{
        {101.96, 3.89, 104.64},
        {62.29, 3.89, 104.64},
        {12.53, 0.09, 122.58},
        {-7.41, 0.09, 82.04},
        {32.33, 3.79, 87.9},
        {55.52, 3.89, 52.23},
        {25.73, 3.79, 47.97},
        {24.55, 0.03, 18.68},
        {-9.12, 0.56, -11.25},
        {56.41, 0.09, -10.56},
    }};
    return sites;
}

// The plan is kept by reference, not copied, so it has to outlive the level. The levels meet this
// by passing a function-local static, which lasts until the program ends.
Acdemy3rStory::Acdemy3rStory(Game& game, const char* path, double level, const Acdemy3rPlan& plan)
    : BattleLevel(game, path, 4, level), plan_(plan) {
    m_playerPos = kPlayerPos;
    m_crystalPos = kCrystalPos;
    m_waveMgr.init = &Acdemy3rStory::InitWaves;
    m_msgCleared = plan.msgClearedToFalse ? Value(false) : Value();
    if (!plan.waveSwitch) m_bWaveOn = false;  // no switch: the field reads as unset
}

void Acdemy3rStory::LoadMap(Game& game) {
    // BuildRoutes later asks the game for this route module, so it is loaded here with the battle
    // module.
    ai::ai_acdemy_3r_1::Load(game);
    LoadBattleModule(game);
}

void Acdemy3rStory::BuildRoutes() { game().module<ai::ai_acdemy_3r_1>().initAIPoint_3(); }

// Past the graph the point has already said so; the spawn point then stands at the origin.
Vector3 Acdemy3rStory::RoutePoint(int k) const { return game().module<ai::ai>().point(k).value_or(Vector3{}); }

// Fills the wave manager from the level's plan. It is a static function that gets only the base
// table, so it first checks that the table is a level of this map; if not, it prints a message and
// returns before it has touched the manager, which then gets no points, lists or budget from here.
void Acdemy3rStory::InitWaves(WaveMgr& wave, LevelScriptTable* table) {
    auto* level = dynamic_cast<Acdemy3rStory*>(table);
    if (!level) {
        wave.game().Print("second academy map's waves: the level table is no level of the map");
        return;
    }
    wave.TakeLevel(level);
    const Acdemy3rPlan& plan = level->plan_;
    // Points are added in the order of kPointNames, with route points 1, 2 and 3 for north, south
    // and west. The lists start empty and are filled below by index, so this order has to match
    // the order of the slots in each wave row.
    for (size_t i = 0; i < kPointNames.size(); ++i)
        wave.AddPoint(kPointNames[i], level->RoutePoint(static_cast<int>(i) + 1), {});
    // Limits, intervals and spawn lists are all drawn from the same rows, so a row added to or
    // taken from the plan keeps them in step.
    wave.m_remainsLimit = LimitsOf(plan.waves);
    wave.m_intervalList = IntervalsOf(plan.waves);
    for (size_t i = 0; i < wave.m_respList.size(); ++i) wave.m_respList[i].m_list = ListOf(plan.waves, i);
    const double difficulty = wave.game().module<GameEntry>().GetGameDifficulty();
    // At difficulty 2 the first level's budget is 3200 + 500 * 2 = 4200.
    wave.SetGoldBudget(plan.gold + 500 * difficulty, plan.dropRate);
}

void Acdemy3rStory::Init() {
    LevelScriptTable::Init();
    // Routes come before the waves are reset, because the wave set-up reads its spawn points from
    // them and would otherwise put them at the origin.
    BuildRoutes();
    // A level without the wave switch skips this block, so m_bWaveOn keeps the false from the
    // constructor and the current level entity is not set here.
    if (plan_.waveSwitch) {
        m_levelTimer = 0;
        m_bWaveOn = true;
        game().global().g_curLevelEntity = this;
    }
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    m_levelTimer = 0;
    ResetWaves();
    StartMusic();
    SetTowerBudget();
    BuildTowers();
    // Comes last because it changes towers held in m_dts; with no towers there yet, its guard
    // would drop the presets without a word.
    PresetTowers();
}

void Acdemy3rStory::FillTowerSites(std::vector<Vector3>& dt_pos) {
    dt_pos.assign(TowerSites().begin(), TowerSites().end());
}

void Acdemy3rStory::PresetTowers() {
    for (const auto& p : plan_.presets) {
        // Sites count from 1 and m_dts from 0, so site 4 is entry 3. A site of 0 would wrap to a
        // huge unsigned number, which the bounds test rejects along with sites past the end; an
        // empty entry is skipped too.
        const size_t k = static_cast<size_t>(p.site) - 1;
        if (k < m_dts.size() && m_dts[k]) m_dts[k]->SetCurLv(p.element, p.level);
    }
}

void Acdemy3rStory::Update() {
    LevelScriptTable::Update();
    AdvanceTimer();
    HandleMessages();
    // The order decides what a frame sees: with waves ahead of towers, the towers step already
    // follows this frame's wave step, while with waves last it runs before it.
    for (Acdemy3rPlan::Step step : plan_.order) {
        switch (step) {
            case Acdemy3rPlan::Step::Waves:
                // Without the switch the manager is driven directly, since m_bWaveOn was left
                // false and must not hold the waves back.
                if (plan_.waveSwitch) UpdateWaves();
                else m_waveMgr.update();
                break;
            case Acdemy3rPlan::Step::Portals: UpdatePortals(); break;
            case Acdemy3rPlan::Step::Towers: UpdateTowers(); break;
        }
    }
}

// The result is dropped, so a message the map does not know passes without effect.
void Acdemy3rStory::OnLevelMessage(const Value& msg) { acdemy_3r::OnMapMessage(game(), msg, plan_.summonFiller); }

// Looks the message up in a small table and makes the matching enemy. "msg_troll" uses route point
// 3, where westPoint stands, and the other three use point 1, that of northPoint. Only the full
// message names match: a plain "dw" is not handled here and gives false.
bool acdemy_3r::OnMapMessage(Game& game, const Value& msg, const char* summonFiller) {
    struct Handled {
        const char* msg;
        const char* id;
        int point;
    };
    static constexpr Handled kMessages[] = {
        {"msg_gbl_ft_lv3", "gbl_ft_lv3", 1}, {"msg_cc", "cc", 1}, {"msg_dw", "dw", 1}, {"msg_troll", "troll", 3}};
    for (const Handled& h : kMessages) {
        if (msg != Value(h.msg)) continue;
        const Vector3 at = game.module<ai::ai>().point(h.point).value_or(Vector3{});
        EnemyMade made = game.module<library>().createEnemy(Value(h.id), at);
        // The enemy may come back without a table; the message still counts as handled, but no
        // drop is set.
        if (made.table) {
            made.table->m_dropItems = Kinds({"dtp"});
            made.table->m_dropRates = {1};
        }
        // The cast gives null for the other enemies and for a missing table, so only a dark wizard
        // gets summon groups.
        if (auto* dw = dynamic_cast<cb_dw*>(made.table.get())) {
            dw->m_summonList = SummonGroups(summonFiller);
            dw->m_listSum = 7;
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Level 1
// ---------------------------------------------------------------------------

const Acdemy3rPlan& acdemy_3r_1::Plan() {
    using Step = Acdemy3rPlan::Step;
    using namespace acdemy_3r;
    // Rows ending in Over close each of the four waves, which hold 5, 6, 6 and 6 rows before it.
    // The first row of a wave has pace 1, 1; later ones wait longer, so 6, 7 means six seconds and
    // fewer than seven alive. Over stands in all three slots, so the three points end a wave on
    // the same row.
    static const Acdemy3rPlan plan{
        .presets = {{{4, "ice", 1}, {3, "lightning", 1}}},
        .gold = 3200,
        .dropRate = 0.3,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint, westPoint.
                {1, 1, {{"warning", "gbl_ft_lv3", Times("gbl_ft_lv2", 2), "gbl_ft", trend(red, 4, 4)}, {""}, {""}}},
                {6, 7, {{""}, {"warning", Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 2), trend(red, 3, 4)}, {trend(red, 4, 4)}}},
                {6, 7, {{Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 2)}, {""}, {trend(red, 4, 4)}}},
                {6, 7, {{""}, {"gbl_ac", Times("gbl_ft_lv2", 2), trend(red, 3, 4)}, {""}}},
                {6, 7, {{"gbl_ft_lv2", "gbl_ac", "gbl_ac_ice", trend(red, 4, 4)}, {"gbl_ft_lv3", Times("gbl_ac_crb", 2), "gbl_ac"}, {""}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{"warning", Times("gbl_ft_lv2", 2), "gbl_ac", "gbl_ac_crb", trend(blue, 4, 3)}, {""}, {""}}},
                {6, 9, {{""}, {"warning", Times("gbl_ft_lv2", 3), Times("gbl_ac_crb", 2), "gbl_ac", trend(blue, 4, 3)}, {trend(red, 4, 4)}}},
                {6, 9, {{"gbl_ft_lv3", "gbl_ft", "gbl_ac_crb", "gbl_ac", "gbl_ac_fire", trend(blue, 4, 3)}, {""}, {""}}},
                {6, 9, {{""}, {"gbl_ft_lv3", Times("gbl_ft_lv2", 4), "gbl_ac_crb", trend(blue, 4, 3)}, {""}}},
                {6, 9, {{"gbl_wd_lv2", Times("gbl_ft_lv2", 5), trend(blue, 4, 3)}, {""}, {"warning", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", Times("gbl_ac_crb", 2), trend(blue, 4, 4)}}},
                {6, 9, {{""}, {trend(red, 4, 4)}, {"gbl_ft_lv2", "gbl_ac_crb", "gbl_ft_lv2", "gbl_ft", "gbl_ac_crb"}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {Times("gbl_ft_lv2", 4), Times("gbl_ac_crb", 2), trend(blue, 4, 4)}, {trend(red, 4, 4)}}},
                {10, 9, {{"gbl_ft_lv3", "gbl_ac_crb", "gbl_ac_lightning", "gbl_ac", trend(red, 4, 4)}, {""}, {""}}},
                {10, 9, {{""}, {"gbl_ft_lv2", "gbl_ac_ice", "gbl_ac_crb", "gbl_wd_lv2", Times("gbl_ft", 2), "gbl_ac_crb", trend(blue, 4, 4)}, {""}}},
                {10, 9, {{Times("gbl_ft_lv2", 2), Times("gbl_ft", 3), "gbl_ac_crb"}, {trend(red, 4, 4)}, {"gbl_ac", "gbl_ac_crb", "gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac"}}},
                {10, 15, {{""}, {trend(red, 4, 4)}, {"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ac_crb", trend(blue, 4, 4)}}},
                {10, 15, {{"gbl_ft_lv3", Times("gbl_ft_lv2", 2), Times("gbl_ft", 3)}, {""}, {"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", Times("gbl_ac_crb", 2), trend(blue, 4, 4)}}},
                {1, 99, {Over, Over, Over}},
                {1, 1, {{""}, {trend(red, 4, 4)}, {"gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ac_fire", "gbl_ac_crb"}}},
                {10, 9, {{"gbl_ft_lv2", "gbl_ft_lv3", "gbl_ft_lv2", Times("gbl_ac_crb", 2)}, {""}, {""}}},
                {10, 9, {{""}, {""}, {Times("gbl_ft_lv2", 2), "gbl_ac_crb", "gbl_ac", "gbl_ac_crb", trend(blue, 4, 4)}}},
                {10, 9, {{"gbl_ft_lv3", "gbl_ac", Times("gbl_ft", 2), Times("gbl_ac_crb", 2), trend(blue, 5, 6)}, {""}, {""}}},
                {10, 15, {{""}, {"gbl_ft_lv3", Times("gbl_ft_lv2", 2), "gbl_ac", Times("gbl_ac_crb", 3)}, {""}}},
                {10, 15, {{"gbl_ft_lv3", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ft", "gbl_ac_crb"}, {"gbl_wd_lv2", "gbl_ft_lv3", Times("gbl_ft_lv2", 2), "gbl_ac", "gbl_ac_crb", trend(blue, 5, 6)}, {"gbl_ft_lv3", "gbl_wd_lv2", Times("gbl_ac", 3), trend(blue, 4, 4)}}},
                {1, 99, {Over, Over, Over}},
            },
        .waveSwitch = true,
        .order = {Step::Waves, Step::Portals, Step::Towers},
        .msgClearedToFalse = true,
        .summonFiller = "gbl_ft",
    };
    return plan;
}

acdemy_3r_1::acdemy_3r_1(Game& game) : Acdemy3rStory(game, kPath, 1, Plan()) {}

}  // namespace ck::scripts::levels
