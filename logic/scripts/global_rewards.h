// The prize tables of the reward chests after a won level, the chests' contents
// and the recommended bundle. Part of the global game state of scripts/global.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ck {
class Global;
}

namespace ck::scripts {

// One weighted outcome: a consumable key (or "diamond"), its weight and its count.
struct PrizeRow {
    std::string key;
    double weight = 0;
    double count = 0;
};
using PrizeTable = std::vector<PrizeRow>;  // one weighted pick

// What a chest holds: pieces or coins, the item key, and "drug", "coin", "diamond", "egg" or "wand".
struct ChestPrize {
    double amount = 0;
    std::string key;
    std::string category;
    friend bool operator==(const ChestPrize&, const ChestPrize&) = default;
};

struct RecommendLine {
    double count = 0;
    std::string key;
};

struct GlobalRewards {
    GlobalRewards();

    std::vector<PrizeTable> g_reward;     // entry e at index e - 1; 11 entries
    std::vector<PrizeTable> g_rewardBet;  // 10 entries; 8 to 10 are empty
    std::array<ChestPrize, 3> g_chest;
    double g_chestCnt = 3;
    std::array<RecommendLine, 3> g_recommend;
    double g_recommendCnt = 3;
    double g_DisPrice = 28;

    // The prize of entry `entry` (1-based) of a table for a draw u in [0, 1); nothing
    // for a missing or empty entry.
    static std::optional<ChestPrize> PickPrize(const std::vector<PrizeTable>& table, double entry, double u);
    static std::optional<ChestPrize> PickPrize(const PrizeTable& rows, double u);
    // The same with a fresh draw from the host's uniform source.
    static std::optional<ChestPrize> DrawPrize(const std::vector<PrizeTable>& table, double entry, Global& global);
};

}  // namespace ck::scripts
