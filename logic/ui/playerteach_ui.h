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
inline constexpr double TE_TRAP_CLICK = 22;
inline constexpr double TE_SUMMON_PET_CLICK = 9;
inline constexpr double TE_Feed_Pet_Click = 10;
inline constexpr double TE_PET_FRIENDLY_INTRO = 11;
inline constexpr double TE_PET_GRADEBAR_INTRO = 12;
inline constexpr double TE_PET_FEED_HAM = 13;
inline constexpr double TE_START_TALENT_ICE_TEACH = 30;
inline constexpr double TE_START_TALENT_THUNDER_TEACH = 31;
inline constexpr double TE_TALENT_CLOSE_TEACH = 32;
inline constexpr double TE_TALENT_Lab_Player_Cry_Click = 34;
inline constexpr double TE_TALENT_ADD_PLAYER_HP = 35;
inline constexpr double TE_TALENT_ADD_CRYSTAL_HP = 36;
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
    static constexpr int ITEM_FIRE_STAFF_LV1 = 1;      // "FireBall_lv1"
    static constexpr int ITEM_ICE_STAFF_LV1 = 2;       // "IceBlade_lv1"
    static constexpr int ITEM_FIRE_STAFF_LV2 = 3;      // "FireBall_lv2"
    static constexpr int ITEM_PET_THUNDER_LV1 = 4;     // "pet1"
    static constexpr int ITEM_PET_HOLY = 5;            // "pet4"
    static constexpr int ITEM_DRUG_SPEED = 6;          // "addspeed"
    static constexpr int ITEM_DRUG_TOWER_DEFENCE = 7;  // "nodamage"
    static constexpr int ITEM_DRUG_BULLET_TIME = 8;    // "bullet1", the sand glass
    static constexpr int ITEM_DRUG_CURE = 9;           // the cure potion "rdcpoison"
    static constexpr int ITEM_EGG_LV1 = 10;            // "egglv0"
};

// Row locks of tables: one row usable (0 and up), every row usable, or none.
struct TableIndex {
    static constexpr double TABLE_INDEX_FIRST = 0;
    static constexpr double TABLE_INDEX_FIFTH = 4;
    static constexpr double TABLE_INDEX_NONE = 1000;
    static constexpr double TABLE_INDEX_ALL = 1001;
};

// Tab locks: every tab usable, none, or only the tab given (0 and up).
struct TabControlIndex {
    static constexpr double LAB_INDEX_NONE = 100;
    static constexpr double LAB_INDEX_ALL = 101;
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
    // --- The drawer lessons of the day town; the leading values are not read, each returns 1.
    // A potion lesson (6 to 9): inside the open drawer, one of the potion and its row alone
    // usable; with the drawer closed, the prompt and the arrow at its button until it opens.
    double DrugTeach(const Value& lp, const Value& wp, double index);
    // The taught potion used: the level runs again and the HUD is free.
    double DrugOver(const Value& lp, const Value& wp, double index);
    // The trap drawer locked to one row (the HUD with it), or freed with 1000.
    double EnableTrapList(const Value& lp, const Value& wp, double row);
    // The armed trap drawer has shown: its rows locked to the taught one.
    double TrapListOnShow(const Value& lp, const Value& wp, const Value& id);
    // The taught trap laid: the HUD and the drawer free, the prompt gone.
    double OnTrapItemClick(const Value& lp, const Value& wp, const Value& id);
    // Show the HUD's drawer buttons and arm their first-open reports.
    double OnLightTrapListButton(const Value& lp, const Value& wp, const Value& id);
    double OnLightDrugListButton(const Value& lp, const Value& wp, const Value& id);
    // Locks the rows of a table: one row usable, TABLE_INDEX_NONE all, TABLE_INDEX_ALL none.
    // Returns the row given.
    double OnEnableTableItem(const Value& window, const Value& table, double row);
    // The next one-row lock leaves its row unselected.
    void EnableSelectTableItem(bool b) { m_bSelectTableItem = b; }
    // false greys the HUD's buttons (and the pause and heal buttons), true frees them.
    void ShielFightButton(bool b);

