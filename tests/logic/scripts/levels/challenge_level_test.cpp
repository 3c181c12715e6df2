// The five challenge levels: the lists they draw at every start, against the figures of
// their schedules, and the order in which they draw them.
#include "logic/scripts/levels/challenge_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/underground_mine_chl.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::ChallengeLevel;

// A challenge level entered as the scene select enters it, whose lists can be drawn again.
struct Challenge {
    // Level 0 is the challenge of a scene. The game is booted and entered once, and the tests then
    // draw its lists as often as they need without loading again.
    Challenge(double scene, double difficulty)
        : run(g.host(), g.logic(), {.scene = scene, .level = 0, .difficulty = difficulty, .agent = "idle"}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    ChallengeLevel& table() { return dynamic_cast<ChallengeLevel&>(*g.logic().module<scripts::LevelTables>().current()); }
    WaveMgr& waves() { return table().m_waveMgr; }
    // The level's own generation, as its reset runs it.
    void Generate() {
        // The points are cleared here because init adds its own. The limit and interval lists are
        // not, so init has to write those anew; the size checks over a thousand starts would catch
        // lists that grew.
        waves().m_respList.clear();
        waves().init(waves(), &table());
    }
    void Generate(uint64_t seed) {
        // Seeding right before the draw makes the lists depend on the seed alone and not on how
        // many numbers the loading used up.
        g.host().random().seed(seed);
        Generate();
    }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

// The schedules as the level tables state them; pacing ranges are inclusive.
struct Block {
    // Group numbers count from 1 and both ends belong to the block, so group k is found at index k
    // - 1 of the lists.
    int first, last;
    // The counts bound the size of a group, with one range for a plain group and a wider one for a
    // group with extras. maxlevel is the highest enemy tier, and the two tiers below it are
    // allowed too.
    double mincount, maxcount, maxlevel;
    double limitLo, limitHi, intervalLo, intervalHi;
};
struct Schedule {
    double scene;
    const char* name;
    // The mine's third point, which only carries wagons, is not counted here.
    int points;  // generating points
    int groups;
    double fullSumLo, fullSumHi;
    // Together the blocks must cover groups 1 to `groups` without a gap, since a group outside
    // them would go unchecked without any failure.
    std::vector<Block> blocks;
    std::set<std::string> normalBosses;  // the boss kinds at difficulty 0
};

// gtest finds this by its name and argument types and prints the level's name for a parameter
// instead of its raw bytes.
void PrintTo(const Schedule& s, std::ostream* os) { *os << s.name; }

const std::set<std::string> kAllBosses{"troll", "dw", "dw_lv5", "troll_mine"};

// A block such as {1, 2, 5, 10, 2, 6, 6, 7, 7} reads: groups 1 and 2 have 6 to 9 enemies, or 8 to
// 14 with extras, from tiers 1 and 2, with a limit of 6 and an interval of 7. Equal ends mean a
// fixed value.
const Schedule kSchedules[] = {
    {2, "acdemy_1r_chl", 1, 18, 18, 21,
     {{1, 2, 5, 10, 2, 6, 6, 7, 7}, {3, 6, 5, 12, 3, 9, 9, 6, 6}, {7, 10, 6, 13, 4, 12, 12, 5, 5},
      {11, 16, 7, 15, 4, 15, 15, 4, 4}, {17, 18, 7, 15, 5, 15, 15, 4, 4}},
     {"troll"}},
    {3, "town_2r_chl", 2, 17, 19, 22,
     {{1, 2, 5, 10, 2, 10, 10, 7, 7}, {3, 5, 4, 11, 3, 11, 11, 6, 6}, {6, 9, 5, 6, 3, 12, 12, 5, 5},
      {10, 15, 6, 13, 4, 15, 15, 4, 4}, {16, 17, 6, 14, 5, 15, 15, 4, 4}},
     {"troll"}},
    {4, "acdemy_3r_chl", 3, 15, 20, 23,
     {{1, 2, 5, 9, 2, 9, 11, 4, 8}, {3, 6, 6, 10, 3, 12, 14, 4, 7}, {7, 11, 6, 11, 4, 12, 14, 4, 6},
      {12, 13, 6, 12, 5, 12, 14, 3, 5}, {14, 15, 6, 15, 5, 15, 17, 3, 4}},
     {"troll", "dw"}},
    {5, "town_night_chl", 4, 11, 18, 19,
     {{1, 2, 4, 11, 2, 6, 8, 6, 8}, {3, 5, 5, 12, 3, 8, 11, 6, 8}, {6, 9, 6, 13, 4, 10, 14, 5, 7},
      {10, 11, 6, 14, 5, 11, 12, 4, 6}},
     {"troll", "dw", "dw_lv5"}},
    {6, "underground_mine_chl", 2, 17, 20, 24,
     {{1, 2, 5, 12, 2, 6, 8, 6, 8}, {3, 5, 6, 12, 3, 6, 8, 6, 8}, {6, 9, 7, 12, 4, 8, 11, 6, 8},
      {10, 13, 7, 13, 4, 10, 14, 5, 7}, {14, 15, 7, 14, 5, 11, 12, 5, 7}, {16, 17, 6, 15, 5, 13, 17, 4, 6}},
     kAllBosses},
};

// Both ends count, and the value must be whole: between 6 and 8, 8 passes and 7.5 does not.
bool WholeIn(double v, double lo, double hi) { return v == std::floor(v) && v >= lo && v <= hi; }

// The ids of tiers lo to hi of a weight table.
std::set<std::string> Tiers(const scripts::WeightTable& t, int lo, int hi) {
    std::set<std::string> out;
    // Tiers start at 1, while callers pass maxlevel - 2 as the low end: a maxlevel of 2 asks for 0
    // to 2 and gets tiers 1 and 2.
    for (int k = std::max(lo, 1); k <= hi; ++k)
        for (const auto& r : t.at(k)) out.insert(r.id);
    return out;
}

class ChallengeLists : public ::testing::TestWithParam<Schedule> {};

TEST_P(ChallengeLists, StayWithinTheirScheduleOverAThousandStarts) {
    const Schedule& s = GetParam();
    const bool mine = s.scene == 6;
    // Groups, counted from 1, in which the mine's third point sends a wagon.
    const std::set<int> wagons{2, 4, 5, 6, 8, 10, 12, 14, 15, 16};
    for (double difficulty : {0.0, 2.0}) {
        SCOPED_TRACE("difficulty " + std::to_string(static_cast<int>(difficulty)));
        Challenge c(s.scene, difficulty);
        EXPECT_TRUE(c.g.logic().global().g_bChl);
        EXPECT_EQ(c.g.logic().global().GetGameMode(), GM_CHALLENGE);
        // The mine draws from a weight table of its own; the other levels share the one of
        // enemyselector. The ids allowed in a group must come from the same table the level used.
        const scripts::WeightTable& table = mine ? scripts::levels::underground_mine_chl::EnemyTable5()
                                                 : c.g.logic().module<scripts::enemyselector>().EnemyTable();
        // Gathered over all seeds, points and groups of one difficulty. The comparison at the end
        // is for equality, so each expected kind must turn up at least once and no other may.
        std::set<std::string> bosses;
        bool extra = false;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            c.Generate(seed);
            const WaveMgr& w = c.waves();
            ASSERT_EQ(w.m_respList.size(), static_cast<size_t>(s.points + (mine ? 1 : 0)));
            ASSERT_EQ(w.m_remainsLimit.size(), static_cast<size_t>(s.groups));
            ASSERT_EQ(w.m_intervalList.size(), static_cast<size_t>(s.groups));
            // Limits and intervals belong to the level and not to a point, so they are checked
            // once for each start.
            for (const Block& b : s.blocks)
                for (int k = b.first; k <= b.last; ++k) {
                    ASSERT_TRUE(WholeIn(w.m_remainsLimit[k - 1], b.limitLo, b.limitHi)) << "group " << k;
                    ASSERT_TRUE(WholeIn(w.m_intervalList[k - 1], b.intervalLo, b.intervalHi)) << "group " << k;
                }
            for (size_t i = 0; i < w.m_respList.size(); ++i) {
                const RespawnPoint& p = w.m_respList[i];
                ASSERT_TRUE(WholeIn(p.FULLSUM, s.fullSumLo, s.fullSumHi)) << p.FULLSUM;
                ASSERT_EQ(p.m_list.size(), static_cast<size_t>(s.groups + 1));
                ASSERT_TRUE(p.m_list.back().isOver());
                // The mine's two generating points come first, so index 2 is its wagon point. It
                // follows rules of its own and skips the block checks below.
                if (mine && i == 2) {
                    EXPECT_EQ(p.m_selector.weightTables, table);  // no shares
                    EXPECT_EQ(p.GetEnemyPoints(), 0);
                    for (int k = 1; k <= s.groups; ++k) {
                        const auto& group = p.m_list[k - 1].group;
                        // A group without a wagon still holds one entry, so the point's groups
                        // keep step in number with those of the other two.
                        if (!wagons.count(k)) {
                            ASSERT_EQ(group, std::vector<SpawnEntry>{SpawnEntry("")}) << "group " << k;
                            continue;
                        }
                        ASSERT_EQ(group.size(), 2u) << "group " << k;
                        ASSERT_TRUE(group[0].isWarning());
                        // The warning comes first and the wagon second, as a table of two items:
                        // the enemy id, drawn from tier 6, and the name of its rail, drawn from
                        // tier 7.
                        const TablePtr& carrier = group[1].value().asTable();
                        ASSERT_TRUE(carrier);
                        EXPECT_TRUE(Tiers(table, 6, 6).count(carrier->get(1).asString()));
                        EXPECT_TRUE(Tiers(table, 7, 7).count(carrier->get(2).asString()));
                    }
                    continue;
                }
                for (const Block& b : s.blocks)
                    for (int k = b.first; k <= b.last; ++k) {
                        SCOPED_TRACE("seed " + std::to_string(seed) + " point " + p.m_name + " group " + std::to_string(k));
                        const auto& group = p.m_list[k - 1].group;
                        const double n = static_cast<double>(group.size());
                        // The drawn count is raised by one, so the smallest group is mincount + 1.
                        // Where maxcount is too close, the max() keeps the range from being empty:
                        // with 5 and 6 it leaves just 6.
                        const bool plain = n >= b.mincount + 1 && n <= std::max(b.mincount + 1, b.maxcount - 1);
                        const bool more = n >= b.mincount + 3 && n <= b.maxcount + 4;
                        ASSERT_TRUE(plain || more) << n;
                        // The two ranges can overlap: with 5 and 10 a plain group has 6 to 9 and
                        // one with extras 8 to 14. Only a size outside the plain range, here 10 or
                        // more, proves that extras were drawn.
                        extra = extra || !plain;
                        const std::set<std::string> allowed = Tiers(table, static_cast<int>(b.maxlevel) - 2, static_cast<int>(b.maxlevel));
                        for (const SpawnEntry& e : group) {
                            ASSERT_TRUE(e.value().isString());
                            const std::string& id = e.value().asString();
                            ASSERT_TRUE(allowed.count(id)) << id;
                            // Boss ids may come up only in blocks that reach tier 5. A boss in an
                            // earlier group fails even if its id is in an allowed tier.
                            if (kAllBosses.count(id)) {
                                ASSERT_EQ(b.maxlevel, 5) << id;
                                bosses.insert(id);
                            }
                        }
                    }
            }
        }
        EXPECT_TRUE(extra);
        EXPECT_EQ(bosses, difficulty == 0 ? s.normalBosses : kAllBosses);
        // No generator or picker had to say that it could not do its part.
        for (const std::string& line : c.g.journal().of("print"))
            for (const char* who : {"Challenge", "Carrier", "GetEnemy", "GetRail", "SetWeight"})
                EXPECT_EQ(line.find(who), std::string::npos) << line;
    }
}

// The level name becomes part of the test name, so names must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, ChallengeLists, ::testing::ValuesIn(kSchedules),
                         [](const ::testing::TestParamInfo<Schedule>& info) { return std::string(info.param.name); });

