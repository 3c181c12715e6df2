#include "cli/play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "headless/headless_host.h"
#include "headless/sim/agents.h"
#include "headless/ui/controls_basic.h"
#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/colosseum_1.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::play {

namespace {

constexpr const char* kCharacterData = "data/data_character.xml";
// The start menu loads in two frames and its logos take about four seconds; a main menu
// that has not shown after this many frames never will.
constexpr long kBootFrames = 900;

const WaveMgr* RunningWaves(Game& game) {
    auto* level = game.module<scripts::LevelTables>().current();
    return level ? &level->m_waveMgr : nullptr;
}

std::optional<double> ShownGrade(headless::HeadlessHost& host, std::string_view window) {
    if (auto* stars = dynamic_cast<headless::HGradeStars*>(host.windows().findControl(window, "Achieve")))
        return stars->grade;
    return std::nullopt;
}

}  // namespace

std::string_view OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Victory: return "victory";
        case Outcome::CrystalDefeat: return "defeat-crystal";
        case Outcome::DeathDefeat: return "defeat-death";
        case Outcome::EscapeDefeat: return "defeat-escape";
        case Outcome::LeftForArena: return "arena";
        case Outcome::Timeout: return "timeout";
    }
    return "timeout";
}

std::string_view StartRecordName(StartRecord r) {
    switch (r) {
        case StartRecord::Fresh: return "fresh";
        case StartRecord::Taught: return "taught";
        case StartRecord::File: return "file";
        case StartRecord::Challenger: return "challenger";
        case StartRecord::Tutored: return "tutored";
    }
    return "fresh";
}

StartRecord DefaultRecord(std::string_view agent, bool hasFile, double level, double scene) {
    if (hasFile) return StartRecord::File;
    if (agent == "tutor" || agent == "tutor-clear")
        return scene == 2 && (level == 2 || level == 3) ? StartRecord::Tutored : StartRecord::Fresh;
    return level == 0 ? StartRecord::Challenger : StartRecord::Taught;
}

std::string FormatResult(const PlayResult& r) {
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(r.hash));
    return "outcome=" + std::string(OutcomeName(r.outcome)) + " grade=" + (r.grade ? FormatNumber(*r.grade) : "-") +
           " time=" + FormatNumber(std::round(r.time * 10) / 10) + " kills=" + FormatNumber(r.kills) +
           " gold=" + FormatNumber(r.gold) + " unlocked=" + FormatNumber(r.unlocked) + " escaped=" + FormatNumber(r.escaped) +
           " limit=" + FormatNumber(r.limit) + " record=" + std::string(StartRecordName(r.record)) + " hash=" + hash;
}

LevelPlay::LevelPlay(headless::HeadlessHost& host, Game& game, PlayOptions options)
    : host_(host), game_(game), options_(std::move(options)) {}

std::optional<std::string> LevelPlay::Check() const {
    const PlayOptions& o = options_;
    if (!GameEntry::ScriptOf(o.scene, o.level))
        return "no level " + FormatNumber(o.level) + " in scene " + FormatNumber(o.scene);
    if (o.difficulty != 0 && o.difficulty != 1 && o.difficulty != 2)
        return "difficulty must be 0, 1 or 2, not " + FormatNumber(o.difficulty);
    if (!headless::Agent::Make(o.agent)) return "no agent " + o.agent;
    if (!(o.limit > 0)) return "the time limit must be above 0";
    return std::nullopt;
}

