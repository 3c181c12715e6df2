/*
 * Lets behaviour-tree leaves look up and steer the world's entities. A leaf turns a name into an
 * id, then the id into an actor whose calls write straight into that entity's state. Calls that
 * change something pass through live first; reads do not, so they still answer for a removed
 * entity.
 */
#include "headless/sim/bev.h"

namespace ck::headless {

bool HBevActor::live(const char* call) {
    if (!entity_.st.removed) return true;
    world_.core().journal.add("entity", call, " on removed ", entity_.st.kind, "#", entity_.st.id);
    return false;
}

void HBevActor::SetPosition(const Vector3& pos) {
    if (live("SetPosition")) entity_.st.pos = pos;
}

// A cylinder of that radius and height.
void HBevActor::SetColliderBox(double radius, double height) {
    if (live("SetColliderBox")) entity_.st.collider = {radius, height, radius};
}

// The tree's name is only kept and journaled; both numbers are dropped.
void HBevActor::GiveOrder(std::string_view t, double, double) {
    if (!live("GiveOrder")) return;
    tree = std::string(t);
    world_.core().journal.add("bev", "tree ", t, " on ", entity_.st.kind, "#", entity_.st.id);
}

void HBevActor::GiveAnimation(std::string_view g) {
    if (live("GiveAnimation")) graph = std::string(g);
}

// A parameter never set reads as 0, the same as one set to 0.
double HBevActor::GetParameter(std::string_view name) {
    auto it = parameters.find(name);
    return it == parameters.end() ? 0 : it->second;
}

void HBevActor::SetParameter(std::string_view name, double value) {
    if (live("SetParameter")) parameters[std::string(name)] = value;
}

void HBevActor::GotoTarget(double targetId) {
    if (!live("GotoTarget")) return;
    Entity* target = world_.find(targetId);
    if (!target) {
        world_.core().journal.add("bev", "GotoTarget of no entity ", targetId);
        return;
    }
    auto& st = entity_.st;
    st.goal = World::state(target).pos;
    st.hasGoal = true;
    if (entity_.type == Kind::Enemy) st.moveAI = 1;  // straight at the goal, as a road point
}

// Clears only the flag: goal and moveAI keep their last values.
void HBevActor::StopMove() {
    if (live("StopMove")) entity_.st.hasGoal = false;
}

double HSGlobal::GetEntityID(std::string_view name) {
    if (name == "Player") return world_.player().st.id;
    core_.journal.add("bev", "no entity named ", name);
    return 0;
}

BevActor* HSGlobal::GetEntity(double id) {
    // A known id is answered without asking the world, even after removal, so the EntityCore must
    // outlive its actor here.
    auto it = actors_.find(id);
    if (it != actors_.end()) return it->second.get();
    // The cast of a null find is null too. A miss is not stored, so a later call looks again.
    auto* c = dynamic_cast<EntityCore*>(world_.find(id));
    if (!c) return nullptr;
    return actors_.emplace(id, std::make_unique<HBevActor>(world_, *c)).first->second.get();
}

}  // namespace ck::headless
