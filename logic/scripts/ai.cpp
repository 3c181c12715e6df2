/*
 * Steers enemies along a map's route points, takes in those that reach the escape goal and
 * teleports the player between portals. Build turns a route graph into triggers whose callbacks
 * name Enter as their handler. A route point passes the enemy to its steering function and may
 * then roll an attack mode. A portal's Enter only starts a teleport; the steps run in its update,
 * through UpdatePortals, and the shared g_bPorting flag keeps other portals from starting one
 * meanwhile.
 */
#include "logic/scripts/ai.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::ai {

namespace {

// Null when no script runs or when the running one is not a LevelScriptTable, so callers test the
// result.
LevelScriptTable* CurrentLevel(Game& game) {
    return dynamic_cast<LevelScriptTable*>(game.global().g_curLevelEntity);
}

// Whom the host reports besides the enemies.
bool IsPlayer(Entity& actor) { return Value(&actor).as<Player>() != nullptr; }

// where and name make the place a debug line names, joined only for the line.
Enemy* AsEnemy(Game& game, Entity* actor, std::string_view where, std::string_view name = {}) {
    if (!actor) {
        game.Print(std::string(where) + std::string(name) + ": an entry of nothing");
        return nullptr;
    }
    // The player can set off these triggers too, so he is passed over without a debug line; the
    // line is for other actors that turn out not to be enemies.
    if (IsPlayer(*actor)) return nullptr;
    auto* enemy = Value(actor).as<Enemy>();
    if (!enemy) game.Print(std::string(where) + std::string(name) + ": " + actor->GetID() + " is no enemy");
    return enemy;
}

}  // namespace

// ---------------------------------------------------------------------------
// Steering moves
// ---------------------------------------------------------------------------

void Steering::walk(int k) {
    // A number outside the graph gives no point: the enemy keeps its move mode and road point, and
    // ai::point prints the debug line.
    if (auto p = game_.module<ai>().point(k)) walkTo(*p);
}

void Steering::head(int k) {
    if (auto p = game_.module<ai>().point(k)) enemy.SetRoadPoint(*p);
}

void Steering::walkTo(const Vector3& pos) {
    enemy.SetMoveAI(1);
    enemy.SetRoadPoint(pos);
}

void Steering::walkGoal() {
    const auto& goal = game_.module<ai>().Center;
    if (!goal) {
        game_.Print("route point " + point.m_box + ": no escape goal to send " + enemy.GetID() + " to");
        return;
    }
    walkTo(goal->m_center);
}

void Steering::free() { enemy.SetMoveAI(0); }
void Steering::attack(double mode) { enemy.SetAttackAI(mode); }
void Steering::range(double r) { enemy.SetDetectRange(r); }
void Steering::send(std::string_view message) { game_.host().global().SendMessage(&enemy, message); }
double Steering::u() { return game_.host().global().RandUniform(); }
// A prefix test, so every ID that begins with "gbl_ft" counts, whatever follows.
bool Steering::warrior() { return enemy.GetID().starts_with("gbl_ft"); }
bool Steering::wagon() {
    const std::string& id = enemy.GetID();
    return id.starts_with("evil_w") || id == "wagon";
}
bool Steering::idIs(std::string_view id) { return enemy.GetID() == id; }

// ---------------------------------------------------------------------------
// Route points
// ---------------------------------------------------------------------------

const MethodTable& AITrigger::Methods() {
    static const MethodTable t{{"Enter", &AITrigger::Enter}};
    return t;
}

void AITrigger::Enter(Entity* actor) {
    Game& game = *game_;
    Enemy* enemy = AsEnemy(game, actor, "route point ", m_box);
    // The stage mark keeps the steering to one run per enemy. update() relies on it, since it
    // calls Enter again on each frame that an enemy stays within the radius.
    if (!enemy || enemy->IsTriggerLevel(m_level)) return;
    // Six entries bring the counter to 6; the seventh finds it above 5, restarts it and turns
    // m_state before the steering runs, so the steering of that seventh enemy already sees the new
    // state.
    if (m_counter > 5) {
        m_counter = 0;
        if (++m_state > 1) m_state = 0;
    }
    if (m_Callback) {
        Steering s(game, *this, *enemy);
        m_Callback(s);
    } else {
        game.Print("route point " + m_box + " has no steering");
    }
    // The roll follows the steering, so where the level has a crystal it replaces an attack mode
    // the steering set. In escape mode the steering's choice stands.
    if (game.global().GetGameMode() != GM_ESCAPE) game.module<ai>().EnemyAttackDecide(*enemy);
    // Marked even when the point has no steering, so its debug line is not repeated for the same
    // enemy.
    enemy->SetTriggerLevel(m_level);
    ++m_counter;
}

