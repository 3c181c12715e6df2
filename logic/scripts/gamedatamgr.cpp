/*
 * Carries talent points into tower data. A fixed table says which talent nodes feed which data
 * types of an entity id; for every registered id found there, the talent manager supplies the
 * values and the data manager receives them. The module keeps no copy of the points, so a later
 * change reaches the data only through another call.
 */
#include "logic/scripts/gamedatamgr.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/managers.h"
#include "logic/core/game.h"
#include "logic/scripts/talent_tree.h"

namespace ck::scripts {

namespace {

// One link from a talent node to the data type its value is written to. The node name is a view,
// so its text must outlive the table, as string literals do.
struct Datum {
    std::string_view node;
    double dataType;
};

// The category is passed to the talent manager together with each node name, so both must fit the
// same talent tree.
struct IdData {
    std::string_view id;
    std::string_view category;
    std::vector<Datum> data;
    // "Thunder_Critical"'s extra datum 0, the critical-hit rate, as this type (-1 none).
    double criticalRate = -1;
};

// The first level of each tower takes its element node and attack speed; the upper
// levels also attack, the split role and range. "crystal", "ksr" and the pet ids take
// nothing here.
const std::vector<IdData>& Table() {
    // Built once, on the first call, and then shared. The lists are copied into each row that
    // names them, so levels 2 and 3 of a tower get equal entries.
    static const std::vector<IdData> t = [] {
        const std::vector<Datum> fire1{{"Flame_Burning", ADT_FIREBUFF_DPS}, {"Atk_Speed", ADT_ATK_SPEED}};
        const std::vector<Datum> fireUp{{"Flame_Burning", ADT_FIREBUFF_DPS},
                                        {"Atk_Speed", ADT_ATK_SPEED},
                                        {"Atk_Damage", ADT_FIRE_ATK},
                                        {"Split_Number", ADT_FIRE_SPLITNUM},
                                        {"Atk_Range", ADT_ATK_RANGE}};
        const std::vector<Datum> ice1{{"Ice_SlowDown", ADT_ICEBUFF_DPS}, {"Atk_Speed", ADT_ATK_SPEED}};
        const std::vector<Datum> iceUp{{"Ice_SlowDown", ADT_ICEBUFF_DPS},
                                       {"Atk_Speed", ADT_ATK_SPEED},
                                       {"Atk_Damage", ADT_ICE_ATK},
                                       {"Split_Number", ADT_ICE_SPLITNUM},
                                       {"Atk_Range", ADT_ATK_RANGE}};
        const std::vector<Datum> thunder1{{"Thunder_Critical", ADT_THUNDERBUFF_CRITICAL_HIT_DAMAGE},
                                          {"Atk_Speed", ADT_ATK_SPEED}};
        // Thunder fills its split number from Ejection_Times, where fire and ice use Split_Number.
        const std::vector<Datum> thunderUp{{"Thunder_Critical", ADT_THUNDERBUFF_CRITICAL_HIT_DAMAGE},
                                           {"Atk_Speed", ADT_ATK_SPEED},
                                           {"Atk_Damage", ADT_THUNDER_ATK},
                                           {"Ejection_Times", ADT_THUNDER_SPLITNUM},
                                           {"Atk_Range", ADT_ATK_RANGE}};
        // Only the thunder rows pass this last field; the others keep the default of -1.
        const double rate = ADT_THUNDERBUFF_CRITICAL_HIT_RATE;
        return std::vector<IdData>{
            {"dt_fire", kFireTower, fire1},
            {"dt_fire_lv2", kFireTower, fireUp},
            {"dt_fire_lv3", kFireTower, fireUp},
            {"dt_ice", kIceTower, ice1},
            {"dt_ice_lv2", kIceTower, iceUp},
            {"dt_ice_lv3", kIceTower, iceUp},
            {"dt_thunder", kThunderTower, thunder1, rate},
            {"dt_thunder_lv2", kThunderTower, thunderUp, rate},
            {"dt_thunder_lv3", kThunderTower, thunderUp, rate},
        };
    }();
    return t;
}

}  // namespace

gamedatamgr::gamedatamgr(Game& game) : Module(game) {}

// Writes one value per datum of the matching row: two for dt_fire, five for dt_fire_lv2, and six
// for dt_thunder_lv3, whose critical-hit rate comes on top.
void gamedatamgr::UpdateGameDataModifier(double entitySize) {
    // Negated so that NaN returns here too, along with zero and negative sizes.
    if (!(entitySize > 0)) return;
    GameDataMgr& data = host().gameData();
    TalentTreeMgr& talents = host().talents();
    // A count past what any host registers is damage: the ids run out long before.
    const double n = std::min(entitySize, 10000.0);
    for (double i = 0; i < n; ++i) {
        const std::string id = data.GetEntityID(i);
        for (const IdData& row : Table()) {
            if (row.id != id) continue;
            for (const Datum& d : row.data) {
                const double points = talents.GetCurPoint(row.category, d.node);
                data.ModifierData(id, d.dataType, talents.GetTalentValue(row.category, d.node, points));
            }
            // One node yields two values: its talent value went out in the loop above as
            // critical-hit damage, and its extra datum 0 goes out here as the rate.
            if (row.criticalRate >= 0) {
                const double points = talents.GetCurPoint(row.category, "Thunder_Critical");
                data.ModifierData(id, row.criticalRate,
                                  talents.GetExtraDataValue(row.category, "Thunder_Critical", points, 0));
            }
            // Each id has one row, so the search can end at the first match.
            break;
        }
    }
}

const MethodTable& gamedatamgr::Methods() {
    static const MethodTable t{{"UpdateGameDataModifier", &gamedatamgr::UpdateGameDataModifier, Reach::Function}};
    return t;
}

}  // namespace ck::scripts
