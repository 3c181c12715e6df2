// The tutorial driver: screens report numbered events to it; it points the talk bubble
// and the arrow at controls, shows the prompt, locks tabs, rows and buttons so that only
// the taught control answers, and grants what a lesson needs. It keeps no saved state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logic/core/module.h"

namespace ck::ui {

// Tutorial events (0 to 50); the bubble's 10000 is none. The TE_FIRST_OPEN_MARKET_GO codes
// are not events but the marks by which a level names the market's next lesson.
inline constexpr double TE_Drug_Click = 0;
inline constexpr double TE_Trap_Click = 1;
inline constexpr double TE_Market_Lab_Staff_Click = 2;
inline constexpr double TE_Staff_Equip = 3;
inline constexpr double TE_Staff_Upgrade = 4;
inline constexpr double TE_Staff_Up_OnGold = 5;
inline constexpr double TE_Staff_Up_OnClose = 6;
inline constexpr double TE_Market_OnClose = 7;
inline constexpr double TE_Market_Lab_Pet_Click = 8;
inline constexpr double TE_SUMMON_PET_CLICK = 9;
inline constexpr double TE_Feed_Pet_Click = 10;
inline constexpr double TE_PET_FRIENDLY_INTRO = 11;
inline constexpr double TE_PET_GRADEBAR_INTRO = 12;
inline constexpr double TE_PET_FEED_HAM = 13;
inline constexpr double TE_FRAME3D_EXIT = 14;
inline constexpr double TE_DRUG_SPEED_CLICK = 15;
inline constexpr double TE_DRUG_NODAMAGE_CLICK = 16;
inline constexpr double TE_DRUG_PLAYERCUR_CLICK = 17;
inline constexpr double TE_DRUG_BULLETTIME_CLICK = 18;
inline constexpr double TE_DRUG_USE_TEACH = 19;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_STAFF = 20;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PET = 21;
inline constexpr double TE_TRAP_CLICK = 22;
inline constexpr double TE_PET_OPEN_EGG = 23;
inline constexpr double TE_TALENT_Lab_Fire_Click = 24;
inline constexpr double TE_TALENT_Lab_Ice_Click = 25;
inline constexpr double TE_TALENT_Lab_Thunder_Click = 26;
inline constexpr double TE_TALNET_Fire_GRADE1_Click = 27;
inline constexpr double TE_TALNET_Ice_GRADE1_Click = 28;
inline constexpr double TE_TALNET_Thunder_GRADE1_Click = 29;
inline constexpr double TE_START_TALENT_ICE_TEACH = 30;
inline constexpr double TE_START_TALENT_THUNDER_TEACH = 31;
inline constexpr double TE_TALENT_CLOSE_TEACH = 32;
inline constexpr double TE_END_TALENT_TEACH = 33;
inline constexpr double TE_TALENT_Lab_Player_Cry_Click = 34;
inline constexpr double TE_TALENT_ADD_PLAYER_HP = 35;
inline constexpr double TE_TALENT_ADD_CRYSTAL_HP = 36;
inline constexpr double TE_PETHUNGRY = 37;
inline constexpr double TE_MARKET_GUIDE = 38;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_STAFF_UPGRADE = 39;
inline constexpr double TE_Market_Lab_Staff_Click_Upgrade = 40;
inline constexpr double TE_Staff_Upgrade_Ice = 41;
inline constexpr double TE_Staff_Up_OnGold_Ice = 42;
inline constexpr double TE_Staff_Up_OnClose_Ice = 43;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PET_FEED = 44;
inline constexpr double TE_Market_Lab_Pet_Click_Feed = 45;
inline constexpr double TE_PET_CLICK_EXP2 = 46;
inline constexpr double TE_PET_FEED_THEN_SOMMON = 47;
inline constexpr double TE_PET_FEED_THEN_SOMMON_BTCLICK = 48;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_PLAYER_TALENT = 49;
inline constexpr double TE_FIRST_OPEN_MARKET_GO_DFSTOWER_TALENT = 50;

// The arrow's directions, named by the way it points; it stands on the opposite side.
inline constexpr double ARROW_TO_LEFT = 0;
inline constexpr double ARROW_TO_TOP = 1;
inline constexpr double ARROW_TO_RIGHT = 2;
inline constexpr double ARROW_TO_BOTTOM = 3;

// Where the bubble stands against its target.
enum TalkPanelDir { Talk_LT = 0, Talk_LB = 1, Talk_RT = 2, Talk_RB = 3 };

// Tab locks: every tab usable, none, or only the one given. Market tabs: 0 player and
// crystal talents, 1 tower talents, 2 staffs, 3 potions, 4 traps, 5 pets; talent tree:
// 0 fire, 1 ice, 2 thunder.
struct TabControlIndex {
    static constexpr double LAB_INDEX_FIRST = 0;
    static constexpr double LAB_INDEX_SECOND = 1;
    static constexpr double LAB_INDEX_THIRD = 2;
    static constexpr double LAB_INDEX_FORTH = 3;
    static constexpr double LAB_INDEX_FIFTH = 4;
    static constexpr double LAB_INDEX_SIXTH = 5;
    static constexpr double LAB_INDEX_NONE = 100;
    static constexpr double LAB_INDEX_ALL = 101;
};

// Row locks of tables: one row usable (0 to 9), every row usable, or none.
struct TableIndex {
    static constexpr double TABLE_INDEX_FIRST = 0;
    static constexpr double TABLE_INDEX_SECOND = 1;
    static constexpr double TABLE_INDEX_THIRD = 2;
    static constexpr double TABLE_INDEX_FORTH = 3;
    static constexpr double TABLE_INDEX_FIFTH = 4;
    static constexpr double TABLE_INDEX_SIXTH = 5;
    static constexpr double TABLE_INDEX_SEVENTH = 6;
    static constexpr double TABLE_INDEX_EIGHTH = 7;
    static constexpr double TABLE_INDEX_NINTH = 8;
    static constexpr double TABLE_INDEX_TENTH = 9;
    static constexpr double TABLE_INDEX_NONE = 1000;
    static constexpr double TABLE_INDEX_ALL = 1001;
};

// The items whose rows lessons point at; TeachItemName(i) is the item's key.
struct TeachItemNameIndex {
    static constexpr int ITEM_FIRE_STAFF_LV1 = 1;
    static constexpr int ITEM_ICE_STAFF_LV1 = 2;
    static constexpr int ITEM_FIRE_STAFF_LV2 = 3;
    static constexpr int ITEM_PET_THUNDER_LV1 = 4;
    static constexpr int ITEM_PET_HOLY = 5;
    static constexpr int ITEM_DRUG_SPEED = 6;
    static constexpr int ITEM_DRUG_TOWER_DEFENCE = 7;
    static constexpr int ITEM_DRUG_BULLET_TIME = 8;  // the sand glass
    static constexpr int ITEM_DRUG_CURE = 9;
    static constexpr int ITEM_EGG_LV1 = 10;
};
// The key of an item index, none outside 1 to 10.
std::optional<std::string_view> TeachItemName(double index);

class playerteach_ui : public Module {
public:
    static constexpr const char* kWindow = "playerteach_ui";  // the table's name
    explicit playerteach_ui(Game& game);