void AITrigger::update() {
    // Points made by Build keep radius 0 and stop here; they work through their trigger alone.
    if (m_radius <= 0) return;
    EntityManager& entities = game_->host().entities();
    // Squared distances are compared, which spares a root: a radius of 5 takes in an enemy at
    // squared distance 25, the edge included.
    const double r2 = m_radius * m_radius;
    // Read once: a handled enemy may leave the group while the points walk it.
    const double n = entities.GetEnemyCount();
    for (double i = 0; i < n; ++i) {
        Entity* e = entities.GetEnemy(i);
        if (e && e->GetPos().Distance2(m_center) <= r2) Enter(e);
    }
}

// ---------------------------------------------------------------------------
// The escape goal
// ---------------------------------------------------------------------------

const MethodTable& EscapeCenter::Methods() {
    static const MethodTable t{{"Enter", &EscapeCenter::Enter}};
    return t;
}

std::shared_ptr<EscapeCenter> EscapeCenter::AddCenter(Game& game, std::string_view sphere) {
    Host& h = game.host();
    auto goal = std::make_shared<EscapeCenter>(game);
    goal->m_box = std::string(sphere);
    GameTrigger& trigger = h.classes().NewGameTrigger();
    trigger.CreateSphere(sphere);
    h.entities().AddEntityRef(&trigger, group::kTrap);
    trigger.SetScriptCallback(goal);
    goal->m_trigger = &trigger;
    // Read after CreateSphere, which ties the trigger to the named sphere. The effects and
    // Steering::walkGoal all work from this centre.
    goal->m_center = trigger.GetPos();
    h.entities().PlayEffect("scene/effects/scene/dec_center_idle.fxp", goal->m_center.Add(goal->m_offset), -1);
    return goal;
}

void EscapeCenter::Enter(Entity* actor) {
    Game& game = *game_;
    Host& h = game.host();
    Enemy* enemy = AsEnemy(game, actor, "escape goal");
    if (!enemy) return;
    LevelScriptTable* level = CurrentLevel(game);
    // Once the level is lost the goal only takes enemies off the field: the count that
    // lost it stands, and the counter never reads past its limit.
    const bool decided = level && (level->m_waveMgr.m_bLose || level->m_waveMgr.m_bLoseDie);
    // Here the inherited counter holds the total of escapes and is not restarted as a route
    // point's is.
    if (!decided) ++m_counter;
    const Vector3 above = m_center.Add({0, 3, 0});
    h.entities().PlayEffect("scene/effects/scene/dec_center_entered.fxp", above, 0);
    h.global().PlaySound("audio/dec_center_entered.ogg", 0);
    // Done before the early returns below, so an enemy leaves the field and reports its escape
    // even when nothing more is counted.
    enemy->DieOver();
    h.global().SendMessage(enemy, "escape");
    if (decided) return;
    if (!level) {
        game.Print("escape goal: no running level to count " + FormatNumber(m_counter) + " escaped in");
        return;
    }
    WaveMgr& waves = level->m_waveMgr;
    waves.m_enemyLost = m_counter;
    game.module<ui::uiglobal>().SetWaveCount(waves.m_enemyLost, waves.m_troLoseSum);
    // Without a limit the share is meaningless: the goal keeps its look.
    if (!(waves.m_troLoseSum > 0)) {
        game.Print("escape goal: the level sets no escape limit");
        return;
    }
    const double rate = waves.m_enemyLost / waves.m_troLoseSum;
    // With a limit of 10, two escapes give 0.2 and change nothing, the third gives 0.3 and brings
    // state 1, and the eighth gives 0.8 and brings state 2. One entry moves the look by one step
    // at most.
    if (rate > 0.2 && m_state == 0) {
        m_state = 1;
        h.entities().PlayEffect("scene/effects/scene/dec_center_state2.fxp", above, -1);
    } else if (rate >= 0.8 && m_state == 1) {
        h.entities().PlayEffect("scene/effects/scene/dec_center_dark.fxp", above, -1);
        m_state = 2;
        h.global().PlaySound("audio/dec_center_dark_loop.ogg", -1);
    }
}

