#include "logic/scripts/levels/challenge_level.h"

#include <algorithm>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/base.h"
#include "logic/scripts/global.h"
#include "logic/scripts/wavemanager.h"

namespace ck::scripts::levels {

ChallengeLevel::ChallengeLevel(Game& game, const char* path, double scene, const ChallengePlan& plan)
    : BattleLevel(game, path, scene, 0), plan_(plan) {
    m_waveMgr.init = &ChallengeLevel::Generate;
}

void ChallengeLevel::ResetChallenge() {
    ResetWaves();
    game().global().g_bChl = true;  // the reset has just cleared it
}

// Past the graph the route module has already said so; the point then stands at the origin.
Vector3 ChallengeLevel::RoutePoint(int k) const { return game().module<ai::ai>().point(k).value_or(Vector3{}); }

double Drawn(Game& game, const PlanDraw& d) {
    const auto& base = game.module<scripts::base>();
    switch (d.kind) {
        case PlanDraw::Kind::Float: return base.RandomFloat(d.lo, d.hi);
        case PlanDraw::Kind::Int: return base.RandomInt(d.lo, d.hi);
        case PlanDraw::Kind::Fixed: break;
    }
    return d.lo;
}

double ChallengeLevel::Draw(const PlanDraw& d) const { return Drawn(game(), d); }

// Each share is drawn into its own name first: the draws follow the argument order.
void ChallengeLevel::SetShares(RespawnPoint& point, const ChallengePlan::Point& p, double difficulty) const {
    EnemySelector& s = point.m_selector;
    {
        const double warrior = Draw(RF(0.4, 0.6)), archer = Draw(RF(0.4, 0.6)), pioneer = Draw(plan_.pioneer1);
        s.SetWeight1(warrior, archer, pioneer);
    }
    {
        const double warrior = Draw(RF(0.4, 0.6)), archer = Draw(RF(0.3, 0.5));
        s.SetWeight2(warrior, archer, 0.15);
    }
    {
        const double warrior = Draw(RF(0.3, 0.5)), archer = Draw(RF(0.2, 0.4));
        s.SetWeight3(warrior, archer, 0.15, 0.15);
    }
    {
        const double warrior = Draw(RF(0.4, 0.6)), archer = Draw(RF(0.2, 0.3));
        s.SetWeight4(warrior, archer, 0.1, 0.1, 0.3);
    }
    std::array<double, 4> boss{};
    for (size_t i = 0; i < boss.size(); ++i) boss[i] = Draw(p.boss[i]);
    s.SetWeightBoss(boss[0], boss[1], boss[2], boss[3]);
    if (plan_.secondBossAboveNormal && difficulty > 0) {
        for (double& share : boss) share = Draw(RF(0.2, 0.4));
        s.SetWeightBoss(boss[0], boss[1], boss[2], boss[3]);
    }
}

// The order of the draws: every point's FULLSUM and shares, point by point; then group by
// group each point's own grade and its group, the pacing entries, the grade's step. A
// block's fresh start and drawn step are drawn once for all points as the block begins,
// before the points' own grades; a wagon written before a group comes before that group's
// block draws.
void ChallengeLevel::Generate(WaveMgr& wave, LevelScriptTable* table) {
    auto* level = dynamic_cast<ChallengeLevel*>(table);
    if (!level) {
        wave.game().Print("challenge waves: the level table is no challenge level");
        return;
    }
    const ChallengePlan& plan = level->plan_;
    wave.TakeLevel(level);
    wave.m_remainsLimit.clear();
    wave.m_intervalList.clear();
    const double difficulty = wave.game().module<GameEntry>().GetGameDifficulty();
    std::optional<size_t> carrier;
    for (const ChallengePlan::Point& p : plan.points) {
        RespawnPoint& point = wave.AddPoint(p.name, level->RoutePoint(p.routePoint), {});
        point.FULLSUM = level->Draw(plan.fullSum);
        if (plan.weightTable) point.m_selector.weightTables = *plan.weightTable;
        if (p.carrier) carrier = wave.m_respList.size() - 1;
        else level->SetShares(point, p, difficulty);
    }
    const auto carrierWave = [&](int k) {
        if (carrier) wave.m_respList[*carrier].GenCarrierWave(k);
    };
    const auto listed = [](const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); };

    int k = 1;
    double grade = 0;
    for (const ChallengePlan::Block& block : plan.blocks) {
        double step = 0;
        for (int j = 0; j < block.groups; ++j, ++k) {
            if (listed(plan.carriersBefore, k)) carrierWave(k - 1);
            if (j == 0) {
                if (block.start) grade = block.startOffset + level->Draw(*block.start);
                step = level->Draw(block.step);
            }
            for (size_t i = 0; i < plan.points.size(); ++i) {
                if (plan.points[i].carrier) continue;
                double own = grade;
                if (block.below != 0 || block.above != 0) own = level->Draw(RF(grade - block.below, grade + block.above));
                wave.m_respList[i].GenChallengeWave(k, block.mincount, block.maxcount, own, block.maxlevel);
            }
            if (carrier) wave.m_respList[*carrier].EmptyChallengeWave(k);
            wave.m_remainsLimit.push_back(level->Draw(block.limit));
            wave.m_intervalList.push_back(level->Draw(block.interval));
            grade += step;
        }
    }
    for (int c : plan.carriersAfter) carrierWave(c);
    for (RespawnPoint& p : wave.m_respList) p.EndChallengeWave(k);
    wave.SetGoldBudget(plan.gold, plan.dropRate);
}

}  // namespace ck::scripts::levels
