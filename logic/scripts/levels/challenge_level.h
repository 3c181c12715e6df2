// What the five challenge levels share: one wave of groups drawn anew at every start
// (a retry included) from a schedule of blocks, each point's enemy picker given random
// shares, and the gold budget over what was drawn. Each level brings its plan and its
// own order of the frame's steps.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "logic/scripts/enemyselector.h"
#include "logic/scripts/levels/battle_level.h"

namespace ck::scripts::levels {

// A number of a plan: fixed, or drawn at every start as RF(lo, hi) or RI(lo, hi).
struct PlanDraw {
    enum class Kind { Fixed, Float, Int };
    Kind kind = Kind::Fixed;
    double lo = 0, hi = 0;
};
constexpr PlanDraw Fix(double v) { return {PlanDraw::Kind::Fixed, v, v}; }
constexpr PlanDraw RF(double lo, double hi) { return {PlanDraw::Kind::Float, lo, hi}; }
constexpr PlanDraw RI(double lo, double hi) { return {PlanDraw::Kind::Int, lo, hi}; }
// The number itself, or one draw of the host's random source.
double Drawn(Game& game, const PlanDraw& d);

struct ChallengePlan {
    struct Point {
        const char* name;
        int routePoint;                 // its entry of Points
        std::array<PlanDraw, 4> boss;   // the SetWeightBoss shares: troll, wd, wd_lv5, troll_mine
        bool carrier = false;           // generates no enemies: empty ticks and wagons, no shares
    };
    // A run of groups with the same sizes and strength ceiling.
    struct Block {
        int groups;
        double mincount, maxcount, maxlevel;
        // Where the running grade stands at the block's first group: on (none), or
        // offset + the draw, drawn at the block's start.
        std::optional<PlanDraw> start;
        double startOffset;
        PlanDraw step;  // added after each group; a drawn step is drawn at the block's start, after its start
        // Each point's own grade RF(g - below, g + above); both 0: the running grade itself.
        double below, above;
        PlanDraw limit, interval;  // the group's entries of m_remainsLimit and m_intervalList
    };

    std::vector<Point> points;
    PlanDraw fullSum;
    PlanDraw pioneer1;                          // SetWeight1's pioneer share
    bool secondBossAboveNormal = true;          // above difficulty 0, four fresh RF(0.2, 0.4) shares replace the boss shares
    const WeightTable* weightTable = nullptr;   // each point's own copy of it, in place of the default
    std::vector<Block> blocks;
    std::vector<int> carriersBefore;  // group k: the carrier point's wagon in group k - 1, just before k is made
    std::vector<int> carriersAfter;   // the carrier point's wagons once every group is made
    double gold, dropRate;
};

class ChallengeLevel : public BattleLevel {
public:
    ChallengeLevel(Game& game, const char* path, double scene, const ChallengePlan& plan);

    const ChallengePlan& plan() const { return plan_; }
    // The reset draws the lists through the level's plan; g_bChl then marks the mode.
    void ResetChallenge();

    // The plan's generation on this wave manager; the override that the reset runs.
    static void Generate(WaveMgr& wave, LevelScriptTable* level);

protected:
    Vector3 RoutePoint(int k) const;

private:
    double Draw(const PlanDraw& d) const;
    void SetShares(RespawnPoint& point, const ChallengePlan::Point& p, double difficulty) const;

    const ChallengePlan& plan_;
};

}  // namespace ck::scripts::levels
