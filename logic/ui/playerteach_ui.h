// The tutorial driver: screens report numbered events to it, and it places the
// talk bubble and the prompt.
#pragma once

#include <optional>
#include <string_view>

#include "logic/core/module.h"

namespace ck::ui {

// Tutorial events (0 to 50); 10000 is none.
inline constexpr double TE_Market_Lab_Staff_Click = 2;
inline constexpr double TE_Staff_Equip = 3;
inline constexpr double TE_Staff_Upgrade = 4;
inline constexpr double TE_Staff_Up_OnGold = 5;
inline constexpr double TE_Staff_Up_OnClose = 6;
inline constexpr double TE_FRAME3D_EXIT = 14;
inline constexpr double TE_Staff_Up_OnGold_Ice = 42;
inline constexpr double TE_Staff_Up_OnClose_Ice = 43;
inline constexpr double TE_PET_CLICK_EXP2 = 46;
inline constexpr double TE_Market_OnClose = 7;
inline constexpr double TE_Market_Lab_Pet_Click = 8;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_STAFF = 20;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PET = 21;
inline constexpr double TE_Drug_Click = 0;
inline constexpr double TE_Trap_Click = 1;
inline constexpr double TE_DRUG_USE_TEACH = 19;
inline constexpr double TE_DRUG_SPEED_CLICK = 15;
inline constexpr double TE_DRUG_NODAMAGE_CLICK = 16;
inline constexpr double TE_DRUG_PLAYERCUR_CLICK = 17;
inline constexpr double TE_DRUG_BULLETTIME_CLICK = 18;
inline constexpr double TE_PETHUNGRY = 37;
inline constexpr double TE_MARKET_GUIDE = 38;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE = 39;
inline constexpr double TE_Market_Lab_Staff_Click_Upgrade = 40;
inline constexpr double TE_Staff_Upgrade_Ice = 41;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PET_FEED = 44;
inline constexpr double TE_Market_Lab_Pet_Click_Feed = 45;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT = 49;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT = 50;
inline constexpr double TE_TALENT_Lab_Fire_Click = 24;
inline constexpr double TE_TALENT_Lab_Ice_Click = 25;
inline constexpr double TE_TALENT_Lab_Thunder_Click = 26;
inline constexpr double TE_TALNET_Fire_GRADE1_Click = 27;
inline constexpr double TE_TALNET_Ice_GRADE1_Click = 28;
inline constexpr double TE_TALNET_Thunder_GRADE1_Click = 29;
inline constexpr double TE_END_TALENT_TEACH = 33;

// Where the tutorial arrow stands beside its control.
inline constexpr double ARROW_TO_TOP = 1;
inline constexpr double ARROW_TO_RIGHT = 2;
inline constexpr double ARROW_TO_BOTTOM = 3;

// Lesson indices of the in-battle item lessons.
struct TeachItemNameIndex {
    static constexpr int ITEM_DRUG_CURE = 9;  // the cure potion "rdcpoison"
    static constexpr int ITEM_DRUG_SPEED = 6;           // "addspeed"
    static constexpr int ITEM_DRUG_TOWER_DEFENCE = 7;   // "nodamage"
    static constexpr int ITEM_DRUG_BULLET_TIME = 8;     // "bullet1"
};

// Where the bubble's pointer sits.
enum TalkPanelDir { Talk_LT = 0, Talk_LB = 1, Talk_RT = 2, Talk_RB = 3 };

class playerteach_ui : public Module {
public:
    static constexpr const char* kWindow = "playerteach_ui";  // the table's name
    explicit playerteach_ui(Game& game);

    double HandleClickEvent(const Value& lp, const Value& wp, double eventType);
    double OnShowTalkPanel(std::string_view frm, std::string_view child, double direct);
    double OnCloseTalkPane(std::string_view frm, std::string_view child, const Value& id);
    void ShowPromptPanel(std::string_view key);
    void ClosePrompt();
    // The in-battle potion lesson; the two leading values are not read; returns 1.
    double DrugTeach(const Value& lp, const Value& wp, double index);
    // The drawer used the taught potion: the level goes on and the prompt goes. Returns 1.
    double DrugOver(const Value& lp, const Value& wp, double index);
    // The looping arrow "arrowfrm" beside a control of a window: under it pointing up
    // (ARROW_TO_TOP), left of it pointing right (ARROW_TO_RIGHT) or above it pointing down
    // (ARROW_TO_BOTTOM). The stop's values are not read.
    double OnPlayArrow(const Value& window, const Value& control, const Value& direction);
    double OnStopTeachArrow(const Value&, const Value&, const Value&);
    // The market's lessons, started when it has shown with their mark. Until the lessons'
    // steps are built, each only takes its mark and arms the close, so the marking level
    // still hears "msg_storeclosed" when the player leaves the market.
    double StartStoreTeach(const Value&, const Value&, const Value&) { return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_STAFF); }
    double StartStaffUpgradeTeach(const Value&, const Value&, const Value&) {
        return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE);
    }
    double StartPetTeach(const Value&, const Value&, const Value&) { return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PET); }
    double StartPetFeedTeach(const Value&, const Value&, const Value&) { return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PET_FEED); }
    double StartTalentTeach(const Value&, const Value&, const Value&) {
        return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT);
    }
    double StartTowerTalentTeach(const Value&, const Value&, const Value&) {
        return StartMarketChain(TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT);
    }
    // Ends a market lesson when the armed market closes (event 7).
    double EndStoreTeach(const Value&, const Value&, const Value&);
    double StartTalentTreeTeach(const Value&, const Value&, const Value&) { return 1; }
    // The talent tree's reports of a Grade1 point added in the tower lesson.
    double OnAddFireGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
    double OnAddIceGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
    double OnAddThunderGrade1Talent(const Value&, const Value&, const Value&) { return 1; }
    // The tutorial's gifts, given when their pickups are taken; the arguments are not read.
    double OnGetStaffFireLv2(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffIceLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffThunLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetPetThunLv1(const Value& lp, const Value& wp, const Value& id);

    static const MethodTable& Methods();

private:
    // Does nothing unless the market's mark is this lesson's code; then takes the mark.
    double StartMarketChain(double code);
    // Shows the staff in lists, puts it in the bag and counts it; a slot also equips it.
    void GiveStaff(std::string_view key, std::optional<double> slot);

public:
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
