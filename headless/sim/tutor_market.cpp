#include "headless/sim/tutor_market.h"

#include <optional>
#include <string_view>

#include "headless/headless_host.h"
#include "headless/ui/controls_tables.h"

namespace ck::headless {

namespace {

// The one row that the lesson left usable among greyed ones.
std::optional<double> TaughtRow(HeadlessHost& host, const char* window, const char* table) {
    HNode* c = host.windows().findControl(window, table);
    if (!c || c->kind() != UiKind::Table) return std::nullopt;
    const auto& rows = static_cast<HTable*>(c)->rows;
    std::optional<double> usable;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].enabled) continue;
        if (usable) return std::nullopt;
        usable = static_cast<double>(i);
    }
    return usable;
}

}  // namespace

bool MarketLessons::play(HeadlessHost& host) {
    WindowSystem& w = host.windows();
    if (!w.isVisible("talkdialog")) return false;
    HNode* font = w.findControl("talkdialog", "TalkFont");
    HNode* frame = w.findFrame("talkdialog");
    if (!font || !frame) return false;
    // The bubble shows its text key in braces.
    std::string text = font->st.text;
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    // A bubble that waits for its OK: the OK shows after its timer.
    if (HNode* ok = w.findControl("talkdialog", "OK"); ok && ok->st.visible && ok->usableNow())
        return w.click("talkdialog", "OK");
    if (frame->epoch == epoch_ && text == text_) return text.starts_with("teach_pt_") || text.starts_with("teach_pet_") ||
                                                         text.starts_with("teach_openstore_");
    const auto row = [&](const char* window, const char* table, const char* button) {
        const auto r = TaughtRow(host, window, table);
        return r && w.rowEvent(window, table, *r, button);
    };
    bool acted = false;
    if (text == "teach_openstore_staff_tag") acted = w.tapRow("market", "TabControl", 2);
    else if (text == "teach_openstore_staff_equip") acted = row("tabstaffframe", "stafftable", "goldpay");
    else if (text == "teach_openstore_staff_enchant" || text == "teach_openstore_staff_enchant2")
        acted = row("tabstaffframe", "stafftable", "diamondpay");
    else if (text == "teach_openstore_staff_gold") acted = w.click("equipupgrade", "GoldBt");
    else if (text == "teach_openstore_staff_closestaff") acted = w.click("equipupgrade", "Close");
    else if (text == "teach_pet_tag") acted = w.tapRow("market", "TabControl", 5);
    else if (text == "teach_pet_egg_open") acted = row("tabpetframe", "pettable", "goldpayegg");
    else if (text == "teach_pet_summon") acted = row("tabpetframe", "pettable", "goldpay");
    else if (text == "teach_pet_feed") acted = row("tabpetframe", "pettable", "diamondpay");
    else if (text == "teach_pet_hbg") acted = w.click("frameof3d", "DiaBt");
    else if (text == "teach_pet_exp_x2") acted = w.click("frameof3d", "Exp2");
    else if (text == "teach_pet_closepanal") acted = w.click("frameof3d", "Close");
    else if (text == "teach_pet_exit") acted = w.click("market", "Close");
    else if (text == "teach_pt_pl_hp") acted = w.click("player_crystal_talent", "AddPlayerHPTalent");
    else if (text == "teach_pt_cry_hp") acted = w.click("player_crystal_talent", "AddCrystalHPTalent");
    else if (text == "teach_pt_element") acted = w.tapRow("market", "TabControl", 1);
    else if (text == "teach_pt_ice_1") acted = w.tapRow("talenttree", "TabControl", 1);
    else if (text == "teach_pt_lightning_1") acted = w.tapRow("talenttree", "TabControl", 2);
    else if (text == "teach_pt_fire_2") acted = w.click("firetalent", "Fire_Grade1");
    else if (text == "teach_pt_ice_2") acted = w.click("icetalent", "Ice_Grade1");
    else if (text == "teach_pt_lightning_2") acted = w.click("thundertalent", "Thunder_Grade1");
    else if (text == "teach_pt_fire_3" || text == "teach_pt_ice_3" || text == "teach_pt_lightning_3")
        acted = w.click("talenttree", "AddTalentBt");
    else if (text == "teach_pt_closepanal") acted = w.click("talenttree", "Close");
    else return false;
    // A swallowed tap is tried again at the next frame; a tap that reached the game is not repeated.
    if (acted) {
        epoch_ = frame->epoch;
        text_ = text;
    }
    return true;
}

}  // namespace ck::headless
