// The host's defence tower: what the logic sets on it (looks, attribute id, attack
// interval, on or off, the health bar it uses as a charge bar) and the fighting values
// its attribute id stands for. The battle simulation does the fighting of a tower
// that is switched on; the tower decides nothing of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "headless/sim/entities.h"

namespace ck::headless {

// Fighting values of a tower attribute id ("dt_fire", "dt_ice_lv2", ...).
struct TowerRecord {
    double range = 0;   // scene units
    double damage = 0;  // per attack
};
// nullptr when the id has no record.
const TowerRecord* FindTowerRecord(std::string_view id);

// What a tower fights with: its record and attack interval with the talent data written
// to its attribute id (data type -> value) applied; a datum without data keeps the
// record's value.
struct TowerValues {
    double range = 0, damage = 0, interval = 1;
    double split = 0;    // further enemies each attack strikes
    double burnDps = 0;  // burn per second on the enemy struck
};
TowerValues ApplyTalents(const TowerRecord& record, double interval, const std::map<double, double>* data);
// Seconds a tower's burn lasts.
inline constexpr double kTowerBurnSeconds = 3;

class HDefenseTower : public HEntity<DefenseTower> {
public:
    HDefenseTower(HostCore& core, double id) : HEntity(core, id, "DefenseTower", Kind::Tower) {}
    void SetEffect(std::string_view unbuilt, std::string_view transition, std::string_view active) override;
    void SetActiveEffect(std::string_view p) override { set("SetActiveEffect", activeLook, std::string(p)); }
    void SetAttackInterval(double s) override { set("SetAttackInterval", interval, s); }
    // An id without a record is the logic's fault: the tower keeps its values.
    void SetAttributeId(std::string_view id) override;
    void ActiveTower() override { set("ActiveTower", active, true); }
    void DeactiveTower() override { set("DeactiveTower", active, false); }
    bool IsActive() override { return active; }
    double GetAttackRange() override { return record.range; }

    std::string unbuilt, transition, activeLook;
    double interval = 1;
    bool active = false;
    TowerRecord record;  // of the attribute id in force
    // The values last worked out, and what they were worked out from.
    struct Fighting {
        TowerValues values;
        std::string attribute;
        TowerRecord record;
        double interval = 0;
        unsigned long long writes = 0;
        bool known = false;
    } fighting;
};

}  // namespace ck::headless
