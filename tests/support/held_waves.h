// A wave manager for tests of what runs beside the waves: its one point stays held
// (no release ever finds fewer than 0 enemies), so no wave ends and no victory comes.
#pragma once

#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/wavemanager.h"

namespace ck::testing {

inline void HoldWaves(WaveMgr& wave) {
    wave.init = [](WaveMgr& w, scripts::LevelScriptTable* level) {
        if (level) {
            w.m_level = level;
            w.m_crystal = level->m_crystal;
            w.m_player = level->m_player;
        }
        RespawnPoint p = RespawnPoint::New(w.game());
        p.m_list = {{"gbl_ft"}, Over};
        w.m_respList.push_back(std::move(p));
        w.m_remainsLimit = {0};
    };
}

// A level table of no module, for tests that run a wave manager by hand.
struct TestLevel : scripts::LevelScriptTable {
    explicit TestLevel(Game& game) : LevelScriptTable(game, "test/level") {}
};

}  // namespace ck::testing
