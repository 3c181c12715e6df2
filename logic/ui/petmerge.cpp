/*
 * Shows a pet beside the result of an egg and carries out the choice between taking the rolled
 * abilities and raising the pet's grade. The window is filled through SetPetPanel, the ability-row
 * methods and the 3D view calls, with m_CurPetObj as the pet acted on. OnReplace and OnMerge close
 * the window, change that pet, tell the pet page and send an egg_result notice. A merge ends in
 * CountTopGrade, which checks the pet against petgrade's flags and may complete the pet
 * achievement.
 */
#include "logic/ui/petmerge.h"

#include <algorithm>
#include <cmath>

#include "host/classes.h"
#include "host/property.h"
#include "host/text_table.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/petgrade.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

namespace {
constexpr double kRotStep = 0.06;
}

void petmerge::OnInit() {
    // The window itself is the 3D view. If the cast fails, m_view stays null and the view calls
    // below do nothing, while the texts and buttons still work.
    m_view = dynamic_cast<Ui3dView*>(m_window);
    if (!m_view) Print("petmerge: the window is not a 3D view");
    m_petName = Child<UiStatic>("PetName");
    m_petName->SetFontSize(26);
    m_petName->SetAlign(0, 0);
    m_curGrade = Child<UiStatic>("CurGrade");
    m_curGrade->SetColor(240, 150, 8);
    m_mergeGrade = Child<UiStatic>("MergeGrade");
    m_mergeGrade->SetColor(0, 255, 0);
    for (UiStatic* s : {m_curGrade, m_mergeGrade}) {
        s->SetFontSize(35);
        s->SetAlign(0, 0);
    }
    m_curInfo = Child<UiTextTableBox>("CurAblInfo");
    m_newInfo = Child<UiTextTableBox>("NewAblInfo");
    for (const char* tip : {"ReplaceTip", "UpgradeTip"}) {
        UiStatic& s = *Child<UiStatic>(tip);
        s.SetFontSize(20);
        s.SetAlign(0, 1);
        s.SetColor(255, 0, 0);
    }
    Child<UiStatic>("UpgradeTip")->SetText("hint_egg_expr");
    for (auto [tip, key] : {std::pair{"ReplaceBtTip", "egg_replace"}, std::pair{"UpgradeBtTip", "egg_merge"}}) {
        UiStatic& s = *Child<UiStatic>(tip);
        s.SetFontSize(20);
        s.SetAlign(0, 0);
        s.SetColor(240, 150, 8);
        s.SetText(key);
    }
    m_RotBt = Child<UiButton>("RotBt");
    // Runs once, with the layout: the flags start each run from the pets' grades.
    game().module<petgrade>().InitPetGrade();
}

void petmerge::EnableRotAuto(bool b) {
    if (m_view) m_view->IsAutoRot(b);
}
void petmerge::Rot3d(double x, double y, double z) {
    if (m_view) m_view->Rot3D(x, y, z);
}
void petmerge::Set3dInfo(const std::string& child, const std::string& file, double rotZ) {
    if (m_view) m_view->Set3dInfo(child, file, rotZ);
}
void petmerge::SetMaterial(double state, const std::string& file) {
    if (m_view) m_view->SetMaterial(state, file);
}
void petmerge::SetDistance(double d) {
    if (m_view) m_view->SetDistance(d);
}

void petmerge::SetPetPanel(const std::string& nameKey, double curLevel, double mergeLevel) {
    if (!m_window) return;
    // Both levels are capped before they are stored, because OnMerge later takes m_iMegerGrade as
    // the level to give the pet.
    m_iCurGrade = std::min(curLevel, kTopLevel);
    m_iMegerGrade = std::min(mergeLevel, kTopLevel);
    m_petName->SetText(nameKey);
    // The colour of the pending roll's size, not of the pet's own quality.
    QualityColor(*m_petName, m_CurPetObj ? m_CurPetObj->GetRanAbilityNum() : 0);
    m_curGrade->SetString("Lv" + FormatNumber(m_iCurGrade));
    m_mergeGrade->SetString("Lv" + FormatNumber(m_iMegerGrade));
}

