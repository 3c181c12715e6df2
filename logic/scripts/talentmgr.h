// The functions the host's talent manager calls by name.
#pragma once

#include <string>

#include "logic/core/module.h"

namespace ck::scripts {

class talentmgr : public Module {
public:
    explicit talentmgr(Game& game);

    // Every node's UpgradeFunc: the node's value at spent + add points.
    double CalalentGameData(const std::string& category, const std::string& node, double spent, double type,
                            double add);
    // A point was added: a grade node unlocks its tower level and registers that
    // level's attribute id; the tree redraws its remaining points.
    void AddTalentSuccess(double type, double count, double value);
    // The manager refused a point: one debug line.
    void AddTalentFail(double level, const std::string& category, const std::string& node);
    void PointNotEnough(double points, double max, double add);
    // The manager's answers to IsPlayeOrCommonPointRemain: the HUD redraws its talent mark.
    void PlayeOrCommonPointRemain();
    void AllPlayerAndCommonPointOver();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
