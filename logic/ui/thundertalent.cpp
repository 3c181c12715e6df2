/*
 * Describes the thunder tower's talent page as data, a table of its nodes and connector bars, and
 * takes its method table from the shared PageMethods.
 */
#include "logic/ui/thundertalent.h"

#include "logic/scripts/talent_tree.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/talenttreedef.h"

namespace ck::ui {

using namespace scripts;

// Grade1 has no connector bar: its arrow is null, and its shape 0 equals MT_Horizon, so only the
// null tells the two apart. The list after the table repeats the same eight node ids in another
// order, so a renamed node must change in both. The talent window also compares the grade ids and
// Thunder_Critical literally when it fills its panel.
const TalentPageShape thundertalent::kShape{
    "thundertalent",
    "ThunderTower",
    {{
        {"Grade1", "Thunder_Grade1", nullptr, 0, 0, "Grade1", TT_Tower_Thunder_Grade1},
        {"Thunder_Critical", "Thunder_Critical", "Arrow_Critical_Ct", MT_BottomCorner, 250, "Critical",
         TT_Tower_Thunder_Critical},
        {"Atk_Speed", "Thunder_Speed", "Arrow_Speed_Ct", MT_TopCorner, 250, "Speed", TT_Tower_Thunder_Speed},
        {"Grade2", "Thunder_Grade2", "Arrow_Grade2_Ct", MT_Horizon, 200, "Grade2", TT_Tower_Thunder_Grade2},
        {"Atk_Damage", "Thunder_Atk", "Arrow_Atk_Ct", MT_TopCorner, 250, "Atk", TT_Tower_Thunder_Atk},
        {"Ejection_Times", "Thunder_Split", "Arrow_Split_Ct", MT_Horizon, 200, "Split", TT_Tower_Thunder_jumpNum},
        {"Atk_Range", "Thunder_Range", "Arrow_Range_Ct", MT_Vertical, 200, "Range", TT_Tower_Thunder_Range},
        {"Grade3", "Thunder_Grade3", "Arrow_Grade3_Ct", MT_RightTop, 250, "Grade3", TT_Tower_Thunder_Grade3},
    }},
    {"Grade1", "Grade2", "Grade3", "Thunder_Critical", "Atk_Speed", "Atk_Damage", "Atk_Range", "Ejection_Times"},
    TE_TALNET_Thunder_GRADE1_Click,
    false,
    true,
    nullptr,  // the thunder page's extra handler leaves the panel as it was
};

const MethodTable& thundertalent::Methods() {
    static const MethodTable t = PageMethods("Thunder", "Critical", "StopAllAni");
    return t;
}

}  // namespace ck::ui
