#include "logic/scripts/levels/escape_level.h"

#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/global.h"
#include "logic/scripts/scenario.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::levels {

std::vector<double> Runs(std::initializer_list<std::pair<double, int>> runs) {
    std::vector<double> out;
    for (const auto& [value, count] : runs) out.insert(out.end(), static_cast<size_t>(count), value);
    return out;
}

EscapeLevel::EscapeLevel(Game& game, const char* path, double scene, const EscapePlan& plan)
    : BattleLevel(game, path, scene, -1), plan_(plan) {
    m_waveMgr.init = &EscapeLevel::Generate;
}

void EscapeLevel::ShowEscapeCounter() { game().module<ui::uiglobal>().SetEscapeProgress(true); }

// Once taught, the tip's copy stands switched off and never acts.
void EscapeLevel::StartTip() {
    m_scenario = std::make_unique<Scenario>(game().module<scenario>().Sc_tra_teach);
    if (!game().global().g_bTraModeTeached) {
        m_scenario->init(*this);
        m_scenario->setSwitch(true);
    } else {
        m_scenario->setSwitch(false);
    }
}

void EscapeLevel::FillTowerSites(std::vector<Vector3>& dt_pos) {
    if (!plan_.towerSites.empty()) dt_pos = plan_.towerSites;
}

// The library's draw comes before the group's own.
SpawnSlot EscapeLevel::Group(const TroCell& cell) const {
    if (!cell) return SpawnSlot{""};
    const double row = Drawn(game(), cell->row);
    return SpawnSlot::Group(GenerateTroWave(game(), cell->sum, cell->run, cell->pause, cell->delay, cell->library, row));
}

// Every list is group, "over", group, "over", one pair a wave, so the points rest together.
// The draws follow the tables wave by wave, point by point within a wave, unless the plan
// makes each point's list whole in turn.
void EscapeLevel::Generate(WaveMgr& wave, LevelScriptTable* table) {
    auto* level = dynamic_cast<EscapeLevel*>(table);
    if (!level) {
        wave.game().Print("escape waves: the level table is no escape level");
        return;
    }
    const EscapePlan& plan = level->plan_;
    wave.TakeLevel(level);
    wave.SetEscapeLimit(plan.limit);
    auto& routes = wave.game().module<ai::ai>();
    for (const EscapePlan::Point& p : plan.points) {
        RespawnPoint& point = wave.AddPoint(p.name, routes.point(p.routePoint).value_or(Vector3{}), {});
        if (plan.respawnInterval) point.m_respawnInterval = *plan.respawnInterval;
    }
    if (plan.remainsLimit) wave.m_remainsLimit = *plan.remainsLimit;
    if (plan.intervalList) wave.m_intervalList = *plan.intervalList;
    const auto make = [&](size_t w, size_t i) {
        const std::vector<TroCell>& row = plan.waves[w];
        SpawnList& list = wave.m_respList[i].m_list;
        list.push_back(i < row.size() ? level->Group(row[i]) : SpawnSlot{""});
        list.push_back(Over);
    };
    const size_t points = wave.m_respList.size();
    if (plan.listByList) {
        for (size_t i = 0; i < points; ++i)
            for (size_t w = 0; w < plan.waves.size(); ++w) make(w, i);
    } else {
        for (size_t w = 0; w < plan.waves.size(); ++w)
            for (size_t i = 0; i < points; ++i) make(w, i);
    }
    wave.SetGoldBudget(plan.gold, plan.dropRate);
}

}  // namespace ck::scripts::levels