// Writes a table as its items in braces, calling itself for nested ones, so a wagon reads {tank,
// RailTrack2}. Any other value is written by its own toString.
std::string Text(const Value& v) {
    const TablePtr& t = v.asTable();
    if (!t) return v.toString();
    std::string out = "{";
    for (const Value& item : t->list()) out += (out.size() > 1 ? ", " : "") + Text(item);
    return out + "}";
}

// A digest of every list, for the snapshot of one start.
uint64_t Digest(const WaveMgr& w) {
    // The snapshots rest on this start value, on the multiplier and on the order of the add calls;
    // a change to one of them changes all five digests. The multiplication is meant to wrap, which
    // unsigned arithmetic defines.
    uint64_t h = 1469598103934665603ULL;
    auto add = [&h](const std::string& s) {
        // Taken as unsigned char, so that bytes above 127 give the same digest whether or not the
        // platform's char is signed.
        for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ULL;
        // A mark after each string keeps the borders in the digest: "ab" then "c" differs from "a"
        // then "bc".
        h = (h ^ '|') * 1099511628211ULL;
    };
    for (const RespawnPoint& p : w.m_respList) {
        add(p.m_name + " " + FormatNumber(p.FULLSUM));
        for (const SpawnSlot& slot : p.m_list) {
            if (slot.isOver()) add("over");
            for (const SpawnEntry& e : slot.group) add(Text(e.value()));
            // Closes the slot, so an enemy that moves from the end of one group to the start of
            // the next changes the digest.
            add("/");
        }
    }
    for (double v : w.m_remainsLimit) add(FormatNumber(v));
    for (double v : w.m_intervalList) add(FormatNumber(v));
    return h;
}

