// The fixture scene's route, steered by host calls alone: the two entry markers lead by
// their middle markers to the last one beside the crystal.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/enemy.h"
#include "host/game_trigger.h"
#include "host/host.h"
#include "logic/core/trigger_table.h"

namespace ck::testing {

// A route point steered by host calls alone: on to the next point, or at the last one
// free; each marks its stage, so it steers an enemy once.
class RoutePoint : public TriggerTable {
public:
    RoutePoint(double stage, std::optional<Vector3> next) : stage_(stage), next_(next) { OnEnter = "Enter"; }
    void Enter(Entity* actor) {
        auto* enemy = dynamic_cast<Enemy*>(actor);
        if (!enemy || enemy->IsTriggerLevel(stage_)) return;
        if (next_) {
            enemy->SetMoveAI(1);
            enemy->SetRoadPoint(*next_);
        } else {
            enemy->SetMoveAI(0);
        }
        enemy->SetTriggerLevel(stage_);
        ++handled;
    }
    static const MethodTable& Methods() {
        static const MethodTable t{{"Enter", &RoutePoint::Enter}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
    int handled = 0;

private:
    double stage_;
    std::optional<Vector3> next_;
};

// The fixture's route points, entries 1 and 2 leading by 3 and 4 to 5 beside the crystal.
inline std::vector<std::shared_ptr<RoutePoint>> FixtureRoutes(Host& host) {
    struct Row {
        const char* sphere;
        double stage;
        const char* next;
    } rows[] = {{"AIPoints1", 1, "AIPoints3"}, {"AIPoints2", 1, "AIPoints4"}, {"AIPoints3", 2, "AIPoints5"},
                {"AIPoints4", 2, "AIPoints5"}, {"AIPoints5", 3, nullptr}};
    std::vector<std::shared_ptr<RoutePoint>> points;
    for (const auto& r : rows) {
        GameTrigger& t = host.classes().NewGameTrigger();
        t.CreateSphere(r.sphere);
        host.entities().AddEntityRef(&t, group::kTrap);
        std::optional<Vector3> next;
        if (r.next) next = host.global().GetSpherePos(r.next);
        auto table = std::make_shared<RoutePoint>(r.stage, next);
        t.SetScriptCallback(table);
        points.push_back(table);
    }
    return points;
}

}  // namespace ck::testing
