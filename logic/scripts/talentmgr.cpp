/*
 * Answers the host's talent manager. Value queries go to the host's talent data, and a point that
 * was accepted is matched against a fixed table of tower grades to unlock a tower level. Refusals
 * end as printed lines, and the two answers about remaining points are passed on as script
 * messages. The method table at the end binds the names to these members, so a rename or a changed
 * signature has to be made there as well.
 */
#include "logic/scripts/talentmgr.h"

#include "host/managers.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/talenttree.h"

namespace ck::scripts {

namespace {

// One row per tower grade: type is matched against the talent type, element and level go to the
// tower prototype, and id goes to the game data.
struct GradeUnlock {
    double type;
    double element;
    double level;
    const char* id;
};

constexpr GradeUnlock kGrades[] = {
    {TT_Tower_Fire_Grade1, 0, 1, "dt_fire"},       {TT_Tower_Fire_Grade2, 0, 2, "dt_fire_lv2"},
    {TT_Tower_Fire_Grade3, 0, 3, "dt_fire_lv3"},   {TT_Tower_Ice_Grade1, 1, 1, "dt_ice"},
    {TT_Tower_Ice_Grade2, 1, 2, "dt_ice_lv2"},     {TT_Tower_Ice_Grade3, 1, 3, "dt_ice_lv3"},
    {TT_Tower_Thunder_Grade1, 2, 1, "dt_thunder"}, {TT_Tower_Thunder_Grade2, 2, 2, "dt_thunder_lv2"},
    {TT_Tower_Thunder_Grade3, 2, 3, "dt_thunder_lv3"},
};

}  // namespace

talentmgr::talentmgr(Game& game) : Module(game) {}

double talentmgr::CalalentGameData(const std::string& category, const std::string& node, double spent, double,
                                   double add) {
    // With 2 points spent, add 1 asks for the value at 3 points and add 0 for the value at 2.
    return host().talents().GetTalentValue(category, node, spent + add);
}

void talentmgr::AddTalentSuccess(double type, double, double) {
    // TT_Tower_Ice_Grade2, for example, sets element 1 to level 2 and registers "dt_ice_lv2". A
    // type without a row unlocks nothing, but the remaining points are still refreshed after the
    // loop.
    for (const auto& g : kGrades)
        if (g.type == type) {
            game().module<defencetower>().prototype().setDtUnlockLv(g.element, g.level);
            host().gameData().AddModifierEntity(g.id);
            break;
        }
    game().module<ui::talenttree>().UpdateRemainPoint();
}

void talentmgr::AddTalentFail(double level, const std::string& category, const std::string& node) {
    // The category "none" stands for a refusal by player grade; any other category names the node
    // that must be upgraded first.
    if (category == "none") Print("Player Grade should Lv" + FormatNumber(level));
    else Print("You should upgrade " + node + " of category " + category + " first!");
}

void talentmgr::PointNotEnough(double, double, double) { Print("Player point is not enough!"); }

void talentmgr::PlayeOrCommonPointRemain() {
    SendScriptMsg(host().global(), route::fight_OnPlayeOrCommonPointRemain, "lp", "wp", 0);
}

void talentmgr::AllPlayerAndCommonPointOver() {
    SendScriptMsg(host().global(), route::fight_OnPlayerAndCommonPointOver, "lp", "wp", 0);
}

const MethodTable& talentmgr::Methods() {
    // Built once, on the first call, and shared by all instances.
    static const MethodTable t{
        {"CalalentGameData", &talentmgr::CalalentGameData, Reach::Function},
        {"AddTalentSuccess", &talentmgr::AddTalentSuccess, Reach::Function},
        {"AddTalentFail", &talentmgr::AddTalentFail, Reach::Function},
        {"PointNotEnough", &talentmgr::PointNotEnough, Reach::Function},
        {"PlayeOrCommonPointRemain", &talentmgr::PlayeOrCommonPointRemain, Reach::Function},
        {"AllPlayerAndCommonPointOver", &talentmgr::AllPlayerAndCommonPointOver, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
