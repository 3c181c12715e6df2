// The UI kit: what every window shares. Constants, shared UI state, the money panel
// cache, the loading tips and help entries, the shared functions that switch the
// HUD, change and show money, run the free-diamond bar, give items and show notices;
// the achievement table and popup.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "logic/core/module.h"
#include "logic/core/window_module.h"

namespace ck {
class Host;
class TextTable;
class UiButton;
class UiStatic;
class UiRatioBar;
}  // namespace ck

namespace ck::ui {

// ---- UI constants -------------------------------------------------------------
inline constexpr double g_fightgold = 18;      // HUD money counters
inline constexpr double g_prompsize = 30;      // tutorial prompt
inline constexpr double g_itemnamesize = 28;   // staff name, older staff tab
inline constexpr double g_frame3ddia = 18;     // older staff tab prices
inline constexpr double g_frame3dgold = 18;
inline constexpr double g_disableui = 1;
inline constexpr double g_bulletsize = 16;
inline constexpr double g_marketgold = 33;
inline constexpr double g_marketdia = 33;
inline constexpr double g_itemintro = 14;
inline constexpr double g_druglable = 24;
inline constexpr double g_equipbagplace = 1;

// Numbers GetCurLanguage of UISystem answers.
struct LanguageCodes {
    double LANGUAGE_EN = 0, LANGUAGE_CHS = 1, LANGUAGE_CHT = 2, LANGUAGE_KR = 3, LANGUAGE_DE = 4,
           LANGUAGE_FR = 5, LANGUAGE_ES = 6, LANGUAGE_PT = 7, LANGUAGE_IT = 8;
};
inline constexpr LanguageCodes g_Language{};

// Codes of SystemRequest of Global; 6, 7, 8, 14 and 15 are reserved.
struct SystemRequestCodes {
    double SE_SHARE_TEXT = 0, SE_SNAPSHOT = 1, SE_ACHIEVEMENTS = 2, SE_LEADERBOARD = 3, SE_SUPPORT = 4,
           SE_COMMENT = 5, SE_GRAPHIC_HIGH = 9, SE_GRAPHIC_MEDIUM = 10, SE_GRAPHIC_LOW = 11, SE_VERSION = 12,
           SE_UPDATE = 13;
};
inline constexpr SystemRequestCodes g_SystemRospon{};

// The money panel's controls, refreshed at every scene load.
struct GlobalWindow {
    UiWindow* frm_figure = nullptr;
    UiButton* bt_GetDiamond = nullptr;
    UiStatic* st_GetValue = nullptr;
    UiRatioBar* bar_AddDiamondBar = nullptr;
};

// ---- Achievement table -----------------------------------------------------------
struct AchvRow {
    int id;
    std::string_view symbol;    // image in the UI image set
    std::string_view textkey;
    double gold;                // award
    std::string_view platform;  // id for analytics and the platform service; "" for none
};
inline constexpr int ACHV_ROWS = 37;
extern const std::array<AchvRow, ACHV_ROWS> g_achvlist;  // row i-1 is id i

inline constexpr int ACV_STORY2 = 20, ACV_STORY3 = 21, ACV_PERFECT_1 = 22, ACV_PERFECT_2 = 23,
                     ACV_PERFECT_3 = 24, ACV_CHALLENGE_1 = 25, ACV_CHALLENGE_2 = 26, ACV_CHALLENGE_3 = 27,
                     ACV_ESCAPE_1 = 28, ACV_ESCAPE_2 = 29, ACV_ESCAPE_3 = 30, ACV_TRAP = 31, ACV_PET = 32,
                     ACV_BOSS_WY = 33, ACV_LV_1 = 34, ACV_LV_2 = 35, ACV_LV_3 = 36, ACV_LV_4 = 37;

// Rows of the text tables the shops and the talent tree fill; the caller fills the cells.
// A value and the one it rises to (a staff's upgrade, a trap's tags, a talent's info):
// the name, a gap, the value now and the value next, in the shop's three colours.
TextTable& NewRisingValueRow(Host& host, double nameRatio, double valueRatio);
// Two cells of one colour (the stones to buy, the panel's ability lines).
TextTable& NewTwoColumnRow(Host& host, double fontSize, double ratio0, double ratio1, double r, double g, double b);
// The upgrade dialogs' congratulation animation in a language (a language code);
// English for any other.
const char* CongratulationAnimation(double language);

class uiglobal : public Module {
public:
    explicit uiglobal(Game& game);

    // ---- Shared UI state ----------------------------------------------------------
    bool g_bShowItemList = false, g_bShowPetList = false, g_bShowTrapList = false;
    bool g_bShowRevive = false;
    double g_uiCurGameModle = 0;  // 0 story, 1 challenge and escape
    double g_curEquipIndex = 0;   // 0 fire, 1 ice, 2 thunder
    bool g_bPlayDiaFullSound = true;
    bool g_bGameLose = false;
    bool g_chestShowFight = false, g_bShowUpgrade = false, g_bIsChooseDrug = false, g_bSkipCount = false;
    double g_bShowRecomend = 0;
    double g_TipsSence = 1, g_TipsLevle = 1;
    double g_drugDisCount = 1;  // price factor of multi-unit consumable offers
    double g_lable = 0;         // the market's tab to open; every opener sets it
    double g_drugnum = 1;
    GlobalWindow g_GlobalWindow;