// The numbers come from one stream, so one draw more, less or in another place shifts all that
// follow it. After an intended change to the draws, the digests have to be taken again.
TEST(ChallengeLevels, OneSeedDrawsTheSameListsAsBefore) {
    struct Snapshot {
        double scene;
        uint64_t digest;
    } snapshots[] = {{2, 7049537800715887014ULL},
                     {3, 18121473593166100668ULL},
                     {4, 1193943502354575882ULL},
                     {5, 15160173321212165021ULL},
                     {6, 10863649433826371642ULL}};
    for (const Snapshot& s : snapshots) {
        SCOPED_TRACE("scene " + std::to_string(static_cast<int>(s.scene)));
        Challenge c(s.scene, 1);
        c.Generate(7);
        EXPECT_EQ(Digest(c.waves()), s.digest);
    }
}

TEST(ChallengeLevels, PlaceTheirActorsTowersAndMusic) {
    struct Data {
        double scene;
        Vector3 player, crystal;
        size_t towers;
        std::optional<double> dtPoint;  // none: the previous level's stands
        const char* bgm;
        bool ambience, light;
    } levels[] = {
        {2, {2, -17.71, 10}, {0, -17, 53}, 2, std::nullopt, "audio/msc_title.ogg", false, false},
        {3, {-1.11, 2.45, -56.89}, {-14.02, 2, -45.17}, 6, 9, "audio/msc_scene2.ogg", true, false},
        {4, {5.14, -2.02, 88.46}, {1.53, 0, 100.26}, 10, 20, "audio/msc_scene2.ogg", false, false},
        {5, {-3.36, 2.87, -3.11}, {-3.26, 1.2, -0.68}, 4, 20, "audio/msc_scene2.ogg", true, false},
        {6, {-29.76, -4.91, -38.74}, {-19.74, -4.16, -35.95}, 10, std::nullopt, "audio/msc_scene.ogg", false, true},
    };
    for (const Data& d : levels) {
        SCOPED_TRACE("scene " + std::to_string(static_cast<int>(d.scene)));
        testing::HeadlessGame g;
        play::LevelPlay run(g.host(), g.logic(), {.scene = d.scene, .level = 0, .agent = "idle"});
        ASSERT_TRUE(run.Boot()) << run.error();
        // Set before Enter to a value that none of the levels gives. Scenes 2 and 6 must leave the
        // 3 standing, while the others replace it with 9 or 20.
        g.logic().global().g_dtPoint = 3;
        run.Enter();
        ASSERT_TRUE(run.WaitForStart()) << run.error();
        auto& table = dynamic_cast<ChallengeLevel&>(*g.logic().module<scripts::LevelTables>().current());
        EXPECT_EQ(g.logic().global().g_curLevelEntity, &table);
        EXPECT_EQ(g.host().world().player().st.pos.Distance(d.player), 0);
        ASSERT_NE(table.m_crystal, nullptr);
        EXPECT_EQ(table.m_crystal->GetPos().Distance(d.crystal), 0);
        EXPECT_EQ(table.m_dts.size(), d.towers);
        EXPECT_EQ(g.logic().global().g_dtPoint, d.dtPoint.value_or(3));
        ASSERT_NE(table.m_music, nullptr);
        // A missing key would be added by [] with an empty text and then fail the comparison, so
        // no separate check for it is needed.
        EXPECT_EQ(table.m_music->m_mscList["bgm"], d.bgm);
        EXPECT_EQ(table.m_music->m_mscList["boss"], "audio/msc_sceneboss.ogg");
        EXPECT_EQ(table.m_music->m_curMsc, d.bgm);
        EXPECT_EQ(table.audio != nullptr, d.ambience);
        EXPECT_EQ(g.host().world().player().lightDir.Distance({40, 80, -26}) == 0, d.light);
        EXPECT_TRUE(table.m_bWaveOn);
    }
}