// Adds one ability line: the value with a plus sign in the narrow first column, the name and an
// optional suffix in the wide second one. A value of 5 reads "+5". A list is built by passing
// clear as true for its first line and false for the others.
void petmerge::AddRow(UiTextTableBox& box, bool clear, const std::string& nameKey, const std::string& value, double r,
                      double g, double b, const std::string& suffix) {
    if (clear) box.Clear();
    TextTable& row = NewTwoColumnRow(host(), 18, 0.09, 0.9, r, g, b);
    row.SetFontColor(0, 208, 166, 110);
    row.AddFontText("+" + value, 0, 0, 1);
    row.AddFontStr(nameKey, 0, 1, 1);
    if (!suffix.empty()) row.AddFontText(suffix, 0, 1, 1);
    box.AddTextTableRef(row);
}

void petmerge::AddCurPetAbilityInfo(bool clear, const std::string& nameKey, const std::string& value, double r,
                                    double g, double b, const std::string& suffix) {
    if (m_curInfo) AddRow(*m_curInfo, clear, nameKey, value, r, g, b, suffix);
}

void petmerge::AddNewPetAbilityInfo(bool clear, const std::string& nameKey, const std::string& value, double r,
                                    double g, double b, const std::string& suffix) {
    if (m_newInfo) AddRow(*m_newInfo, clear, nameKey, value, r, g, b, suffix);
}

void petmerge::OnReplace(const Value&) {
    layout().ShowWindow(kWindow, false);
    // The pet changes before the pet page is told, so the page can read the new abilities.
    if (m_CurPetObj) m_CurPetObj->AppendRanHideAbility();
    else Print("petmerge: no pet to replace the abilities of");
    game().module<tabpetframe>().OnReplace();
    global().EventNoticeEx("egg_result", "replace");
}

void petmerge::OnMerge(const Value&) {
    layout().ShowWindow(kWindow, false);
    // Nothing below can run without a pet; the window is already closed by then, so the player is
    // not stuck in it.
    if (!m_CurPetObj) {
        Print("petmerge: no pet to merge into");
        return;
    }
    // A merge spends the egg on the grade, so the pending abilities are dropped.
    m_CurPetObj->ClearRanAbility();
    // Rounds to the nearest whole level: 12.4 gives 12 and 12.5 gives 13. The pet stores one less
    // than the level, so 13 is written as 12.
    const double level = std::floor(std::min(m_iMegerGrade, kTopLevel) + 0.5);
    m_CurPetObj->SetCurGrade(level - 1);
    game().module<tabpetframe>().OnMergePet();
    global().EventNoticeEx("egg_result", "merge");
    // Needs the new grade to be set already, and a pet that is not null.
    CountTopGrade();
}

void petmerge::CountTopGrade() {
    auto& gl = game().global();
    // Once the count is full nothing more is done, so the achievement window below comes up for
    // the merge that completes it and not for later ones.
    if (gl.PET_GRADE_TAL >= PET_COLLECT) return;
    auto& flags = game().module<petgrade>();
    const std::string name = m_CurPetObj->GetName();
    // The flag keeps a listed pet from being counted again on its next merge. The threshold must
    // match the one in InitPetGrade, or the flags rebuilt at start would disagree with the count
    // made here.
    if (!flags.IsPetMaxGrade(name) && m_CurPetObj->GetCurGrade() / 99 > 0.98) {
        global().EventNoticeEx("pet_max_level", name);
        gl.PET_GRADE_TAL += 1;
        flags.SetPetMaxGrade(name, true);
    }
    if (gl.PET_GRADE_TAL >= PET_COLLECT) {
        game().module<uiglobal>().ShowPopWnd(ACHV_PET);
        gl.g_achvInfo[ACHV_PET] = true;
    }
}

double petmerge::OnMouseMotion(const Value& control, double x, double y) {
    // Only a drag on the rotate button turns the pet; 0 reports the motion as not handled, 1 as
    // handled.
    if (!m_RotBt || control.asHost() != static_cast<HostObject*>(m_RotBt)) return 0;
    // Only the direction of the drag matters, not its length: from x 100, a move to 101 or to 130
    // turns by 0.06 alike, and a move to 90 by -0.06.
    if (m_view) m_view->RotAccumulateY(x > rot_x ? kRotStep : -kRotStep);
    rot_x = x;
    rot_y = y;
    return 1;
}

const MethodTable& petmerge::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnReplace", &petmerge::OnReplace},
                                {"OnMerge", &petmerge::OnMerge},
                                {"OnMouseMotion", &petmerge::OnMouseMotion},
                                {"OnMouseDown", &petmerge::OnMouseDown},
                                {"OnMouseUp", &petmerge::OnMouseUp},
                                {"OnKeyUp", &petmerge::OnKeyUp}}};
    return t;
}

}  // namespace ck::ui