    // --- Bubble, arrow and prompt. Where a leading value is not read, callers pass "lp"/"wp" or 0.
    // The caller sets the bubble's text first; a target that is itself the button to press is
    // made usable again by the caller, since the bubble greys its target.
    double OnShowTalkPanel(std::string_view frm, std::string_view child, double direct);
    double OnCloseTalkPane(std::string_view frm, std::string_view child, const Value& id);
    double OnPlayArrow(const Value& window, const Value& control, const Value& direction);
    // Stops the arrow's animation; the arrow stays shown.
    double OnStopTeachArrow(const Value&, const Value&, const Value&);
    // The arrow under label `tab` of the market's tabs.
    double OnPlayTabControlArrow(const Value&, const Value&, double tab);
    double OnPlayTableArrow(const Value& window, const Value& table, const Value& row);
    void ShowPromptPanel(std::string_view key);
    void ClosePrompt();

    // --- Locks.
    double OnEnableLable(const Value&, const Value&, double tab);        // the market's tabs
    double OnEnableTalentLable(const Value&, const Value&, double tab);  // the talent tree's tabs
    // One row usable, TABLE_INDEX_NONE all, TABLE_INDEX_ALL none; returns the row given.
    double OnEnableTableItem(const Value& window, const Value& table, double row, const Value& scroll = Value());
    // The row holding the item (-1 when none) locked as above; returns that row.
    double OnEnableTableItemByName(const Value& window, const Value& table, double nameIndex,
                                   const Value& scroll = Value());
    // The next one-row lock leaves its row unselected.
    void EnableSelectTableItem(bool b) { m_bSelectTableItem = b; }
    // 0 greys the market's "DiaToGoldBt" and "Close"; any other flag makes them usable.
    double EnableStoreBt(const Value&, const Value&, double flag);
    // 0 greys the talent buttons of the talent tree and the market; any other flag frees them.
    double EnableTalentBt(const Value&, const Value&, double flag);
    // false greys the HUD's buttons (and the pause and heal buttons), true frees them.
    void ShielFightButton(bool b);

