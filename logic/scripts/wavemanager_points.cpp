// Spawn lists and the spawn points that release them, one entry a tick.
#include <array>
#include <string>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/base.h"
#include "logic/scripts/enemy_table.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/library.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/map.h"
#include "host/ui/panels.h"

namespace ck {

// Seats are set by position, so a third seat without a second leaves position 3 unset instead of
// moving the rider forward.
SpawnEntry SpawnEntry::Tank(const std::string& rail, const std::string& seat2, const std::string& seat3) {
    auto t = std::make_shared<Table>();
    t->set(1, "tank");
    t->set(2, rail);
    if (!seat2.empty()) t->set(3, seat2);
    if (!seat3.empty()) t->set(4, seat3);
    return SpawnEntry(Value(t));
}

SpawnEntry SpawnEntry::EvilTank(const std::string& kind, const std::string& rail) {
    return SpawnEntry(Value::List({kind, rail}));
}

SpawnEntry SpawnEntry::Trend(double colour, double row, double count) {
    // useTrend and GetEnemyPoints read these fields by position, 2 for colour, 3 for row and 4 for
    // count, so the order must stay in step with them.
    return SpawnEntry(Value::List({"trend", colour, row, count}));
}

SpawnEntry SpawnEntry::Carrier(const std::string& id, const std::string& rail) {
    return SpawnEntry(Value::List({id, rail}));
}

bool SpawnEntry::isTrend() const {
    // Plain string entries have no table, so the null test must come before the lookup.
    const TablePtr& t = value_.asTable();
    return t && t->get(1) == Value("trend");
}

double OverCount(const SpawnList& list) {
    double n = 0;
    for (const SpawnSlot& s : list) n += s.isOver() ? 1 : 0;
    return n;
}

SpawnList ListOf(const WaveRows& rows, size_t point) {
    SpawnList list;
    // A skipped row shortens the list. If the second of three rows has no slot for this point, the
    // third row's slot becomes slot 2, while IntervalsOf and LimitsOf still keep one value for
    // every row.
    for (const SlotRow& r : rows)
        if (point < r.slots.size()) list.push_back(r.slots[point]);
    return list;
}

std::vector<double> IntervalsOf(const WaveRows& rows) {
    std::vector<double> out;
    for (const SlotRow& r : rows) out.push_back(r.interval);
    return out;
}

std::vector<double> LimitsOf(const WaveRows& rows) {
    std::vector<double> out;
    for (const SlotRow& r : rows) out.push_back(r.limit);
    return out;
}

namespace {

// Each row of a trend holds two names, one drawn with even odds.
using TrendTable = std::array<std::array<const char*, 2>, 7>;
// A row without a choice repeats its name, so the column draw is made the same way for every row;
// only rows 4 and 5 really differ.
constexpr TrendTable RedTable{{
    {"gbl_ft_red", "gbl_ft_red"},
    {"gbl_ft_lv2_red", "gbl_ft_lv2_red"},
    {"gbl_ft_red_big", "gbl_ft_red_big"},
    {"gbl_ft_lv2_red_big", "gbl_ac_red"},
    {"gbl_ft_lv3_red", "gbl_ac_red"},
    {"gbl_ft_lv4_red", "gbl_ft_lv4_red"},
    {"gbl_ft_lv4_red_big", "gbl_ft_lv4_red_big"},
}};
constexpr TrendTable BlueTable{{
    {"gbl_ft_blue", "gbl_ft_blue"},
    {"gbl_ft_lv2_blue", "gbl_ft_lv2_blue"},
    {"gbl_ft_blue_big", "gbl_ft_blue_big"},
    {"gbl_ft_lv2_blue_big", "gbl_ac_blue"},
    {"gbl_ft_lv3_blue", "gbl_ac_blue"},
    {"gbl_ft_lv4_blue", "gbl_ft_lv4_blue"},
    {"gbl_ft_lv4_blue_big", "gbl_ft_lv4_blue_big"},
}};

// The range is tested first because casting NaN or a number too large for int is undefined.
bool IsWholeIn(double n, double lo, double hi) { return n >= lo && n <= hi && static_cast<double>(static_cast<int>(n)) == n; }

}  // namespace

// The game and its entity manager are held by plain pointer, so both must outlive the point and
// its copies.
RespawnPoint::RespawnPoint(Game& game)
    : m_list{{"gbl_ft", "gbl_ac", "gbl_wd"}, {"troll", "dw", "gbl_ft"}},
      m_entMgr(&game.host().entities()),
      m_selector(game.module<scripts::enemyselector>().EnemySelector()),
      game_(&game) {}

RespawnPoint RespawnPoint::New(Game& game) {
    RespawnPoint p(game);
    p.m_list.clear();
    return p;
}

double RespawnPoint::GetEnemyCount() const { return m_curSum; }

void RespawnPoint::update() {
    // The count is refreshed before the m_bOver return, so m_curSum and m_bFull stay current after
    // the list is finished. It comes from the entity manager, not from what this point released.
    m_curSum = m_entMgr->GetEnemyCount();
    m_bFull = m_curSum >= FULLSUM;
    if (m_bOver) return;
    const int slots = static_cast<int>(m_list.size());
    if (m_waveIndex > slots || m_waveIndex < 1) {
        m_bOver = true;
        return;
    }
    const SpawnSlot& slot = m_list[m_waveIndex - 1];
    if (slot.isOver()) {
        // The point's own methods only set m_bRest and m_bPause; clearing them is left to the code
        // that paces the point. In a list of four slots, "over" at slot 4 moves the index to 5 and
        // sets m_bOver in the same frame.
        m_bRest = true;
        m_waveIndex += 1;
        if (m_waveIndex + 1 > slots) m_bOver = true;
        return;
    }
    // After the last of three entries the index is 4, so the next frame moves on and pauses. A
    // group with no entries gets here at once.
    if (m_enemyIndex > static_cast<int>(slot.group.size())) {
        m_waveIndex += 1;
        m_enemyIndex = 1;
        m_bPause = true;
        return;
    }
    // While held, the timer keeps its value and no random number is drawn.
    if (m_bFull || m_bRest || m_bPause) return;
    Global& global = game_->host().global();
    m_timer += global.ElapsedTime();
    // The threshold is drawn afresh each frame, not once per entry. At the default interval a draw
    // of 0.2 asks for more than 0.5 on the timer, and the next frame may ask for more or less.
    const double threshold = m_respawnInterval + global.RandUniform();
    if (m_timer > threshold) {
        m_timer = 0;
        const SpawnEntry entry = slot.group[m_enemyIndex - 1];  // a copy: the factory may reach the level
        // The index moves before use() runs, so code reached from the factory already sees this
        // entry as spent.
        m_enemyIndex += 1;
        use(entry);
    }
}

void RespawnPoint::use(const SpawnEntry& entry) {
    if (entry.isWarning()) {
        game_->host().layout().GetFrame("map").Child<UiMiniMap>("smallmap").PlayAnimation("newenemy", 5, m_position);
        return;
    }
    if (entry.isTrend()) {
        useTrend(entry);
        return;
    }
    // Everything except warnings and trends ends here, including "", "_" and level messages, so
    // the factory has to tell them apart.
    game_->module<scripts::library>().createEnemy(entry.value(), m_position);
}

void RespawnPoint::useTrend(const SpawnEntry& entry) {
    const Table& t = *entry.value().asTable();
    // A missing or non-numeric field reads as -1, which fails all three range checks below.
    const double colour = t.get(2).asNumber(-1), row = t.get(3).asNumber(-1), count = t.get(4).asNumber(-1);
    if (!IsWholeIn(colour, 0, 1) || !IsWholeIn(row, 1, 7) || !IsWholeIn(count, 0, 1000)) {
        game_->Print("spawn point " + m_name + ": a trend needs colour 0 or 1, row 1 to 7 and a count; got " +
                     t.get(2).toString() + ", " + t.get(3).toString() + ", " + t.get(4).toString());
        return;
    }
    auto& lib = game_->module<scripts::library>();
    // Above difficulty 0, count extra enemies are made one by one, each with its own column draw,
    // before the trend entry itself. At difficulty 0 only the entry is handed over.
    if (game_->module<GameEntry>().GetGameDifficulty() > 0) {
        const TrendTable& table = colour == 0 ? RedTable : BlueTable;
        const auto& names = table[static_cast<size_t>(row) - 1];
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const double column = game_->module<scripts::base>().RandomInt(1, 3);
            const scripts::EnemyMade made = lib.createEnemy(names[column == 1 ? 0 : 1], m_position);
            // An enemy that could not be made is skipped and the remaining ones still follow.
            if (!made.enemy) continue;
            made.enemy->SetAttackAI(3);
            made.enemy->SetMoveAI(1);
        }
    }
    lib.createEnemy(entry.value(), m_position);
}

// This sums the whole list regardless of m_waveIndex, so generated slots must be written before
// the total is taken. Tank and carrier entries add nothing.
double RespawnPoint::GetEnemyPoints() const {
    const auto& table = game_->module<scripts::enemy_table>();
    const bool harder = game_->module<GameEntry>().GetGameDifficulty() > 0;
    double sum = 0;
    for (const SpawnSlot& slot : m_list) {
        for (const SpawnEntry& e : slot.group) {
            if (e.value().isString()) sum += table.Points(e.value());
            else if (e.isTrend() && harder) {
                const Table& t = *e.value().asTable();
                // Row 4 with count 3 adds 4 * 3 * 1.5 = 18. Below the harder setting a trend adds
                // nothing, matching the extras useTrend leaves out.
                sum += t.get(3).asNumber() * t.get(4).asNumber() * 1.5;
            }
        }
    }
    return sum;
}

}  // namespace ck
