// A battle level running for enemy tests: enemies made by the factory, events raised
// on their tables as the host raises them, and the host's draws under the test's control.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "headless/sim/entities.h"
#include "logic/GameEntry.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/portal_arena.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

struct EnemyBattle {
    EnemyBattle() {
        level.m_player = &g.host().world().GetPlayer();
        level.m_entMgr = &g.host().world();
        g.logic().global().g_curLevelEntity = &level;
    }
    ~EnemyBattle() { g.logic().global().g_curLevelEntity = nullptr; }

    scripts::EnemyMade make(const Value& entry, Vector3 pos = {0, 0, 0}) {
        return g.logic().module<scripts::library>().createEnemy(entry, pos);
    }
    template <class T>
    T& table(const scripts::EnemyMade& m) {
        return static_cast<T&>(*m.table);
    }
    Value raise(const scripts::EnemyMade& m, std::string_view event) { return g.Raise(m.enemy, event); }
    // The next draws of the host, after any left over from before.
    void draws(std::initializer_list<double> d) {
        g.host().core().random.clearScript();
        g.host().core().random.script(d);
    }
    void difficulty(double d) {
        g.logic().module<GameEntry>().SetGameDifficulty(d);
        g.host().world().setDifficulty(d);
    }
    // Live enemies in the scene up to n, with plain extras.
    void fillEnemies(double n) {
        auto& world = g.host().world();
        while (world.GetEnemyCount() < n) world.AddEntityRef(&world.NewEnemy(EnemyClass::Clay), group::kEnemy);
    }
    headless::HEnemy& H(Enemy* e) { return static_cast<headless::HEnemy&>(*e); }
    Player& player() { return g.host().world().GetPlayer(); }
    scripts::global& global() { return g.logic().global(); }
    scripts::drop& drops() { return g.logic().module<scripts::drop>(); }
    // The pickups the loot has placed, in order.
    std::vector<scripts::pickable_item*> pickups() {
        std::vector<scripts::pickable_item*> out;
        for (Entity* e : g.host().world().group(group::kClickable))
            if (auto* p = dynamic_cast<scripts::pickable_item*>(e->GetScriptCallback().get())) out.push_back(p);
        return out;
    }
    bool portalOpen() { return g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened; }
    std::vector<std::string> lines(std::string_view kind) { return g.journal().of(kind); }
    size_t count(std::string_view kind, std::string_view text) { return g.journal().count(kind, text); }
    // The journal from now on: lines already kept are forgotten by since().
    size_t mark() { return g.journal().lines().size(); }
    std::vector<std::string> since(size_t from, std::string_view kind) {
        std::vector<std::string> out;
        const auto& l = g.journal().lines();
        for (size_t i = from; i < l.size(); ++i)
            if (l[i].kind == kind) out.push_back(l[i].text);
        return out;
    }

    HeadlessGame g;
    scripts::LevelScriptTable level{g.logic(), "scripts/levels/test_level"};
};

}  // namespace ck::testing
