/*
 * Shows three staff lists, one per element, and mirrors the chosen staff in the shared window
 * "frame3d". Select is the centre: OnShow and the three list handlers lead to it, and it records
 * the element in g_curlist. OnEquip later reads g_curlist to know which list to equip from, then
 * sets the element buttons of the "fight" window. ListArrows keeps one pair of scroll arrows in
 * step with one list and serves the potion tab too.
 */
#include "logic/ui/equip.h"

#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
// The element number indexes all the tables here: 0 fire, 1 ice, 2 thunder. A change of order in
// one must be made in the others, in listOf and in the handlers that pass a fixed number.
constexpr const char* kLists[3] = {"FireList", "IceList", "ThunList"};
constexpr const char* kArrows[3][2] = {{"TipL", "TipR"}, {"IceTipL", "IceTipR"}, {"ThunTipL", "ThunTipR"}};
constexpr const char* kMarks[3] = {"FireMark", "IceMark", "ThunMark"};
constexpr double kColours[3][3] = {{249, 84, 26}, {3, 207, 251}, {71, 237, 212}};
constexpr const char* kElementButtons[3] = {"FireBt", "IceBt", "ThunderBt"};
}  // namespace

// SetDisable(true) makes an arrow usable, false greys it. The fitting case is tested first because
// such a list also starts at 0 and would otherwise grey the left arrow alone. With 5 entries and 3
// visible, last is 4: range 0 to 2 greys left, 1 to 3 greys neither, 2 to 4 greys right.
void ListArrows::OnListRange(double first, double lastVisible, double last, bool fits) {
    if (fits) {
        left->SetDisable(false);
        right->SetDisable(false);
    } else if (first == 0) {
        left->SetDisable(false);
        right->SetDisable(true);
    } else if (lastVisible == last) {
        left->SetDisable(true);
        right->SetDisable(false);
    } else {
        left->SetDisable(true);
        right->SetDisable(true);
    }
    start = first;
    end = lastVisible;
}

bool ListArrows::Scroll(bool toLeft) {
    const double before = list->GetFirstVisibleItem();
    list->ScrollUnit(toLeft ? 1 : 0);
    // A move is detected by comparing the first visible entry before and after, so a scroll at the
    // end of the list counts as none.
    const bool moved = list->GetFirstVisibleItem() != before;
    UiButton* pressed = toLeft ? left : right;
    UiButton* opposite = toLeft ? right : left;
    // The opposite arrow is made usable even without a move; the pressed one is greyed when the
    // list stayed put. Both tabs recompute the arrows from the range right after this.
    opposite->SetDisable(true);
    if (!moved) pressed->SetDisable(false);
    return moved;
}

void equip::OnInit() {
    list_fire = Child<UiList>(kLists[0]);
    list_ice = Child<UiList>(kLists[1]);
    list_thunder = Child<UiList>(kLists[2]);
    for (int e = 0; e < 3; ++e) {
        m_arrows[e].list = listOf(e);
        m_arrows[e].left = Child<UiButton>(kArrows[e][0]);
        m_arrows[e].right = Child<UiButton>(kArrows[e][1]);
        m_arrows[e].left->Show(true);
        m_arrows[e].right->Show(true);
    }
}

UiList* equip::listOf(double element) const {
    // Values other than 1 and 2 fall back to the fire list, so the result depends on OnInit having
    // run but not on the range of the element.
    return element == 1 ? list_ice : element == 2 ? list_thunder : list_fire;
}

// Finds the element by object identity and gives -1 for a foreign control. The null test keeps a
// value without a host object from matching a list pointer that is still null.
int equip::elementOf(const Value& list) const {
    const HostObject* touched = list.asHost();
    for (int e = 0; e < 3; ++e)
        if (touched && touched == listOf(e)) return e;
    return -1;
}

void equip::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    for (int e = 0; e < 3; ++e) {
        listOf(e)->AddItem("wand", e);
        // Each list gets its first entry selected up front, so Select finds a valid index when the
        // player changes element.
        if (listOf(e)->GetCount() > 0) listOf(e)->ModifySelect(0);
    }
    Select(0);
}

