/*
 * Describes the ice talent page as data and gives it a method table; the behaviour comes from
 * TalentPage, which receives kShape in its constructor.
 */
#include "logic/ui/icetalent.h"

#include "logic/scripts/talent_tree.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/talenttreedef.h"

namespace ck::ui {

using namespace scripts;

// Filled by position, so the order of the values matters. The list of names after the rows repeats
// the first name of each of the eight rows in another order; a renamed talent has to change in
// both. Grade1 is the one row with a null third value and zeros after it.
const TalentPageShape icetalent::kShape{
    "icetalent",
    "IceTower",
    {{
        {"Grade1", "Ice_Grade1", nullptr, 0, 0, "Grade1", TT_Tower_Ice_Grade1},
        {"Ice_SlowDown", "Ice_Freeze", "Arrow_Freeze_Ct", MT_BottomCorner, 250, "Freeze", TT_Tower_Ice_Buff_DPS},
        {"Atk_Speed", "Ice_Speed", "Arrow_Speed_Ct", MT_TopCorner, 250, "Speed", TT_Tower_Ice_Speed},
        {"Grade2", "Ice_Grade2", "Arrow_Grade2_Ct", MT_Horizon, 200, "Grade2", TT_Tower_Ice_Grade2},
        {"Atk_Damage", "Ice_Atk", "Arrow_Atk_Ct", MT_TopCorner, 250, "Atk", TT_Tower_Ice_Atk},
        {"Split_Number", "Ice_Split", "Arrow_Split_Ct", MT_Horizon, 200, "Split", TT_Tower_Ice_Split},
        {"Atk_Range", "Ice_Range", "Arrow_Range_Ct", MT_Vertical, 200, "Range", TT_Tower_Ice_Range},
        {"Grade3", "Ice_Grade3", "Arrow_Grade3_Ct", MT_RightTop, 250, "Grade3", TT_Tower_Ice_Grade3},
    }},
    {"Grade1", "Grade2", "Grade3", "Ice_SlowDown", "Atk_Speed", "Atk_Range", "Atk_Damage", "Split_Number"},
    TE_TALNET_Ice_GRADE1_Click,
    true,
    false,
    "Split_Number",  // as the ice page's extra handler has it
};

const MethodTable& icetalent::Methods() {
    static const MethodTable t = PageMethods("Ice", "Freeze", "StopAllAni");
    return t;
}

}  // namespace ck::ui