// No generated list sends a level message; the second academy map and the mine clear any
// that comes, the others leave the field alone.
TEST(ChallengeLevels, ClearOrLeaveTheirMessageField) {
    struct Case {
        double scene;
        Value left;
    } cases[] = {{2, "msg_unknown"}, {3, "msg_unknown"}, {4, false}, {5, "msg_unknown"}, {6, Value()}};
    // Scene 4 leaves false in the field and scene 6 a default Value, so the two kinds of clearing
    // are told apart; the other three must still hold the text after two updates.
    for (const Case& k : cases) {
        SCOPED_TRACE("scene " + std::to_string(static_cast<int>(k.scene)));
        Challenge c(k.scene, 0);
        c.table().m_msg = "msg_unknown";
        c.g.Frames(2);
        EXPECT_EQ(c.table().m_msg, k.left);
    }
}

TEST(ChallengeLevels, TheSecondAcademyMapTakesAnEnemyWithItsDropAndPlace) {
    Challenge c(4, 0);
    const auto before = c.g.host().world().group(group::kEnemy).size();
    c.table().OnLevelMessage(Value::List({"cc", "drug_atkup", Value::List({10, 0, 20})}));
    const auto enemies = c.g.host().world().group(group::kEnemy);
    // Guards back() below, which would be undefined on an empty group. The newest enemy is taken
    // to be the last in the group, and the check of its place confirms it.
    ASSERT_GT(enemies.size(), before);
    Entity* made = enemies.back();
    EXPECT_EQ(made->GetPos().Distance({10, 0, 20}), 0);
    auto table = std::dynamic_pointer_cast<scripts::EnemyCallback>(made->GetScriptCallback());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->m_dropItems, scripts::Kinds({"drug_atkup"}));
    EXPECT_EQ(table->m_dropRates, std::vector<double>{1});
    // A table without a place makes nothing.
    c.table().OnLevelMessage(Value::List({"cc", "drug_atkup", "nowhere"}));
    EXPECT_EQ(c.g.host().world().group(group::kEnemy).size(), enemies.size());
}

