// The achievement table, the popup that announces an achievement once, the
// staff-collection check and the egg-opening animation of the pet page.
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/openeggani.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

// Announces achievements, grants their awards and plays the egg reveal. The table maps an id to
// the image, text key and platform id that ShowPopWnd needs. ShowPopWnd turns away ids already
// achieved, fills the popup, has the award inserted by id, and then reports to the platform when
// the row names one. RefreshColletStaff feeds it from the staff counters and marks g_achvInfo
// after the call. ShowOpenEggAni is separate: it prepares the reveal window before the openeggani
// module takes over.
const std::array<AchvRow, ACHV_ROWS> g_achvlist = {{
    {1, "cj_combol_1", "textkey", 1000, "combo1"},
    {2, "cj_combol_2", "textkey", 3000, "combo2"},
    {3, "cj_combol_3", "textkey", 10000, "combo3"},
    {4, "cj_killenm_1", "textkey", 1000, "kill1"},
    {5, "cj_killenm_2", "textkey", 3000, "kill2"},
    {6, "cj_killenm_3", "textkey", 10000, "kill3"},
    {7, "cj_gold_1", "textkey", 1000, "gold1"},
    {8, "cj_gold_2", "textkey", 3000, "gold2"},
    {9, "cj_gold_3", "textkey", 10000, "gold3"},
    {10, "cj_dianum_1", "textkey", 1000, "diamond1"},
    {11, "cj_dianum_2", "textkey", 3000, "diamond2"},
    {12, "cj_dianum_3", "textkey", 10000, "diamond3"},
    {13, "cj_wand_1", "textkey", 1000, "staff1"},
    {14, "cj_wand_2", "textkey", 3000, "staff2"},
    {15, "cj_wand_3", "textkey", 10000, "staff3"},
    {16, "cj_dfctower_1", "textkey", 1000, "dt1"},
    {17, "cj_dfctower_2", "textkey", 3000, "dt2"},
    {18, "cj_dfctower_3", "textkey", 10000, "dt3"},
    {19, "cj_story_1", "textkey", 1000, "campaign_0"},
    {20, "cj_story_2", "textkey", 3000, "campaign_1"},
    {21, "cj_story_3", "textkey", 10000, "campaign_2"},
    {22, "cj_perfect_1", "textkey", 1000, "perfect_0"},
    {23, "cj_perfect_2", "textkey", 3000, "perfect_1"},
    {24, "cj_perfect_3", "textkey", 10000, "perfect_2"},
    {25, "cj_challenge_1", "textkey", 1000, "challenge_0"},
    {26, "cj_challenge_2", "textkey", 3000, "challenge_1"},
    {27, "cj_challenge_3", "textkey", 10000, "challenge_2"},
    {28, "cj_escape_1", "textkey", 1000, "tra_0"},
    {29, "cj_escape_2", "textkey", 3000, "tra_1"},
    {30, "cj_escape_3", "textkey", 10000, "tra_2"},
    {31, "cj_trap_1", "textkey", 10000, "max_traps"},
    {32, "cj_pet_1", "textkey", 10000, "all_pet"},
    {33, "cj_boss_wy", "textkey", 10000, ""},
    {34, "cj_lv_1", "textkey", 1000, "lv10"},
    {35, "cj_lv_2", "textkey", 3000, "lv20"},
    {36, "cj_lv_3", "textkey", 10000, "lv40"},
    {37, "cj_lv_4", "textkey", 20000, "lv60"},
}};

void uiglobal::ShowPopWnd(double ID) {
    // An id without a flag pops nothing, like one already granted.
    const auto flag = WholeIn(ID, 1, ACHV_FLAG_COUNT);
    // Leaving here comes before the sound, the award and the platform report, so repeated calls
    // for an achieved id have no effect.
    if (!flag || game().global().achieved(static_cast<int>(*flag))) return;
    // Flags and rows have separate ranges: an id can pass the flag check and still have none of
    // the 37 rows. It then leaves only a log line and no award.
    const auto id = WholeIn(ID, 1, ACHV_ROWS);
    if (!id) {
        Print("no achievement row for id " + FormatNumber(ID));
        return;
    }
    // Ids start at 1 and the array at 0, so id 25 reads g_achvlist[24], the cj_challenge_1 row.
    // The row's own id is not compared, so rows must stay in id order.
    const AchvRow& row = g_achvlist[static_cast<size_t>(*id) - 1];
    Global& global = host().global();
    global.PlaySound(uisound.st_achieve, 0);
    Print("the ID is .....:" + FormatNumber(ID));

    Layout& layout = host().layout();
    layout.ShowWindow("popwnd", false);  // a popup already up starts its pop again
    UiWindow& w = layout.GetFrame("popwnd");
    auto& symbol = w.Child<UiStatic>("Symbol");
    symbol.PlaySymbol(row.symbol);
    symbol.Reset();
    auto& text = w.Child<UiStatic>("TextInfo");
    text.SetText(row.textkey);
    text.SetAlign(0, 0);
    text.SetColor(128, 211, 250);
    text.SetFontSize(30);
    host().items().InserAchieveAward(ID);
    layout.ShowWindow("popwnd", true);

    if (row.platform.empty()) return;  // the boss has no platform achievement
    global.EventNoticeEx("achv", row.platform);
    global.SubmitAchievement(row.platform, 100);
}

// Checks the three staff counters independently: with counts 3, 1 and 0 only the first tier pops.
// It can run after any change in the collection, because ShowPopWnd ignores tiers already
// achieved.
void uiglobal::RefreshColletStaff() {
    auto& gl = game().global();
    const std::pair<double, int> tiers[] = {
        {gl.STAFF_LV1, ACHV_STAFF_LV1},
        {gl.STAFF_LV2, ACHV_STAFF_LV2},
        {gl.STAFF_LV3, ACHV_STAFF_LV3},
    };
    for (const auto& [count, id] : tiers) {
        if (count < 3) continue;
        ShowPopWnd(id);
        // Marked after the popup call, since ShowPopWnd returns early for an achieved id and would
        // skip the award.
        gl.g_achvInfo[id] = true;
    }
}

void uiglobal::ShowOpenEggAni(double index, std::string_view name) {
    Layout& layout = host().layout();
    layout.ShowWindow("openeggani", false);
    UiWindow& reveal = layout.GetFrame("openeggani");
    auto& symbol = reveal.Child<UiStatic>("PetSymbol");
    // The row is needed only for its width, which sets the size the animation ends at; index must
    // be the pet's row in pettable.
    auto& item = layout.GetFrame("tabpetframe").Child<UiTable>("pettable").GetItem(index);
    // The pet's image shrinks from above its size onto its row of the table.
    // The symbol fills its reveal window, so the window's width is the symbol's.
    double symbolWidth = reveal.GetScreenWidth();
    // A row 120 wide and a window 400 wide give 0.3 + 0.015 = 0.315. A window without width would
    // divide by zero, so the ratio becomes 1 and the end scale 1.015, still below the starting
    // 1.33.
    double endScale = (symbolWidth > 0 ? item.GetScreenWidth() / symbolWidth : 1) + 0.015;
    symbol.SetAniEndScale(endScale);
    symbol.SetAniScale(1.33, 1.33);
    symbol.PlaySymbol(name);
    symbol.Reset();
    symbol.SetDisable(false);
    // The module receives the name before DoModule starts it.
    game().module<openeggani>().SetCurSymName(name);
    layout.DoModule("openeggani");
}

}  // namespace ck::ui