    // --- Lesson flow.
    // Moves the running lesson on; 1 for codes 0, 1 and 2, else 0.
    double HandleClickEvent(const Value& lp, const Value& wp, double eventType);
    // The last step of every market lesson: the bubble at the close, the shop rows locked,
    // the close usable and armed.
    void HanleExitMarket();
    // Ends a market lesson (event 7): every lock released, "msg_storeclosed" posted.
    double EndStoreTeach(const Value&, const Value&, const Value&);

    // --- The battle lessons; the leading values are not read, each returns 1 unless said.
    // A potion lesson (6 to 9): inside the open drawer, one unit granted and its row alone
    // usable; with the drawer closed, the prompt and the arrow at its button until it opens.
    double DrugTeach(const Value& lp, const Value& wp, double index);
    // The taught potion used: the level runs again and the HUD is free.
    double DrugOver(const Value& lp, const Value& wp, double index);
    // The trap drawer locked to one row (the HUD with it), or freed with TABLE_INDEX_NONE.
    double EnableTrapList(const Value& lp, const Value& wp, double row);
    // The armed trap drawer has shown: its rows locked to the taught one; returns that row.
    double TrapListOnShow(const Value& lp, const Value& wp, const Value& id);
    // The taught trap laid: the HUD and the drawer free, the prompt gone.
    double OnTrapItemClick(const Value& lp, const Value& wp, const Value& id);
    // Show the HUD's drawer buttons and arm their first-open reports.
    double OnLightTrapListButton(const Value& lp, const Value& wp, const Value& id);
    double OnLightDrugListButton(const Value& lp, const Value& wp, const Value& id);