// Makes one list current and redraws the preview from its selected entry. An empty list or a staff
// without a record ends the work early, and the preview then keeps its earlier contents.
void equip::Select(int element) {
    for (int e = 0; e < 3; ++e) {
        listOf(e)->SetListSelect(e == element);
        if (e != element) listOf(e)->StopItemAnimation();
    }
    // Stored before the index check, so an empty list can become the current one; OnEquip
    // therefore checks the index again.
    g_curlist = element;
    UiList& list = *listOf(element);
    const double index = list.GetSelect();
    if (index < 0 || index >= list.GetCount()) return;
    (element == 0 ? fire_select : element == 1 ? ice_select : thun_select) = index;
    UiListItem& entry = list.GetItem(index);
    if (element != 0) entry.SelectItem();
    const std::string name = entry.GetName();
    PropertyItem* staff = host().property().GetPropertyTable("wand", name);
    if (!staff) {
        Print("equip: no staff " + name);
        return;
    }
    auto& kit = game().module<uiglobal>();
    UiWindow& frame = layout().GetFrame("frame3d");
    // A held staff offers Upgrade and hides both prices; one not held shows the buy button of each
    // price above 0.
    const bool held = host().items().GetItemNum("wand", name) > 0;
    frame.Child<UiButton>("Upgrade").Show(held);
    if (held) {
        kit.Frame3dShowDiaBt(false);
        kit.Frame3dShowGoldBt(false);
    } else {
        const double dia = staff->GetDiamondPrice(), gold = staff->GetPrice();
        kit.Frame3dShowDiaBt(dia > 0);
        frame.Child<UiButton>("DiaBt").SetDisable(dia > 0);
        kit.Frame3dShowGoldBt(gold > 0);
        frame.Child<UiButton>("GoldBt").SetDisable(gold > 0);
    }
    auto& stars = frame.Child<UiItemStars>("WandGrade");
    // The stars are appended one at a time, so the strip must be emptied first. The loop includes
    // its upper bound: a grade of 3 adds three stars.
    stars.Clear();
    for (double g = 1; g <= staff->GetGrade(); ++g) {
        stars.SetBackground(5, "StartBg");
        stars.AddItemSymbol("WandStart");
    }
    if (auto* view = dynamic_cast<Ui3dView*>(&frame)) {
        view->IsAutoRot(true);
        view->SetDistance(22);
        view->Set3dInfo("ObjRect", staff->GetEffectFile(), -0.9);
    }
    const std::string key = staff->GetDisplayName();
    auto& title = frame.Child<UiStatic>("WandName");
    title.SetText(key);
    title.SetColor(kColours[element][0], kColours[element][1], kColours[element][2]);
    frame.Child<UiStatic>("DiaValue").SetString(staff->GetDiamondPrice());
    frame.Child<UiStatic>("GoldValue").SetString(staff->GetPrice());
    // This is the upgrade level, separate from the grade that set the star count. At level 3 the
    // text is "+3" and the attack value is the one for level 3.
    const double grade = staff->GetCurGrade();
    frame.Child<UiStatic>("AtkValue").SetString(staff->GetUpgradeValue(grade));
    frame.Child<UiStatic>("WandLevel").SetString("+" + FormatNumber(grade));
    // True makes the button usable, so Upgrade is greyed from level 5 on.
    frame.Child<UiButton>("Upgrade").SetDisable(grade < 5);
    frame.Child<UiStatic>("WandIntro").SetText(key + "_info");
    frame.Child<UiStatic>("WandMark").PlaySymbol(kMarks[element]);
}