// Made the way a player's record is: a game started fresh (so its first bag is given), the
// lessons and unlocks set, one save; the run then reads it through the normal load.
std::string LevelPlay::TaughtRecord(const PlayOptions& o, bool challenger) {
    headless::HeadlessHost host;
    Game game(host.host());
    host.attach(game);
    host.Boot();
    auto& g = game.global();
    g.g_bIceUnlocked = g.g_bTrapTeach = g.g_bDrugTeach = g.g_bRewardPet1 = g.g_bTraModeTeached = true;
    g.g_numIsTeachEnchant = g.g_numIsTeachDt = g.g_numIsTeachFeed = 1;
    auto& entry = game.module<GameEntry>();
    // A story level is the newest open one; any other level of a map has its story levels open.
    const double last = entry.LevelNum(o.scene);
    Value n = entry.GetLevelNum(o.scene, o.level > 0 ? o.level : last);
    double open = std::max(7.0, n.isNumber() ? n.asNumber() : 0.0);
    if (challenger && n.isNumber()) {
        // A challenge is to be won by the defender's play first, and by the record only as far
        // as a player who has won the map's story levels really comes to it: what those levels
        // give, nothing beyond (no extra health, nothing the host grants). Every figure here:
        // - each story level up to the map's last won, graded 6, and the level after them open;
        // - the player's grade the game itself gives a record with that many levels open (2 to
        //   22: 6 after the first academy, 10 after the day town, 15, 20 and 22 after the later
        //   maps; the defender's own runs of the story levels reach 13 after the second
        //   academy's three from grade 1, 21 after the nine of the last three maps), and with it the
        //   talent manager's points: grade - 1 for the player, (grade - 1) x 2 common;
        // - the player's points spent on the tower trees as a player raising his towers would:
        //   each tower's grades first (Grade1, then Grade2 from grade 10, Grade3 from 20), the
        //   rest a point at a time on attack speed, then damage, then range; the common points
        //   are left unspent;
        // - 1,000 gold a story level won, about a third of what the defender picks up in one
        //   at normal (2,500 to 10,000 in the runs above).
        open = std::max(open, n.asNumber() + 1);
        for (double s = 2; s <= o.scene; ++s)
            for (double l = 1; l <= entry.LevelNum(s); ++l) host.items().SetLevleGrade(o.difficulty, s, l, 6);
        g.setGold(g.GetGold() + 1000 * n.asNumber());
        if (const double grade = SaveData::GradeOfUnlocks(n.asNumber() + 1); grade > 1)
            game.module<SaveData>().SetPlayerGrade(grade);
        auto& talents = host.talents();
        static constexpr const char* kTowers[] = {"FireTower", "IceTower", "ThunderTower"};
        auto spend = [&](const char* node) {
            bool any = false;
            for (const char* tower : kTowers) {
                const double next = talents.GetCurPoint(tower, node) + 1;
                if (!talents.BeDecisionSuccessByName(tower, node, next)) continue;
                talents.AddTalent(tower, node, 1);
                any = true;
            }
            return any;
        };
        for (const char* grade : {"Grade1", "Grade2", "Grade3"}) spend(grade);
        for (const char* node : {"Atk_Speed", "Atk_Damage", "Atk_Range"})
            while (spend(node)) {}
    }
    if (double* count = g.unlockCount(o.difficulty)) *count = open;
    // The harder difficulties open after normal.
    g.g_unlockNum = std::max(g.g_unlockNum, open);
    entry.SetGameDifficulty(o.difficulty);
    game.module<SaveData>().Save();
    return host.store().memory();
}

// The first academy's levels before o.level, each won (or not) by the same agent on the record
// the one before it left.
std::string LevelPlay::TutoredRecord(const PlayOptions& o) {
    std::string record;
    for (double l = 1; l < o.level; ++l) {
        headless::HeadlessHost host;
        Game game(host.host());
        host.attach(game);
        host.store().preload(record);
        LevelPlay run(host, game, {.scene = o.scene, .level = l, .agent = o.agent, .record = StartRecord::Fresh});
        run.Run();
        record = host.store().memory();
    }
    return record;
}

bool LevelPlay::Boot() {
    if (auto bad = Check()) {
        error_ = *bad;
        return false;
    }
    record_ = options_.record ? *options_.record
                              : DefaultRecord(options_.agent, !host_.store().path().empty(), options_.level,
                                              options_.scene);
    if (record_ == StartRecord::Taught || record_ == StartRecord::Challenger)
        host_.store().preload(TaughtRecord(options_, record_ == StartRecord::Challenger));
    if (record_ == StartRecord::Tutored) host_.store().preload(TutoredRecord(options_));
    // A camera show has no interface to play, and walking its parked player up would
    // change what it shows.
    headless::Agent::Play(host_, options_.level == -3 ? "idle" : options_.agent);  // the name was checked
    host_.Boot();
    for (long i = 0; i < kBootFrames; ++i) {
        auto& level = host_.level();
        // Loaded, past the logos: the main menu is where a player starts from.
        if (level.loads > 0 && level.loadStage == 0 && level.loadedScene == 1 && host_.windows().isVisible("mainmenu"))
            return true;
        host_.Frame();
    }
    error_ = "the start menu did not load";
    return false;
}

void LevelPlay::Enter() {
    auto& g = game_.global();
    // The difficulty as its select chooses it, the level as the scene select names it.
    host_.host().global().LoadXml(options_.difficulty, kCharacterData);
    game_.module<GameEntry>().SetGameDifficulty(options_.difficulty);
    g.g_curScene = options_.scene;
    g.g_curLevel = options_.level;
    auto& mode = game_.module<ui::uiglobal>().g_uiCurGameModle;
    if (options_.level > 0) mode = 0;
    else if (options_.level == 0 || options_.level == -1) mode = 1;
    host_.host().level().Resume();
    // Where the scene select's camera move ends, the load begins.
    game_.CameraTrackOver();
    start_ = host_.core().time;
    loadsBefore_ = host_.level().loads;
    killsBefore_ = g.g_totalKill;
    nextReport_ = 60;
    inArena_ = options_.scene == 0;
}