// ---------------------------------------------------------------------------
// Portals
// ---------------------------------------------------------------------------

const MethodTable& Portal::Methods() {
    static const MethodTable t{{"Enter", &Portal::Enter}, {"Exit", &Portal::Exit}};
    return t;
}

void Portal::Enter(Entity* actor) {
    Game& game = *game_;
    auto& g = game.global();
    // m_bPlayerIn turns away a player who has not yet left this portal, which includes one who has
    // just arrived by it; g_bPorting turns him away while another teleport runs.
    if (!actor || !IsPlayer(*actor) || m_bPlayerIn || g.g_bPorting) return;
    // The shared flag says that some teleport runs, m_bPorting that it is this portal's. update()
    // needs both to go on.
    m_bPlayerIn = g.g_bPorting = m_bPorting = true;
    m_timer = 0;
    m_step = 1;
    Host& h = game.host();
    h.global().SetCameraType(0);
    h.entities().PlayEffect(m_effect_active, m_center.Add(m_effect_offset), 0);
    h.global().PlaySound(m_audio_1, 0);
}

void Portal::Exit(Entity* actor) {
    if (actor && IsPlayer(*actor) && m_bPlayerIn) m_bPlayerIn = false;
}

void Portal::update() {
    Game& game = *game_;
    Host& h = game.host();
    auto& g = game.global();
    if (m_bFistRun) {
        h.entities().PlayEffect(m_effect_idle, m_center, -1);
        // A player reported inside before this first update started a teleport that the
        // reset below cancels: give the shared flag and the camera back with it, or every
        // portal of the level would turn him away.
        if (m_bPlayerIn && g.g_bPorting && m_bPorting) {
            g.g_bPorting = false;
            h.global().SetCameraType(2);
        }
        m_timer = 0;
        m_step = 1;
        // m_bPorting starts out true, so it must be cleared here: otherwise a teleport begun at
        // another portal would set this one's steps going too.
        m_bPorting = false;
        m_bFistRun = false;
    }
    if (!g.g_bPorting || !m_bPorting) return;
    // The timer is not reset between steps, so 0.1, 0.2 and 0.6 all count from the entry. Each
    // update takes one step at most: after a single frame of 0.7 the player still arrives on the
    // third update.
    m_timer += h.global().ElapsedTime();
    if (m_step == 1 && m_timer > 0.1) {
        m_step = 2;
    } else if (m_step == 2 && m_timer > 0.2) {
        m_step = 3;
        if (m_player) m_player->SetPos({0, -10000, -10000});
    } else if (m_step == 3 && m_timer > 0.6) {
        // The lock keeps the mate alive through the arrival; it is null when the mate was never
        // set or is already gone.
        std::shared_ptr<Portal> mate = m_mate.lock();
        if (!mate || !m_player) {
            // The player is out of sight: bring him back where he left rather than strand him.
            game.Print("portal " + m_box + ": no mate or no player to send");
            if (m_player) m_player->SetPos(m_center);
        } else {
            m_player->SetPos(mate->m_center);
            m_player->ResetState();
            // Marks him as inside the mate already, so that landing in its sphere does not start a
            // trip back. The mate's Exit clears the mark.
            mate->m_bPlayerIn = true;
        }
        h.global().SwitchCamera(m_tempCamera, false);
        h.global().SetCameraType(2);
        if (mate) h.entities().PlayEffect(m_effect_close, mate->m_center.Add(m_effect_offset), 0);
        h.global().PlaySound(m_audio_2, 0);
        g.g_bPorting = m_bPorting = false;
        m_timer = 0;
        m_step = 1;
    }
}

// ---------------------------------------------------------------------------
// The module: the attack roll and the graph build
// ---------------------------------------------------------------------------