// Its draws, in order, with the lists worked out from the weight rules by hand.
TEST(ChallengeLevels, TheFirstAcademyMapDrawsItsFirstTwoGroupsInOrder) {
    Challenge c(2, 0);
    // Scripted numbers are handed out in the order listed, in place of random ones. RI leaves out
    // its upper end: 0.9 over 18 to 22 is 18 plus the whole part of 3.6, so 21. Only the first two
    // groups are covered; later ones are drawn past the script and checked by number alone.
    c.g.host().random().script({
        0.9,                // FULLSUM: RI(18, 22) = 21
        0.5, 0.5, 0.5,      // SetWeight1: 0.5, 0.5, pioneer 0.2
        0.5, 0.5,           // SetWeight2: 0.5, 0.4
        0.5, 0.5,           // SetWeight3: 0.4, 0.3
        0.5, 0.5,           // SetWeight4: 0.5, 0.25
                            // no boss draws at difficulty 0
        0.1, 0.5,           // group 1: 5, no extra: raised to 6
        0.9, 0.05,          // 1.35: tier 1, first row
        0.2, 0.95,          // 0.2 * 1.65 = 0.33: tier 1, last row
        0.75, 0.5,          // 0.75 * 2.82 = 2.115, held to 2: tier 2
        0.5, 0.3,           // 0.5 * 2.32 = 1.16: tier 1
        0.9, 0.05,          // 0.9 * 2.66 = 2.394, held to 2: tier 2
        0.1, 0.6,           // 0.1 * 2.16: tier 1
        0.1, 0.04, 0.1,     // group 2: 5, the extra: 3 more, 8
        0.5, 0.05, 0.5, 0.95, 0.5, 0.05, 0.5, 0.95, 0.5, 0.05, 0.5, 0.95, 0.5, 0.05, 0.5, 0.95,
    });
    c.Generate();
    const RespawnPoint& p = c.waves().m_respList.at(0);
    EXPECT_EQ(p.m_name, "northPoint");
    EXPECT_EQ(p.FULLSUM, 21);
    // Tier 1 at shares 0.5, 0.5, 0.2 (of 1.2): three warriors of 0.4167 x 0.33, four
    // archers of 0.4167 x 0.25, the last row 1.
    const std::vector<double> tier1{0.1375, 0.275, 0.4125, 0.516667, 0.620833, 0.725, 0.829167, 1};
    // The weights are running sums: three steps of 0.1375 reach 0.4125, four of 0.104167 reach
    // 0.829167, and the last row takes the rest up to 1. A row draw of 0.6 lies between 0.516667
    // and 0.620833, so it picks the fifth row.
    ASSERT_EQ(p.m_selector.weightTables.at(1).size(), tier1.size());
    for (size_t i = 0; i < tier1.size(); ++i) EXPECT_NEAR(p.m_selector.weightTables.at(1)[i].weight, tier1[i], 1e-6);
    EXPECT_NEAR(p.m_selector.weightTables.at(2)[3].weight, 0.661905, 1e-6);  // tier 2 at 0.5, 0.4, 0.15
    EXPECT_EQ(p.m_list[0].group, (std::vector<SpawnEntry>{"gbl_ft", "cc_weak", "gbl_ac_poison", "gbl_ft_red",
                                                           "gbl_ft_lv2", "gbl_ac_crb"}));
    // Each pair of draws has 0.5 for the tier, which stays at 1, and then 0.05 or 0.95 for the
    // row, so the first and the last row take turns.
    EXPECT_EQ(p.m_list[1].group, (std::vector<SpawnEntry>{"gbl_ft", "cc_weak", "gbl_ft", "cc_weak", "gbl_ft", "cc_weak",
                                                           "gbl_ft", "cc_weak"}));
    // With the exact lists above, an empty script shows that the draws were used one for one.
    EXPECT_EQ(c.g.host().random().scriptedLeft(), 0u);
    EXPECT_EQ(c.waves().m_remainsLimit[0], 6);
    EXPECT_EQ(c.waves().m_remainsLimit[1], 6);
    EXPECT_EQ(c.waves().m_intervalList[0], 7);
    EXPECT_EQ(c.waves().m_intervalList[1], 7);
    // Eighteen groups and the closing over entry.
    EXPECT_EQ(p.m_list.size(), 19u);
}