bool LevelPlay::WaitForStart() {
    auto& level = host_.level();
    while (host_.core().time - start_ < options_.limit) {
        if (level.loads > loadsBefore_ && level.loadStage == 0 && level.loadedScene == options_.scene &&
            level.loadedLevel == options_.level)
            return true;
        host_.Frame();
    }
    error_ = "the level did not load";
    return false;
}

std::optional<Outcome> LevelPlay::outcome() const {
    auto& level = host_.level();
    if (inArena_) {
        auto* arena = dynamic_cast<const scripts::levels::colosseum_1*>(game_.module<scripts::LevelTables>().current());
        if (!arena || level.loadStage != 0) return std::nullopt;
        if (arena->m_bShowWin && host_.windows().isVisible("winmenu")) return Outcome::Victory;
        if (arena->m_bShowLose && host_.windows().isVisible("losemenu")) return Outcome::DeathDefeat;
        return std::nullopt;
    }
    // The dark portal takes the player out of the level without a result.
    if (level.scene == 0 && (level.loadStage != 0 || level.loadedScene == 0)) return Outcome::LeftForArena;
    const WaveMgr* waves = RunningWaves(game_);
    if (!waves) return std::nullopt;
    if (waves->m_bShownWin && host_.windows().isVisible("winmenu")) return Outcome::Victory;
    if (!host_.windows().isVisible("losemenu")) return std::nullopt;
    if (waves->m_bLoseDie) return Outcome::DeathDefeat;
    if (waves->m_bEscaped) return Outcome::EscapeDefeat;
    if (waves->m_bLose) return Outcome::CrystalDefeat;
    return std::nullopt;
}

void LevelPlay::reportProgress(double elapsed) {
    if (!options_.progress || elapsed < nextReport_) return;
    nextReport_ += 60;
    auto& g = game_.global();
    std::string line = "play: " + FormatNumber(std::floor(elapsed / 60)) + " min";
    if (const WaveMgr* waves = RunningWaves(game_))
        line += ", wave " + FormatNumber(waves->m_waveCnt) + " of " + FormatNumber(waves->m_waveSum);
    line += ", " + FormatNumber(host_.world().GetEnemyCount()) + " alive, " +
            FormatNumber(g.g_totalKill - killsBefore_) + " kills";
    *options_.progress << line << "\n" << std::flush;
}

PlayResult LevelPlay::PlayToEnd() {
    PlayResult r;
    for (;;) {
        const double elapsed = host_.core().time - start_;
        if (auto o = outcome()) {
            r.outcome = *o;
            break;
        }
        if (elapsed >= options_.limit) {
            r.outcome = Outcome::Timeout;
            break;
        }
        host_.Frame();
        reportProgress(host_.core().time - start_);
    }
    auto& g = game_.global();
    if (r.outcome == Outcome::Victory) r.grade = ShownGrade(host_, "winmenu");
    else if (r.outcome == Outcome::CrystalDefeat || r.outcome == Outcome::DeathDefeat ||
             r.outcome == Outcome::EscapeDefeat)
        r.grade = ShownGrade(host_, "losemenu");
    r.time = host_.core().time - start_;
    r.kills = g.g_totalKill - killsBefore_;
    r.gold = g.g_levelGold;
    // The last story level won moves the game on to the next difficulty: the count is the
    // difficulty played's, not the one the game has moved to.
    Value unlocked = g.GetUnlockNum(options_.difficulty);
    r.unlocked = unlocked.isNumber() ? unlocked.asNumber() : 0;
    if (const WaveMgr* waves = RunningWaves(game_)) {
        r.escaped = waves->m_enemyLost;
        r.limit = waves->m_troLoseSum;
    }
    r.record = record_;
    r.hash = host_.journal().hash();
    return r;
}

PlayResult LevelPlay::Run() {
    if (!Boot()) return {};
    Enter();
    return PlayToEnd();
}

PlayResult LevelPlay::FollowToArena() {
    inArena_ = true;
    start_ = host_.core().time;
    killsBefore_ = game_.global().g_totalKill;
    nextReport_ = 60;
    return PlayToEnd();
}

}  // namespace ck::play
