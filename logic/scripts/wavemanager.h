// The wave machinery of a level: spawn lists, the spawn points that release them, and
// the wave manager that paces the points, rests between waves and decides the outcome.
// Each level copies the prototypes with `new`.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/entity_manager.h"
#include "host/value.h"
#include "host/vector3.h"
#include "logic/scripts/base.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"

namespace ck {

class Game;

namespace scripts {
class LevelScriptTable;
}

// ---------------------------------------------------------------------------
// Spawn lists
// ---------------------------------------------------------------------------

// One entry of a group, used by one tick: an enemy id, "" (an empty tick), "_" (a filler),
// "warning", a level message, or one of the table entries made below.
class SpawnEntry {
public:
    SpawnEntry(const char* s) : value_(s) {}
    SpawnEntry(std::string s) : value_(std::move(s)) {}

    // {"tank", rail, seat2, seat3}: a wagon with its cannon; a rider seat left "" stays empty.
    static SpawnEntry Tank(const std::string& rail, const std::string& seat2 = "", const std::string& seat3 = "");
    // {"evil_tank_fire" | "evil_tank_ice" | "evil_tank_poison", rail}.
    static SpawnEntry EvilTank(const std::string& kind, const std::string& rail);
    // {"trend", colour, row, count}: colour 0 red or 1 blue, row 1 to 7.
    static SpawnEntry Trend(double colour, double row, double count);
    // A generated carrier {carrier id, rail}: a plain tank without riders or an evil tank.
    static SpawnEntry Carrier(const std::string& id, const std::string& rail);

    bool isTrend() const;
    bool isWarning() const { return value_ == Value("warning"); }
    // What the enemy factory is handed.
    const Value& value() const { return value_; }
    bool operator==(const SpawnEntry& o) const { return value_ == o.value_; }

private:
    explicit SpawnEntry(Value v) : value_(std::move(v)) {}
    Value value_;
};

// Where a group holds one id several times in a row, the tables write "id xN".
struct SpawnRun {
    SpawnEntry entry;
    int count;
};
inline SpawnRun Times(SpawnEntry entry, int count) { return {std::move(entry), count}; }

// What a group is written with: an entry, or a run of one entry.
class SpawnPiece {
public:
    SpawnPiece(const char* s) : run_{SpawnEntry(s), 1} {}
    SpawnPiece(std::string s) : run_{SpawnEntry(std::move(s)), 1} {}
    SpawnPiece(SpawnEntry e) : run_{std::move(e), 1} {}
    SpawnPiece(SpawnRun r) : run_(std::move(r)) {}
    const SpawnRun& run() const { return run_; }

private:
    SpawnRun run_;
};

struct OverSlot {};
// The slot that ends a wave at a point, written where the lists write "over".
inline constexpr OverSlot Over{};

// A slot of a spawn list: "over" or a group of entries.
class SpawnSlot {
public:
    SpawnSlot(OverSlot) : over_(true) {}
    SpawnSlot(std::initializer_list<SpawnPiece> pieces) {
        for (const SpawnPiece& p : pieces)
            for (int i = 0; i < p.run().count; ++i) group.push_back(p.run().entry);
    }
    static SpawnSlot Group(std::vector<SpawnEntry> entries) {
        SpawnSlot s{};
        s.group = std::move(entries);
        return s;
    }

    bool isOver() const { return over_; }
    std::vector<SpawnEntry> group;  // empty on an "over" slot

private:
    bool over_ = false;
};

// Slots numbered from 1, read in order:
//   SpawnList{{"gbl_ft", Times("gbl_ac", 2), "msg_enchant", SpawnEntry::Trend(1, 4, 3)}, Over}
using SpawnList = std::vector<SpawnSlot>;

double OverCount(const SpawnList& list);

// A level's waves as its tables write them: one row per slot number, with that slot's
// pacing (its entries of m_intervalList and m_remainsLimit) and each point's slot.
struct SlotRow {
    SlotRow(double interval, double limit, std::initializer_list<SpawnSlot> slots)
        : interval(interval), limit(limit), slots(slots) {}
    double interval;
    double limit;
    std::vector<SpawnSlot> slots;  // in the order of the level's points
};
using WaveRows = std::vector<SlotRow>;
// A point's list read down the rows; a row without a slot for the point adds none.
SpawnList ListOf(const WaveRows& rows, size_t point);
std::vector<double> IntervalsOf(const WaveRows& rows);
std::vector<double> LimitsOf(const WaveRows& rows);

// ---------------------------------------------------------------------------
// Spawn points
// ---------------------------------------------------------------------------

class RespawnPoint {
public:
    // The prototype as `new(RespawnPoint)` copies it: its two-group list stands until
    // the level writes its own.
    explicit RespawnPoint(Game& game);
    // The point's own `new`: an empty list.
    static RespawnPoint New(Game& game);