void ai::EnemyAttackDecide(Enemy& enemy) {
    const double u = host().global().RandUniform();
    LevelScriptTable* level = CurrentLevel(game());
    if (!level || !level->m_crystal) {
        Print("attack roll of " + enemy.GetID() + ": the level has no crystal to measure from");
        return;
    }
    const double d = enemy.GetPos().Distance(level->m_crystal->GetPos());
    double mode;
    // Below 45 the modes 0, 2, 3 and 1 get shares of 10, 40, 40 and 10 percent; farther off, 1, 2
    // and 3 get 10, 60 and 30, and mode 0 is not rolled. A draw of 0.65 gives mode 3 near the
    // crystal and 2 far from it.
    if (d < 45) mode = u < 0.1 ? 0 : u < 0.5 ? 2 : u < 0.9 ? 3 : 1;
    else mode = u < 0.1 ? 1 : u < 0.7 ? 2 : 3;
    enemy.SetAttackAI(mode);
}

std::optional<Vector3> ai::point(int k) const {
    // With three points, 1 to 3 are valid and 3 reads Points[2]. The test for k below 1 also keeps
    // 0 from wrapping round to a huge index.
    if (k < 1 || static_cast<size_t>(k) > Points.size()) {
        Print("route graph has no point " + std::to_string(k));
        return std::nullopt;
    }
    return Points[static_cast<size_t>(k) - 1];
}

void ai::Unload(bool escape) {
    Points.clear();
    AIPoints.clear();
    // PTPoints is left alone here; Build clears it unless the graph keeps the portals.
    if (escape) Center.reset();
}

void ai::Build(const RouteGraph& graph) {
    Host& h = host();
    if (!graph.towerSites.empty())
        game().module<LevelTables>().dt_pos.assign(graph.towerSites.begin(), graph.towerSites.end());
    Points.clear();
    AIPoints.clear();
    if (!graph.keepPortals) PTPoints.clear();
    // Used for points and portals alike. The sphere is created before the caller reads the
    // trigger's position as the centre.
    auto makeTrigger = [&](std::string_view sphere, std::shared_ptr<TriggerTable> table) -> GameTrigger& {
        GameTrigger& trigger = h.classes().NewGameTrigger();
        trigger.CreateSphere(sphere);
        h.entities().AddEntityRef(&trigger, group::kTrap);
        trigger.SetScriptCallback(std::move(table));
        return trigger;
    };
    for (const RouteRow& row : graph.points) {
        auto p = std::make_shared<AITrigger>(game());
        p->m_box = row.sphere;
        GameTrigger& trigger = makeTrigger(row.sphere, p);
        p->m_trigger = &trigger;
        p->m_center = trigger.GetPos();
        p->m_level = row.stage;
        p->m_Callback = row.steer;
        // Points and AIPoints grow together, so one index means the same route point in both.
        Points.push_back(p->m_center);
        AIPoints.push_back(std::move(p));
    }
    if (!graph.portals.empty()) {
        for (const PortalRow& row : graph.portals) {
            auto portal = std::make_shared<Portal>(game());
            portal->m_box = row.sphere;
            GameTrigger& trigger = makeTrigger(row.sphere, portal);
            portal->m_trigger = &trigger;
            portal->m_center = trigger.GetPos();
            PTPoints.push_back(std::move(portal));
        }
        Player& player = h.entities().GetPlayer();
        // Mates are joined in a second pass because a row may name a portal further down. Mate 2
        // is PTPoints[1]; a number outside the list leaves m_mate empty, and a teleport from there
        // puts the player back at its own centre.
        for (size_t j = 0; j < graph.portals.size(); ++j) {
            Portal& portal = *PTPoints[j];
            portal.m_player = &player;
            const int mate = graph.portals[j].mate;
            if (mate >= 1 && static_cast<size_t>(mate) <= PTPoints.size())
                portal.m_mate = PTPoints[static_cast<size_t>(mate) - 1];
            else Print("portal " + portal.m_box + " has no mate " + std::to_string(mate));
        }
    }
    // A graph without a goal does not touch Center: an earlier goal stays until Unload(true) drops
    // it.
    if (graph.escape) {
        Center = EscapeCenter::AddCenter(game(), "Central");
        Center->m_level = 4;
    }
}

void ai::UpdatePortals() {
    // A portal has work only on its first frame and while a teleport runs; the flag is
    // read again for each, as a portal's own step may end the teleport.
    const auto& g = game().global();
    for (size_t i = 0; i < PTPoints.size(); ++i)
        if (PTPoints[i] && (PTPoints[i]->m_bFistRun || g.g_bPorting)) PTPoints[i]->update();
}

}  // namespace ck::scripts::ai