void equip::OnEquip(const Value&) {
    auto& kit = game().module<uiglobal>();
    auto& g = game().global();
    // The clamp keeps the number inside the three-entry tables indexed below.
    const int element = static_cast<int>(ClampWhole(g_curlist, 0, 2));
    if (kit.g_lable == 0) {
        UiList& list = *listOf(element);
        const double index = list.GetSelect();
        if (index >= 0 && index < list.GetCount()) {
            UiListItem& entry = list.GetItem(index);
            const std::string name = entry.GetName();
            // Only a staff the player holds is equipped; choosing one to look at changes nothing
            // here.
            if (host().items().GetItemNum("wand", name) > 0) {
                entry.SetEquip(true);
                host().items().SetPlayerOwnStaff(name, element);
                Player& player = host().global().GetEntityManager().GetPlayer();
                player.LoadWand(name, element);
                // Fire needs no unlocking. For ice and thunder the staff is loaded in any case,
                // but the player's attack element changes only once that element's flag is set.
                const bool unlocked =
                    element == 0 || (element == 1 && g.g_bIceUnlocked) || (element == 2 && g.g_bLightningUnlocked);
                if (unlocked) {
                    player.SetAttackState(element);
                    kit.g_curEquipIndex = element;
                }
            }
        }
    }
    UiWindow& fight = layout().GetFrame("fight");
    // All three buttons are cleared before one is checked, so exactly one ends up marked.
    for (const char* b : kElementButtons) fight.Child<UiCheckButton>(b).SetCheck(false);
    // Fire is the default. With the ice list current and ice still locked, the mark goes to the
    // element equipped last: if g_curEquipIndex is 0, fire stays checked.
    int checked = 0;
    if (kit.g_lable == 0 && element != 0) {
        const bool unlocked = element == 1 ? g.g_bIceUnlocked : g.g_bLightningUnlocked;
        checked = unlocked ? element : static_cast<int>(ClampWhole(kit.g_curEquipIndex, 0, 2));
    }
    fight.Child<UiCheckButton>(kElementButtons[checked]).SetCheck(true);
}

void equip::RecomputeArrows(int element) {
    UiList& list = *listOf(element);
    // Here the entry count gives the last index, where the potion tab uses the column count.
    m_arrows[element].OnListRange(list.GetFirstVisibleItem(), list.GetLastVisibleItem(), list.GetCount() - 1,
                                  list.GetCount() <= list.GetListRow());
}

double equip::OnListBoxRelease(const Value& list, double, double) {
    // Events from other controls give -1 and are skipped. The return value is 0 either way, unlike
    // the potion tab's handler.
    const int e = elementOf(list);
    if (e >= 0) RecomputeArrows(e);
    return 0;
}

void equip::OnListRange(const Value& list, double first, double last) {
    const int e = elementOf(list);
    if (e < 0) return;
    UiList& l = *listOf(e);
    m_arrows[e].OnListRange(first, last, l.GetCount() - 1, l.GetCount() <= l.GetListRow());
}

void equip::OnMouseDown(const Value&, double, double) { PlaySound(uisound.wand_select); }

void equip::ScrollArrow(int element, bool toLeft) {
    if (m_arrows[element].Scroll(toLeft)) PlaySound(uisound.bt_confirm);
    RecomputeArrows(element);
}

void equip::UpdateTipBt() {
    for (auto& a : m_arrows)
        for (UiButton* b : {a.left, a.right}) {
            // Runs over all six arrows, so an arrow that was greyed or pressed since the last call
            // stops blinking here.
            if (b->IsActive() && b->GetButtonState() == 0) b->PlayAnimation(-1);
            else b->StopAnimation();
        }
}

const MethodTable& equip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &equip::OnShow},
                                {"OnFireList", &equip::OnFireList},
                                {"OnIceList", &equip::OnIceList},
                                {"OnThunList", &equip::OnThunList},
                                {"OnEquip", &equip::OnEquip},
                                {"OnListBoxRelease", &equip::OnListBoxRelease},
                                {"OnMouseMotion", &equip::OnMouseMotion},
                                {"OnListRange", &equip::OnListRange},
                                {"OnMouseDown", &equip::OnMouseDown},
                                {"OnFireL", &equip::OnFireL},
                                {"OnFireR", &equip::OnFireR},
                                {"OnIceL", &equip::OnIceL},
                                {"OnIceR", &equip::OnIceR},
                                {"OnThunL", &equip::OnThunL},
                                {"OnThunR", &equip::OnThunR},
                                {"UpdateTipBt", &equip::UpdateTipBt}}};
    return t;
}

}  // namespace ck::ui