    // --- The tutorial's gifts, given when their pickups are taken.
    double OnGetStaffFireLv2(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffIceLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetStaffThunLv1(const Value& lp, const Value& wp, const Value& id);
    double OnGetPetThunLv1(const Value& lp, const Value& wp, const Value& id);
    // One unit of a consumable: a new item when none is held, else the count raised by 1.
    void GrantOne(std::string_view category, std::string_view name);

    // --- The market and talent lessons (playerteach_lessons.cpp). A start entry does nothing
    // unless the market's lesson mark is its own; each returns 1.
    double StartStoreTeach(const Value&, const Value&, const Value&);
    double StartStaffUpgradeTeach(const Value&, const Value&, const Value&);
    double StartPetTeach(const Value&, const Value&, const Value&);
    double StartPetFeedTeach(const Value&, const Value&, const Value&);
    double StartTalentTeach(const Value&, const Value&, const Value&);
    double StartTowerTalentTeach(const Value&, const Value&, const Value&);
    double StartPlayerAndCrystalTalentTeach(const Value&, const Value&, const Value&);
    double StartTalentTreeTeach(const Value&, const Value&, const Value&);
    // The talent tree's reports of a Grade1 point added in the tower lesson.
    double OnAddFireGrade1Talent(const Value&, const Value&, const Value&);
    double OnAddIceGrade1Talent(const Value&, const Value&, const Value&);
    double OnAddThunderGrade1Talent(const Value&, const Value&, const Value&);
    double OnClickCrystalHP(const Value&, const Value&, const Value&);
    double HandleSummonTeach(const Value&, const Value&, const Value&);
    double HandleFeedThenSummon(const Value&, const Value&, const Value&);
    double EndPetTeach(const Value&, const Value&, const Value&);

    // The lesson steps that HandleClickEvent runs, by the event that starts each.
    void OnStaffEquipStep();         // 2
    void OnFreeFireUpgradeStep();    // 4
    void OnIceEnchantStep();         // 6
    void OnEggStep();                // 8, after every market tab is locked
    void OnPetHungerStep();          // 10
    void OnPetHamStep();             // 11
    void OnPetDoubleExpStep();       // 12
    void OnPetFriendlinessStep();    // 13
    void OnPetSummonStep();          // 23
    void OnTalentFireStep();         // 24, after every talent-tree tab is locked
    void OnTalentIceNodeStep();      // 25
    void OnTalentThunderNodeStep();  // 26
    void OnTalentFireAddStep();      // 27
    void OnTalentIceAddStep();       // 28
    void OnTalentThunderAddStep();   // 29
    void OnTalentIceTabStep();       // 30, after the bubble is hidden
    void OnTalentThunderTabStep();   // 31, likewise
    void OnTalentCloseStep();        // 32, likewise
    void OnTalentTreeLessonEnd();    // 33
    void OnPlayerHpStep();           // 34
    void OnCrystalHpStep();          // 35
    void OnCrystalHpAddedStep();     // 36
    void OnFireEnchantStep();        // 40
    void OnFreeIceUpgradeStep();     // 41
    void OnPetFeedStep();            // 45, after every market tab is locked
    void OnPetClosePanelStep();      // 46

    double m_curDrugTeachItemNameIndex = 1000;  // the potion being taught
    double m_curTrapTeachItemIndex = 1000;      // the trap row being taught
    bool m_bSelectTableItem = true;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    // Does nothing unless the market's mark is this lesson's code; then takes the mark.
    double StartMarketChain(double code);
    // Shows the staff in lists, puts it in the bag and counts it; a slot also equips it.
    void GiveStaff(std::string_view key, std::optional<double> slot);
    // The tab lock of "TabControl" of a window, telling its owner the taught tab.
    void LockTabs(std::string_view window, double tab);

    // --- The lessons' own pieces (playerteach_lessons.cpp).
    // False unless the market's mark is this lesson's code; then takes the mark.
    bool TakeMarketMark(double code);
    // A market lesson's start: the talents' adds and the store buttons greyed, one tab usable.
    void MarketLessonStart(double kind, double tab);
    // The bubble with its text at a control.
    void Bubble(std::string_view key, std::string_view window, std::string_view control, TalkPanelDir dir);
    void Usable(std::string_view window, std::string_view control, bool usable);
    // A missing row: a debug line, and the step shows and arms nothing.
    bool HasRow(double row, double nameIndex) const;
    void StaffEnchantStep(double nameIndex, std::string_view bubble, bool ice);
    void StaffFreeUpgradeStep(bool ice);
    void PetFeedRowStep(double nameIndex, bool scroll);
    void TalentNodeStep(int page);
    void TalentAddStep(int page);
    void TalentTabStep(int page);

    // The control the bubble last pointed at: its window and name.
    std::string m_oldTalkFrame, m_oldTalkChild;
};

}  // namespace ck::ui