    // One frame: the first step that applies of finished, past the list, "over", group
    // used up, tick. Moving on and pausing happen whatever the full, rest and pause flags.
    void update();
    // The points of the whole list toward the level's gold budget.
    double GetEnemyPoints() const;
    double GetEnemyCount() const;  // for diagnostics only

    // --- The generated groups of the challenge levels (wavemanager_generators.cpp).
    // Each writes slot `wave`, a slot already there or the one after the last; any other
    // number writes a debug line and nothing else.
    // A group of mincount + 1 to maxcount - 1 enemies (rarely 3 to 5 more) whose strengths
    // stay within maxlevel - 2 to maxlevel and average out near grade.
    void GenChallengeWave(double wave, double mincount, double maxcount, double grade, double maxlevel);
    void EndChallengeWave(double wave);    // "over"
    void EmptyChallengeWave(double wave);  // {""}
    // The group's first two entries become "warning" and a carrier of the selector's
    // group 6 on a rail of its group 7; count is not used.
    void GenCarrierWave(double wave, double count = 0);

    std::string m_name = "resPoint";
    SpawnList m_list;
    Vector3 m_position{-3.36, 2, -64.11};
    int m_waveIndex = 1;   // the current slot
    int m_enemyIndex = 1;  // the next entry of the current group
    bool m_bRest = false;
    bool m_bOver = false;
    bool m_bPause = true;  // a new point waits for the first release
    double m_timer = 0;
    bool m_bFull = false;
    double m_curSum = 0;
    EntityManager* m_entMgr;
    double FULLSUM = 20;
    scripts::EnemySelector m_selector;
    double m_respawnInterval = 0.3;

private:
    // The slot `wave` may be written; otherwise a debug line naming the generator.
    SpawnSlot* slotToWrite(double wave, const char* generator);
    void use(const SpawnEntry& entry);
    void useTrend(const SpawnEntry& entry);
    Game* game_;
};

// ---------------------------------------------------------------------------
// The generated groups of the escape levels (wavemanager_generators.cpp)
// ---------------------------------------------------------------------------

// An enemy library: ids drawn with relative weights.
struct LibraryEntry {
    std::string id;
    double weight;
};
using EnemyLibrary = std::vector<LibraryEntry>;

// One group: delayNum filler ticks "_", then runs of waveNum enemies drawn from the
// library, each run followed by a gap of max(intervalNum, 1) ticks ("" then "_"), until
// enemySum entries in all. Every entry after the fillers takes one draw, gap entries
// too. A library that cannot be drawn from writes a debug line naming `label` and gives
// one empty tick.
std::vector<SpawnEntry> GenerateTroWave(Game& game, double enemySum, double waveNum, double intervalNum,
                                        double delayNum, const EnemyLibrary& library,
                                        std::string_view label = "an enemy library");
// The same over library `row` of group `group` of WaveLibrary; a missing one gives
// one empty tick, with a debug line.
std::vector<SpawnEntry> GenerateTroWave(Game& game, double enemySum, double waveNum, double intervalNum,
                                        double delayNum, double group, double row);

// The libraries of the escape levels, WaveLibrary[group][row], both counted from 1:
// five groups of 16, 26, 21, 7 and 20 rows.
using WaveLibraryGroups = std::vector<std::vector<EnemyLibrary>>;
const WaveLibraryGroups& WaveLibrary();
// Library `row` of group `group`; nullptr where there is none.
const EnemyLibrary* WaveLibraryRow(double group, double row);

// ---------------------------------------------------------------------------
// The wave manager
// ---------------------------------------------------------------------------

class WaveMgr {
public:
    explicit WaveMgr(Game& game);

    // The level's own set-up of its points and pacing; each level replaces it on its copy.
    // The prototype's makes one empty point "northPoint".
    using Init = std::function<void(WaveMgr&, scripts::LevelScriptTable*)>;
    Init init;

