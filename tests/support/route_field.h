// A battle map with its route graph and nothing else: the map's player and crystal
// (both too strong to fall), a level table to measure from, and walkers made by the
// enemy factory at the graph's entry points. The player stands still and never strikes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/sim/records.h"
#include "headless/sim/world.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

inline headless::HeadlessOptions Seeded(uint64_t seed) {
    headless::HeadlessOptions o;
    o.seed = seed;
    return o;
}

struct RouteField {
    // Escape fields park the crystal below the map, as the escape levels do, and set a
    // limit no test reaches.
    RouteField(std::string_view sceneFile, double mode, uint64_t seed = 20261231) : g(Seeded(seed)), mode_(mode) {
        g.logic().global().SetGameMode(mode);
        g.logic().global().g_curLevelEntity = &level;
        enter(sceneFile);
    }
    // Loads a map, as the next level does, with the player and a crystal of its own.
    void enter(std::string_view sceneFile) {
        headless::World& w = world();
        w.sceneLoaded(sceneFile);
        Player& player = w.GetPlayer();
        player.SetPos(w.scene()->player);
        player.EnableAutoAttack(false);
        Sturdy(player);
        CrystalTower& c = w.NewCrystalTower();
        c.LoadAttribute("crystal");
        c.SetPos(mode_ == GM_ESCAPE ? Vector3{0, -40000, 0} : w.scene()->crystal);
        w.AddEntityRef(&c, group::kCrystal);
        Sturdy(c);
        level.m_player = &player;
        level.m_crystal = &c;
        level.m_entMgr = &w;
        if (mode_ == GM_ESCAPE) level.m_waveMgr.m_troLoseSum = 1000;
    }
    ~RouteField() { g.logic().global().g_curLevelEntity = nullptr; }

    static void Sturdy(Entity& e) {
        e.SetMaxHP(1e12);
        e.SetCurHP(1e12);
    }
    headless::World& world() { return g.host().world(); }
    scripts::ai::ai& routes() { return g.logic().module<scripts::ai::ai>(); }
    Enemy* make(const Value& entry, const Vector3& at) {
        return g.logic().module<scripts::library>().createEnemy(entry, at).enemy;
    }
    Vector3 point(int k) { return routes().Points.at(static_cast<size_t>(k) - 1); }

    // The host's next draws, after any left over from before.
    void draws(std::initializer_list<double> d) {
        g.host().core().random.clearScript();
        g.host().core().random.script(d);
    }
    // The level's frame call on the portals, stood in for by the host's input hook.
    void updatePortalsEachFrame() {
        g.host().input = [this](headless::HeadlessHost&) { routes().UpdatePortals(); };
    }
    // Where the player stands after walking out of where he is and into `to`, and a
    // second for any teleport to run.
    Vector3 stepInto(const Vector3& to) {
        Player& p = world().GetPlayer();
        p.SetPos(to.Add({0, 50, 0}));
        g.Frames(2);
        p.SetPos(to);
        g.Frames(1);
        g.Seconds(1);
        return p.GetPos();
    }

    // Journal lines of a kind that mention `part`.
    size_t lines(std::string_view kind, std::string_view part) {
        size_t n = 0;
        for (const std::string& l : g.journal().of(kind)) n += l.find(part) != std::string::npos;
        return n;
    }

    // `perEntry` walkers at each entry, "gbl_ft" and "gbl_ac" in turn, one entry after
    // the other every `every` seconds.
    std::vector<Enemy*> walkers(const std::vector<int>& entries, int perEntry = 20, double every = 0.25) {
        std::vector<Enemy*> made;
        for (int i = 0; i < perEntry; ++i)
            for (int k : entries) {
                made.push_back(make(Value(i % 2 ? "gbl_ac" : "gbl_ft"), point(k)));
                g.Seconds(every);
            }
        return made;
    }

    // Within `seconds` of game time from now, every walker stood within reach of the
    // crystal or of the player beside it; those that never did are returned.
    std::vector<Enemy*> neverArrived(const std::vector<Enemy*>& walkers, double seconds) {
        std::vector<bool> arrived(walkers.size());
        const Vector3 crystal = level.m_crystal->GetPos();
        const Vector3 player = level.m_player->GetPos();
        for (double t = 0; t < seconds; t += 0.5) {
            for (size_t i = 0; i < walkers.size(); ++i) {
                auto& st = headless::World::state(walkers[i]);
                double reach = st.attackRange + 1;
                if (st.pos.Distance(crystal) <= reach + headless::kCrystalRadius ||
                    st.pos.Distance(player) <= reach + headless::kActorRadius)
                    arrived[i] = true;
            }
            g.Seconds(0.5);
        }
        std::vector<Enemy*> out;
        for (size_t i = 0; i < walkers.size(); ++i)
            if (!arrived[i]) out.push_back(walkers[i]);
        return out;
    }

    // Walkers that were steered by no point of the ends of the roads (the given stages):
    // they came by the crystal some other way.
    static std::vector<Enemy*> offRoad(const std::vector<Enemy*>& walkers, std::initializer_list<double> endStages) {
        std::vector<Enemy*> out;
        for (Enemy* e : walkers) {
            bool ended = false;
            for (double s : endStages) ended = ended || e->IsTriggerLevel(s);
            if (!ended) out.push_back(e);
        }
        return out;
    }

    HeadlessGame g;
    scripts::LevelScriptTable level{g.logic(), "scripts/levels/test_level"};

private:
    double mode_;
};

// What went wrong with a walker, for a failure message.
inline std::string Describe(Enemy* e) {
    auto& st = headless::World::state(e);
    return e->GetID() + "#" + FormatNumber(st.id) + " at " + st.pos.ToString();
}

// Story roads: every walker stood by the crystal or the player within 120 s, and was
// steered by a point of one of the road ends' stages on the way.
inline void ExpectArrivals(RouteField& f, const std::vector<Enemy*>& walkers, std::initializer_list<double> endStages) {
    for (Enemy* e : f.neverArrived(walkers, 120)) ADD_FAILURE() << "never arrived: " << Describe(e);
    for (Enemy* e : RouteField::offRoad(walkers, endStages)) ADD_FAILURE() << "off the road: " << Describe(e);
}

// Escape roads: within 120 s the goal took every walker, each once.
inline void ExpectEscapes(RouteField& f, const std::vector<Enemy*>& walkers) {
    f.g.Seconds(120);
    EXPECT_EQ(f.routes().Center->m_counter, static_cast<double>(walkers.size()));
    for (Enemy* e : walkers)
        if (f.world().inGroup(e, group::kEnemy)) ADD_FAILURE() << "never escaped: " << Describe(e);
}

}  // namespace ck::testing