    static const std::array<std::string_view, 20> Tips;
    static const std::array<std::pair<std::string_view, std::string_view>, 13> Helps;  // title, content
    static const std::array<std::pair<std::string_view, std::string_view>, 6> g_itemlist;

    // ---- Kit functions ---------------------------------------------------------------
    void ShowFighMenu(double enable);
    void EnableButton(std::string_view frame, std::string_view button, const Value& enable);
    void UpDataMoney(double addgold, double adddiamond);
    void UpdateDrugItemList();
    void ShowWarmingWnd(double wndtype, std::string_view key, const Value& key2 = {}, const Value& bQueue = {});
    double GetTipsCount() const { return static_cast<double>(Tips.size()); }
    Value GetTips(double index) const;
    double GetHelpCount() const { return static_cast<double>(Helps.size()); }
    Value GetHelpTitle(double index) const;
    Value GetHelpContent(double index) const;
    void SetLoadingTips();
    void ResetUI();
    // Holds the money panel "figure" and its diamond-bar controls in g_GlobalWindow.
    void KeepFigureWindow();
    void AddItem(std::string_view itemType, std::string_view itemName, double itemNum);
    void GivePet();
    bool IsExistHolyStaffInStore();
    void SetAddCrystalBarRatio(double ratio);
    void EnableShowGetDiamondBt(bool bShow);
    void AddCrystalEnd();
    void DiamondUpdate();
    double GetCrystalPointRate();
    void BlackShieldFadeOut(double outtime);
    void BlackShieldFadeIn(double intime);

    // ---- Achievement popup (uiglobal_achievements.cpp) ------------------------------
    void ShowPopWnd(double ID);
    void RefreshColletStaff();
    void ShowOpenEggAni(double index, std::string_view name);

    // ---- Panel and HUD functions (uiglobal_panel.cpp) ------------------------------
    // Switches given anything but true or false change nothing where a function says so.
    void SetCurWaveProgress(double curwave, double total);
    void SetNextWaveProgress(double curwave, double total);
    void SetEscapeProgress(const Value& bShow);
    void SetWaveCount(double cur, double total);
    void SetLevelProgress();
    void PopBottomList();
    void SetTrapOneTimeFree(const Value& bFree);
    // Despite the parameter's name, true makes the three controls usable.
    void EnableUpgradeGoldBt(const Value& bDisable);
    void EnableUpgradeDiaBt(const Value& bDisable);
    void UpdateTrap();
    void UpdateTrapLevel();
    void UpdateTrapListLevle();
    void UpdateTrapTableLevel();
    void UpdatePetListState(std::string_view petname);
    void Frame3dShowDiaBt(const Value& bShow);
    void Frame3dShowGoldBt(const Value& bShow);
    void Frame3dShoWandLevle(const Value& bShow);
    void Frame3dShowAtkValue(const Value&) {}
    void ShowPetBar(const Value& bShow);
    void ShowPetGradeBar(const Value& bShow);
    void UpdatePetFoodNum();
    void ShowFeedPetBt(const Value& bShow);
    void UpdatePetFriendlyBar(std::string_view name);
    void UpdatePetGradeBar(std::string_view name);
    void SetCurPetGrade(std::string_view name, double cur);
    void SetMaxPetGrade(std::string_view name, double max);

    // ---- Host callbacks (uiglobal_callbacks.cpp) ----------------------------------
    // PetOnSummon, PetOnDismiss, PetOnHungry and MergeDrug are also global functions by name.
    void PetOnSummon(std::string_view name);
    void PetOnDismiss(std::string_view name);
    void PetOnHungry(std::string_view name);
    void OnVersionUpdate(double version);
    double GetOldVersion() const { return m_oldVersion; }
    double OnSharePhotoSuc(const Value& lp, const Value& wp, const Value& id);
    // The lose latch: set when a level is lost, cleared by the wave manager's reset.
    void GameLose() { g_bGameLose = true; }
    bool IsGameLose() const { return g_bGameLose; }
    double OnPushNotification(const Value& wp, const Value& lp, const Value& id);
    void MergeDrug();

    // The game version that wrote the record before its migration in this run;
    // greater than every version when there was none.
    double m_oldVersion = 10000;
    static constexpr std::array<std::string_view, 3> NotificationWard = {"bullet1", "petfood2", "crystal1"};

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    void ShowFrame3dTrio(std::initializer_list<std::string_view> names, bool show);
    static const MethodTable& CallbackMethods();
};

}  // namespace ck::ui
