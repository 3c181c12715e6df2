/*
 * Shows the victory prizes as a strip of chests and pays each one out once. OnShow rebuilds the
 * strip from the global prize list, OnShowOver opens the free chest through the same OnMouseDown
 * that serves taps, and GivePrize books the prize by category. m_opened is the shared record that
 * blocks a second payout and keeps opened chests open when the strip is rebuilt. A tap that cannot
 * be paid for turns taps off until the notice it opens is closed.
 */
#include "logic/ui/chest.h"

#include <cmath>

#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/button.h"
#include "host/ui/panels.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/ui/channel.h"
#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {

// Bag items retired from the catalogue live on as their successors.
std::string Successor(std::string_view item, bool given) {
    if (item == "adddefence") return "nodamage";
    // Replaced only on payout: the strip still shows "nobuff", while the player receives
    // "rdcpoison".
    if (given && item == "nobuff") return "rdcpoison";
    return std::string(item);
}

// Indexed by the staff's element number, 0 to 2, so the order here must match that field.
constexpr const char* kElementButtons[3] = {"FireBt", "IceBt", "ThunderBt"};

}  // namespace

void chest::OnInit() {
    m_window->SetPriority(2);
    st_chestani = Child<UiChestStrip>("ChestAni");
    st_chestani->SetAnimationWidth(100);
    const char* const placeholders[3] = {"ui/chest.uim", "ui/chest1.uim", "ui/chest1.uim"};
    for (int i = 0; i < 3; ++i) {
        st_chestani->AddAnimation(placeholders[i]);
        st_chestani->AddItemSymbol("bullet1");
        // The placeholder chests 0, 1 and 2 carry the values 2, 3 and 4 until OnShow clears them.
        st_chestani->SetValue(i, i + 2);
    }
    st_chestani->PlayAnimation(-1, -1);
}

void chest::OnShow(const Value& window) {
    if (!st_chestani || window.asHost() != st_chestani) return;
    const auto& gl = game().global();
    // Keeps the stored count within the prize list, so the loops below never read past its end:
    // with 3 prizes a count of 5 becomes 3, and -1 becomes 0.
    const auto count = static_cast<size_t>(ClampWhole(gl.g_chestCnt, 0, static_cast<long long>(gl.g_chest.size())));
    st_chestani->Clear();
    for (size_t i = 0; i < count; ++i) {
        const auto& prize = gl.g_chest[i];
        st_chestani->AddAnimation(i == 0 ? "ui/chest1.uim" : "ui/chest.uim");
        st_chestani->AddItemSymbol(Successor(prize.key, false));
        st_chestani->AddCategory(prize.category);
        // Coins are rounded down as in GivePrize, so the strip shows what is paid: 120.7 appears
        // as 120.
        st_chestani->SetValue(static_cast<double>(i), prize.category == "coin" ? std::floor(prize.amount) : prize.amount);
    }
    st_chestani->PlayAnimation(-1, -1);
    // Shown again for the same victory (back from the market): what was opened stays open.
    for (size_t i = 0; i < count; ++i)
        if (m_opened[i]) st_chestani->StopAnimation(static_cast<double>(i));
}

void chest::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& free = game().global().g_chest[0];
    m_bAutoOpenFirstChest = true;
    // The key goes in with its display name; OnMouseDown applies the payout replacement itself.
    OnMouseDown(0, free.amount, free.category, Successor(free.key, false));
    m_bAutoOpenFirstChest = false;
    game().module<SaveData>().Save();
}

double chest::OnMouseDown(double index, double amount, std::string_view category, std::string_view item) {
    // Accepts only the whole numbers 0, 1 and 2, which makes the index valid for m_opened.
    const auto at = WholeIn(index, 0, 2);
    if (!at) {
        Print("chest: no chest " + FormatNumber(index));
        return 0;
    }
    const auto i = static_cast<size_t>(*at);
    if (!std::isfinite(amount) || amount < 0) {
        Print("chest: chest " + FormatNumber(index) + " reports the amount " + FormatNumber(amount));
        return 0;
    }
    // The strip reports only taps it should, but a prize must never come twice.
    if (!m_bEnable || m_opened[i]) return 0;

    game().module<market>().SetShowFight(false);
    const std::string prize = Successor(item, true);
    auto& items = host().items();
    auto& kit = game().module<uiglobal>();
    double result = 0;
    if (i == 0) {
        // OnShowOver raises this flag around its own call, so once that call is over a tap on the
        // first chest finds it false and gets nothing.
        if (m_bAutoOpenFirstChest) {
            m_bAutoOpenFirstChest = false;
            // Marked before the prize is given, so any further call for this chest stops at the
            // check above.
            m_opened[0] = true;
            st_chestani->StopAnimation(0);
            GivePrize(category, prize, amount, false);
            RevealLeaveButtons();
            AskForRating();
            PlaySound(uisound.bt_openchest);
            result = 1;
        }
    } else if (items.GetDiamond() >= 1) {
        global().EventNotice("box");
        m_opened[i] = true;
        st_chestani->StopAnimation(index);
        const double bonus = GivePrize(category, prize, amount, true);
        // The count is read after GivePrize, which hands back a paid diamond prize without booking
        // it. With 5 diamonds and a prize of 3 the new count is 5 + 3 - 1 = 7; for any other
        // category the bonus is 0 and only the fee goes, leaving 4.
        items.SetDiamond(items.GetDiamond() + bonus - 1);
        game().module<scripts::library>().RefreshCrystalData();
        PlaySound(uisound.bt_openchest);
        result = 1;
    } else {
        // Taps are turned off before the notice opens; its OnCancel turns them on again.
        SetEnable(false);
        layout().DoModule("chestnomoneytip");
    }
    kit.UpDataMoney(0, 0);
    return result;
}

