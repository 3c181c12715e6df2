// The in-level HUD window: the element buttons, the portrait that opens the market,
// the drawer toggles, the pet state button, the player level and the talent mark.
#pragma once

#include <optional>

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiCheckButton;
class UiControl;
class UiStatic;
}  // namespace ck

namespace ck::ui {

class fight : public WindowModule {
public:
    static constexpr const char* kWindow = "fight";
    explicit fight(Game& game) : WindowModule(game, kWindow) {}

    // Window events and layout handlers.
    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    // A click on an element button, the one already on included.
    void OnCheck(const Value& window);
    // The portrait: the market over the stopped level.
    void OnHead(const Value& window);
    // The pet state button: the market's pet tab, with the hungry pet chosen.
    void OnPetStateBt(const Value& window);
    // The sand glass: one slows the game for a while.
    void OnBullet(const Value& window);
    // The three bottom drawers: potions, traps, pets. At most one is open.
    void OnItemShow(const Value& window);
    void OnTrapListShow(const Value& window);
    void OnPetListShow(const Value& window);
    // The map and the money panel belong to every battle, not to the start menu.
    void FightOn(const Value& window);
    void AnimationOver(const Value&) {}
    void TempEquipClick(const Value&) {}
    void OnEnterTalentTree(const Value&) {}

    // Operations other modules call.
    // false silences the next drawer toggle; every toggle sets it back to true.
    void EnablePlayItemOpenSoud(bool bEnable) { m_bPlayItemOpenSound = bEnable; }
    // The pet button's look: the pet's face with a pet out, the dark face looping without.
    void UpdatePetStateBt(bool bDismiss);
    // The unspent-talent mark.
    void UpdateRPT();

    // Routed calls; the first two values are placeholders; each returns 1.
    // The player's level, and the achievement of its band.
    double OnLevelUp(const Value& lp, const Value& wp, const Value& id);
    double OnLightDrugBt(const Value& lp, const Value& wp, const Value& id);
    double OnLightTrapBt(const Value& lp, const Value& wp, const Value& id);
    double OnLightPetBt(const Value& lp, const Value& wp, const Value& id);
    double OnDrugUseTeach(const Value& lp, const Value& wp, const Value& id);
    double OnShowAll(const Value& lp, const Value& wp, const Value& id);
    double OnPlayeOrCommonPointRemain(const Value& lp, const Value& wp, const Value& id);
    double OnPlayerAndCommonPointOver(const Value& lp, const Value& wp, const Value& id);
    // wp is the hungry pet's key: the pet button becomes usable.
    double OnPetHungry(const Value& lp, const Value& wp, const Value& id);
    double PetHungryDialogOff(const Value& lp, const Value& wp, const Value& id);
    double IsShowTalentBt(const Value& lp, const Value& wp, const Value& id);
    double OnTalentTeach(const Value& lp, const Value& wp, const Value& id);

    // One-shot tutorial hooks: each is cleared by the report it arms.
    bool m_bDrugTeach = false;      // next potion drawer opening reports TE_Drug_Click
    bool m_bTrapTeach = false;      // next trap drawer opening reports TE_Trap_Click
    bool m_bDrugUseTeach = false;   // next potion drawer opening reports TE_DRUG_USE_TEACH
    bool m_bPetHungry = false;      // a hunger notice waits for the pet button
    std::string m_curHungryPetName;
    bool m_bPlayItemOpenSound = true;
    bool m_bTalentTeach = false;    // kept for the talent lessons; nothing reads it

    UiCheckButton* bt_Fire = nullptr;       // "FireBt"
    UiCheckButton* bt_Ice = nullptr;        // "IceBt"
    UiCheckButton* bt_Thunder = nullptr;    // "ThunderBt"
    UiButton* bt_Head = nullptr;            // "Head"
    UiButton* bt_ItemShow = nullptr;        // "ItemShow"
    UiButton* bt_TrapList = nullptr;        // "TrapListBt"
    UiButton* bt_PetList = nullptr;         // "PetListBt"
    UiButton* bt_PetState = nullptr;        // "PetState_Bt"
    UiStatic* st_PetStateMask = nullptr;    // "PetState_Mask"
    UiStatic* st_PlayerGrade = nullptr;     // "PlayerGrade"
    UiStatic* st_RPT = nullptr;             // "RPT"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    // Escape pauses the level, unless a lesson or the market has paused it already.
    void OnBack() override;

private:
    enum Drawer { kItems, kTraps, kPets };
    void ToggleDrawer(Drawer drawer);
    // What the portrait and the pet button share: the market over the paused level.
    void ShowMarket();
    void Report(double teachEvent);
    // The controls are fetched once the layout has loaded; a call before that is written and does nothing.
    bool HudReady(const char* call) const;
};

}  // namespace ck::ui