// The mine's draws up to its last wagon, every one scripted: the wagon of group 5 comes
// after group 5's pacing and before group 6; the even groups' wagons after group 17.
TEST(ChallengeLevels, TheMineWritesItsWagonsWhereItsOrderSays) {
    Challenge c(6, 0);
    std::vector<double> d;
    const auto fill = [&d](int n) { d.insert(d.end(), n, 0.5); };
    // The draws of one group at one point. With a mincount of 5 these are the count, the extra and
    // two for each of 6 enemies, 14 in all; from group 3 on, one more comes first.
    const auto group = [&](double mincount, bool ownGrade) {
        if (ownGrade) fill(1);
        d.push_back(0.0);  // mincount, raised by one
        d.push_back(0.5);  // no extra
        fill(2 * static_cast<int>(mincount + 1));
    };
    // The mine draws boss shares at difficulty 0 too, unlike the first academy map, which fits its
    // schedule listing all four kinds there.
    fill(13);  // north: FULLSUM, the four share calls' eight draws, four boss shares
    fill(13);  // south
    fill(1);   // the carrier point: FULLSUM only
    // One mincount for each group, the same as in the mine's blocks: 5 for groups 1 and 2, 6 for 3
    // to 5, 7 for 6 to 15 and 6 for the last two.
    const int mincounts[] = {5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6};
    for (int k = 1; k <= 17; ++k) {
        // Pushed at the start of round 6, after both points' group 5 and its pacing. One number
        // out of place would shift all later ones and change the wagons found below.
        if (k == 6) d.insert(d.end(), {0.05, 0.7});   // group 5's wagon: "tank" on "RailTrack2"
        if (k == 16) d.insert(d.end(), {0.35, 0.1});  // group 15's: "evil_tank_fire" on "RailTrack1"
        if (k == 1 || k == 14) fill(1);               // a fresh start
        if (k == 16) fill(2);                         // a fresh start and a drawn step
        for (int point = 0; point < 2; ++point) group(mincounts[k - 1], k > 2);
        fill(2);  // the pacing entries
    }
    // The wagons of the even groups are drawn from group 2 upwards, so the script can end with
    // this one.
    d.insert(d.end(), {0.95, 0.65});  // group 2's: "evil_tank_poison" on "RailTrack2"
    for (double v : d) c.g.host().random().script({v});
    c.Generate();
    const RespawnPoint& carrier = c.waves().m_respList.at(2);
    EXPECT_EQ(c.g.host().random().scriptedLeft(), 0u);
    // Takes a group number counted from 1. Entry 0 of the group is the warning, so the wagon is
    // entry 1.
    const auto wagon = [&carrier](int k) { return Text(carrier.m_list.at(k - 1).group.at(1).value()); };
    EXPECT_EQ(wagon(5), "{tank, RailTrack2}");
    EXPECT_EQ(wagon(15), "{evil_tank_fire, RailTrack1}");
    EXPECT_EQ(wagon(2), "{evil_tank_poison, RailTrack2}");
    EXPECT_EQ(carrier.m_name, "southPoint");
    EXPECT_EQ(carrier.m_position, c.g.logic().module<scripts::ai::ai>().point(14).value());
}

}  // namespace
}  // namespace ck