double chest::GivePrize(std::string_view category, const std::string& item, double amount, bool paid) {
    auto& items = host().items();
    auto& library = game().module<scripts::library>();
    if (category == "coin") {
        // Gold is whole: a paid chest's drawn coins are not.
        items.SetGold(items.GetGold() + std::floor(amount));
        library.RefreshGoldData();
    } else if (category == "drug") {
        // Read before the first piece goes in, or that piece would count twice.
        const double held = items.GetItemNum("drug", item);
        // A first piece needs an entry before its count is set. With none held and an amount of 3
        // the count ends at 3; with 2 held it ends at 5.
        if (held <= 0) items.AddItem("drug", item);
        items.SetItemNum("drug", item, held + amount);
    } else if (category == "diamond") {
        // Left to the caller, which adds it in the same write that takes the fee.
        if (paid) return amount;
        items.SetDiamond(items.GetDiamond() + amount);
        library.RefreshCrystalData();
    } else if (category == "egg") {
        // An unknown egg key gives level 0, which is logged and adds nothing.
        const double level = item == "egg_lv1" ? 1 : item == "egg_lv2" ? 2 : item == "egg_lv3" ? 3 : 0;
        if (level > 0) host().pets().AddEgg(level, amount);
        else Print("chest: no egg " + item);
    } else if (category == "wand") {
        GiveStaff(item);
    } else {
        Print("chest: no prize of category " + std::string(category));
    }
    return 0;
}

void chest::GiveStaff(const std::string& key) {
    PropertyItem* record = host().property().GetPropertyTable("wand", key);
    if (!record) {
        Print("chest: no staff " + key);
        return;
    }
    // Checked before anything is granted, so a staff without a valid element changes neither the
    // bag nor the hand.
    const auto element = WholeIn(record->GetField("Element").asNumber(), 0, 2);
    if (!element) {
        Print("chest: staff " + key + " has no element");
        return;
    }
    const double slot = static_cast<double>(*element);
    record->SetShow(true);
    host().items().AddItem("wand", key);
    // The new staff is the one in hand: the HUD shows its element as the attack.
    UiWindow& fight = layout().GetFrame("fight");
    // All three are cleared first so that just the new staff's element stays checked.
    for (const char* bt : kElementButtons) fight.Child<UiCheckButton>(bt).SetCheck(false);
    fight.Child<UiCheckButton>(kElementButtons[*element]).SetCheck(true);
    Player& player = host().entities().GetPlayer();
    player.LoadWand(record->GetName(), slot);
    player.SetAttackState(slot);
    auto& kit = game().module<uiglobal>();
    auto& gl = game().global();
    kit.g_curEquipIndex = slot;
    // Slots count from 0 but this element counts from 1: the thunder staff has slot 2 and element
    // 3.
    gl.g_curElement = slot + 1;
    host().items().SetPlayerOwnStaff(key, slot);
    const double grade = record->GetGrade();
    gl.CountStaffGain(grade);
    if (grade == 5) global().EventNoticeEx("perchase", "fire_5");
    kit.RefreshColletStaff();
}

void chest::RevealLeaveButtons() {
    UiWindow& win = layout().GetFrame("winmenu");
    auto& next = win.Child<UiButton>("NextLevel");
    next.Show(true);
    win.Child<UiButton>("Quit").Show(true);
    const auto& gl = game().global();
    const bool lastStory = gl.g_curScene == 6 && gl.g_curLevel == 3;
    // No next level follows the last story level (scene 6, level 3), scene 0, game mode 1 or level
    // -1.
    const bool leadsNowhere = lastStory || gl.g_curScene == 0 || game().module<uiglobal>().g_uiCurGameModle == 1 ||
                              gl.g_curLevel == -1;
    // True leaves a button usable, as with the heal button in crystaladd, so the value passed is
    // true when a next level exists. In scene 3, level 2, outside mode 1, the button works.
    next.SetDisable(!leadsNowhere);
}

void chest::AskForRating() {
    auto& gl = game().global();
    // Asks only where the channel allows it, before the flag is set, and after level 3.
    if (!game().module<channel>().m_bMarkForDiamond || gl.g_bIsFirstMark || gl.g_curLevel != 3) return;
    if (gl.g_curScene != 2 && gl.g_curScene != 4) return;
    layout().DoModule("gradetip");
    // Scene 2 leaves the flag unset, so the question can come again in scene 4; there the flag is
    // set and saved, which ends the asking.
    if (gl.g_curScene == 4) {
        gl.g_bIsFirstMark = true;
        game().module<SaveData>().Save();
    }
}

const MethodTable& chest::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &chest::OnShow},
                                {"OnShowOver", &chest::OnShowOver},
                                {"OnMouseDown", &chest::OnMouseDown},
                                {"SetEnable", &chest::SetEnable}}};
    return t;
}

}  // namespace ck::ui