    double m_curDrugTeachItemNameIndex = 1000;  // the potion being taught
    double m_curTrapTeachItemIndex = 1000;      // the trap row being taught
    bool m_bSelectTableItem = true;
    // The looping arrow "arrowfrm" beside a control of a window: under it pointing up
    // (ARROW_TO_TOP), left of it pointing right (ARROW_TO_RIGHT) or above it pointing down
    // (ARROW_TO_BOTTOM). The stop's values are not read.
    double OnPlayArrow(const Value& window, const Value& control, const Value& direction);
    double OnStopTeachArrow(const Value&, const Value&, const Value&);
    // --- The market's and the talents' lessons, started when the market has shown with
    // their mark: each does nothing unless the mark is its own, then runs its first step
    // and takes the mark. Each returns 1.
    double StartStoreTeach(const Value&, const Value&, const Value&);
    double StartStaffUpgradeTeach(const Value&, const Value&, const Value&);
    double StartPetTeach(const Value&, const Value&, const Value&);
    double StartPetFeedTeach(const Value&, const Value&, const Value&);
    double StartTalentTeach(const Value&, const Value&, const Value&);
    double StartTowerTalentTeach(const Value&, const Value&, const Value&);
    // The player and crystal HP lesson's first step, sent by StartTalentTeach.
    double StartPlayerAndCrystalTalentTeach(const Value&, const Value&, const Value&);
    // The taught tower-talent tab chosen: the talent tree's lesson begins (event 24).
    double StartTalentTreeTeach(const Value&, const Value&, const Value&);
    // The talent tree's add pressed in the tower lesson: 0.5 s later the bubble reports
    // 30, 31 or 32 without an OK.
    double OnAddFireGrade1Talent(const Value&, const Value&, const Value&);
    double OnAddIceGrade1Talent(const Value&, const Value&, const Value&);
    double OnAddThunderGrade1Talent(const Value&, const Value&, const Value&);
    // Pet entries that no script calls.
    double HandleSummonTeach(const Value&, const Value&, const Value&);
    double HandleFeedThenSummon(const Value&, const Value&, const Value&);
    double EndPetTeach(const Value&, const Value&, const Value&);
    double OnClickCrystalHP(const Value&, const Value&, const Value&) { return 1; }
    // Ends a market lesson when the armed market closes (event 7).
    double EndStoreTeach(const Value&, const Value&, const Value&);
    // The exit-market step: the bubble at the market's close, which alone lets it go.
    void HanleExitMarket();
    // Tab locks of the market and of the talent tree (LAB_INDEX_NONE, LAB_INDEX_ALL or one tab).
    double OnEnableLable(const Value&, const Value&, double tab);
    double OnEnableTalentLable(const Value&, const Value&, double tab);
    // A row lock to the row of a TeachItemName; the row found, -1 when none.
    double OnEnableTableItemByName(const Value& window, const Value& table, double nameIndex, bool scroll);
    // 0 greys the button group, any other flag frees it.
    double EnableStoreBt(const Value&, const Value&, double flag);
    double EnableTalentBt(const Value&, const Value&, double flag);
    // The tutorial's gifts, given when their pickups are taken; the arguments are not read.
    double OnGetStaffFireLv2(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffIceLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffThunLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetPetThunLv1(const Value& lp, const Value& wp, const Value& id);

    static const MethodTable& Methods();

private:
    // The drawer lessons' events (15 to 19, 22).
    void HandleDrawerLessonEvent(double eventType);
    // The lesson steps that screens' reports (2 to 46) lead to; true when the code was one.
    bool HandleLessonEvent(double eventType);
    // False unless the market's mark is this lesson's code; then takes the mark.
    bool TakeMarketMark(double code);
    // The steps of the market and talent lessons, named by what they teach.
    void StaffEquipStep();
    void StaffEnchantStep(double nameIndex, const char* bubble, bool ice);
    void StaffFreeUpgradeStep(bool ice);
    void StaffUpgradeBarStep(bool ice);
    void PetEggStep();
    void PetSummonStep();
    void PetFeedStep(double nameIndex, bool scroll);
    void PetHungerStep();
    void PetHamStep();
    void PetFriendlyStep();
    void PetExp2Step();
    void PetClosePanelStep();
    void PetPanelClosedStep();
    void PlayerHpStep();
    void CrystalHpStep();
    void CrystalHpDoneStep();
    void TalentNodeStep(int page);
    void TalentAddStep(int page);
    void TalentTabStep(int page);
    void TalentCloseStep();
    void TalentEndStep();
    // A market lesson's start: the talents' adds and the store buttons greyed, one tab.
    void MarketLessonStart(double kind, double tab);
    // The bubble with its text at a control.
    void Bubble(std::string_view key, std::string_view window, std::string_view control, TalkPanelDir dir);
    // SetDisable on a button: usable or greyed.
    void Usable(std::string_view window, std::string_view control, bool usable);
    bool HasRow(double row, std::string_view item) const;
    // One unit of a consumable, as the lessons grant it.
    void GrantOne(std::string_view category, std::string_view name);
    // Shows the staff in lists, puts it in the bag and counts it; a slot also equips it.
    void GiveStaff(std::string_view key, std::optional<double> slot);

public:
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