    // What every level's init does: take the level's crystal and player first; add its
    // points (starting at slot 1); on escape levels set and show the escape limit; last,
    // the gold budget over the enemy points of all the lists.
    void TakeLevel(scripts::LevelScriptTable* level);
    // The point stays reachable through the reference until the next point is added.
    RespawnPoint& AddPoint(std::string name, const Vector3& position, SpawnList list);
    void SetEscapeLimit(double limit);
    void SetGoldBudget(double gold, double dropRate);

    // Called once from the level's Init, after the player and the crystal exist.
    void reset(scripts::LevelScriptTable* level);
    // One frame, while the level's waves are on.
    void update();

    // The free-diamond bar fills while this is on.
    void SetCrystalAdding(bool b);
    double GetEnemyPoints() const;
    double GetEnemyCount() const;
    Game& game() const { return *game_; }

    scripts::LevelScriptTable* m_level = nullptr;
    Entity* m_crystal = nullptr;
    Player* m_player = nullptr;
    std::vector<RespawnPoint> m_respList;
    EntityManager* m_entMgr;
    int m_waveIndex = 1;  // +1 at every release and rest end; indexes the pacing arrays
    std::vector<double> m_remainsLimit{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // 3 past the end
    std::vector<double> m_intervalList;                                  // 4 past the end
    double m_waveInterval = 60;
    double m_timer = 0;
    double m_curSum = 0;
    double m_fullNum = 10;
    bool m_bClear = true;
    bool m_bRest = false, m_bOver = false, m_bPause = false, m_bFull = false;
    bool m_bBegin = false;
    double m_beginTimer = 0;
    int m_beginStep = 1;
    bool m_bBeginWindow = false;
    double m_waveCnt = 1;
    double m_waveSum = 0;
    bool m_bWin = false;
    bool m_bLose = false;     // the crystal destroyed or the escape limit reached
    bool m_bLoseDie = false;  // the player died without a revive
    bool m_bEscaped = false;
    double m_loseTimer = 0;
    int m_step = 1;
    bool m_bSkipWinCount = false;
    // The player walked into the dark portal: the level is left for good and its waves
    // decide nothing more (no release, outcome, grade or save) until the next reset.
    bool m_bAbandoned = false;

    // A defeat cut-scene: steps run in order, at most one a frame, each once its time has passed.
    struct LoseStep {
        double time;
        const char* label;
        void (WaveMgr::*action)();
    };
    std::vector<LoseStep> m_schedule;   // the crystal destroyed
    std::vector<LoseStep> m_schedule2;  // the escape limit reached

    // Display latches.
    bool m_bShownWin = false;
    bool m_bShownWinCount = false;
    bool m_bShownOver = false;
    bool m_bShownRest = false;
    bool m_bShownClock = false;
    bool m_bShownLoseCrystal = false;
    bool m_bShownLose = false;  // the death and escape defeats

    TextInfo m_textInfo;
    TimerWindow m_timerWindow;

    // --- The level result (wavemanager_result.cpp), run by the victory in this order
    // before the save.
    void GameWinScore();
    void GetPassLevelAchieve();
    // The free chest, and chests 2 and 3 (whose argument is not used).
    scripts::ChestPrize getFreeReward(double grade) const;
    scripts::ChestPrize getReward(double grade) const;

    double m_enemyLost = 0;   // enemies escaped (escape levels)
    double m_troLoseSum = 0;  // the escape limit; 0: no escape defeat
    bool m_bFistRun = true;   // the level is the newest unlocked story level
    bool m_bNewRecord = false;
    double m_difficulty = 0;  // the difficulty at the level's start
    // ---

private:
    void FillCrystalBar();
    void Begin(double dt);
    void Outcome(double dt);
    void Release(double dt);
    void Rest(double dt);
    void Victory(double dt);
    void DefeatScene(double dt);
    void ShowNextWave();
    void ShowDefeatScreen();
    void CheckLists() const;
    void SendToCrystalAndPlayer(std::string_view event);
    bool PlayerDead() const;
    void PlayLevelMusic(std::string_view which);
    void FreezePlayer();  // the player's ResetState and PauseLogic(true)
    void TowersOff();

    // The cut-scene steps.
    void LoseFadeOut();
    void LoseSeeCrystal();
    void LoseSeeCrystalEscaped();
    void LoseFadeIn();
    void LoseCrystalDying();
    void LoseCrystalCrash();

    Game* game_;  // shared by copies, as `new` shares host and module references
};

}  // namespace ck
