/*
 * Gives a level table its registration, its usual frame and its owner. A table registers with the
 * game under its module path when built and unregisters when destroyed, while LevelTables holds
 * the one table of the running visit. The frame moves the timer, then the waves, then the towers.
 */
#include "logic/scripts/levels/level_table.h"

#include "logic/scripts/levels/ambience.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

LevelScriptTable::LevelScriptTable(Game& game, std::string modulePath)
    : Module(game),
      m_waveMgr(New(WaveMgr(game))),
      m_dtsMgr(game.module<defencetower>().prototype()),
      path_(std::move(modulePath)) {
    game.registerTable(path_, *this);
}

LevelScriptTable::~LevelScriptTable() { game().unregisterTable(path_, this); }

const MethodTable& LevelScriptTable::Methods() {
    static const MethodTable t{{"Init", &LevelScriptTable::Init}, {"Update", &LevelScriptTable::Update}};
    return t;
}

void LevelScriptTable::UpdateWavesAndTowers() {
    AdvanceTimer();
    UpdateWaves();
    UpdateTowers();
}

void LevelScriptTable::AdvanceTimer() { m_levelTimer += host().global().ElapsedTime(); }

// False again as soon as the switch is on or the wave manager has marked a loss or an abandoned
// level.
bool LevelScriptTable::DeathWhileHeld() const {
    return !m_bWaveOn && !m_waveMgr.m_bLoseDie && !m_waveMgr.m_bLose && !m_waveMgr.m_bAbandoned &&
           game().global().GlobalMsgIs("msg_dielose");
}

void LevelScriptTable::UpdateWaves() {
    // Comes before the test below, so the waves already run in the frame that sees the message.
    if (DeathWhileHeld()) WaveSwitch(true);
    if (m_bWaveOn) m_waveMgr.update();
}

void LevelScriptTable::UpdateTowers() {
    for (auto& tower : m_dts)
        if (tower) tower->update();
}

void EmptyTowerSites(Game& game) { game.module<LevelTables>().dt_pos.clear(); }

void LoadBattleModule(Game& game) {
    game.module<library>().CrystalSize = {3, 5, 3};
    EmptyTowerSites(game);
}

LevelTables::LevelTables(Game& game) : Module(game) {}

// Destroys the table while the other members still exist; member order alone would destroy
// testEntries_ before it.
LevelTables::~LevelTables() { current_.reset(); }

std::unique_ptr<AmbienceSet> LevelTables::NewAudio() {
    if (!Audio) {
        Print("new(Audio): no ambience module has run");
        return nullptr;
    }
    return Audio->clone();
}

LevelScriptTable* LevelTables::Make(std::string_view path) {
    Factory factory = nullptr;
    if (auto it = Factories().find(path); it != Factories().end()) factory = it->second;
    // Searched second, so a test entry wins over a factory of the same path.
    for (const auto& [at, entry] : testEntries_)
        if (entry.path == path) factory = entry.factory;
    if (!factory) {
        Print("no level module " + std::string(path));
        return nullptr;
    }
    // An unknown path has returned by now and leaves the running table alone. The old table goes
    // before the factory builds the next.
    Drop();
    current_ = factory(game());
    return current_.get();
}

void LevelTables::ListForTest(double scene, double level, TestEntry entry) {
    testEntries_[{scene, level}] = std::move(entry);
}

const LevelTables::TestEntry* LevelTables::TestEntryAt(double scene, double level) const {
    auto it = testEntries_.find({scene, level});
    return it == testEntries_.end() ? nullptr : &it->second;
}

void LevelTables::Drop() {
    current_.reset();
    game().global().g_curLevelEntity = nullptr;
}

}  // namespace ck::scripts
