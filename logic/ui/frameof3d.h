// The item detail panel: one item of a market tab as a 3D model with its name,
// description, tags, ability rows and two buttons whose meaning the mode sets. The
// panel buys, equips, upgrades and feeds nothing itself: each action is the opening
// tab's own handler, so a press here and on the tab's row are one operation.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class Ui3dView;
class UiButton;
class UiControl;
class UiProgressBar;
class UiStatic;
class UiTabControl;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

// What the panel's two buttons do.
struct EventType {
    static constexpr double STAFF_EQUIP_UPGRADE = 1, TRAP_TRAP_UPGRADE = 2, PET_FEED = 3, Drug_Buy = 4,
                            Hot_Buy = 5;
};

class frameof3d : public WindowModule {
public:
    static constexpr const char* kWindow = "frameof3d";
    static constexpr double kNoLable = 100;
    static constexpr double kPetLable = 3;  // the only preview a drag turns
    explicit frameof3d(Game& game) : WindowModule(game, kWindow) {}

    // Texts and tags, each kept for the next opening until a caller sets it again.
    void SetItemNameText(const std::string& key);
    void SetItemNameSplicingText(const std::string& key, const std::string& text);
    void SetItemName(const Value& value);
    void SetItemInfo(const std::string& key);
    void ClearTags();
    void AddItemTag(const Value& title, const Value& content);
    void AddTrapAbilityInfo(bool clear, const std::string& key, const Value& value, double r, double g, double b);
    void AddPetAbilityInfo(bool clear, const std::string& key, const Value& value, double r, double g, double b,
                           const Value& suffix, const Value& literal);
    // The ability rows emptied, for a caller that shows none.
    void ClearAbilityInfo();
    void SetCurLable(double kind) { m_Lable = kind; }
    void EnableShowRotArrow(bool on);

    // The 3D preview.
    void EnableRotAuto(bool on);
    void SetDistance(double distance);
    void Rot3d(double x, double y, double z);
    void Set3dInfo(const std::string& area, const std::string& file, double rotZ);
    void SetMaterial(double state, const std::string& file);

    void SetCurEventType(double mode);
    // A potion (mode 4) or hot item (mode 5) opened: tags and ability rows emptied, the
    // model still at viewing distance 9, then the panel shown.
    void ShowConsumable(double mode, const std::string& nameKey, const std::string& infoKey,
                        const std::string& effect);
    void UpdateEquipStaffState();
    void UpdatePetBar();

    // Handlers of the window's controls.
    void OnGoldClick(const Value&) { OnAction(false); }
    void OnDiaClick(const Value&) { OnAction(true); }
    void OnClose(const Value& button);
    double OnMouseMotion(const Value& control, double x, double y);
    void OnMouseDown(const Value&, const Value&, const Value&) {}
    void OnMouseUp(const Value&, const Value&, const Value&) {}
    void OnClickLable(const Value& tabs, double index);
    void OnFeedExp2(const Value&) { FeedExp(2); }
    void OnFeedExp4(const Value&) { FeedExp(4); }
    bool OnKeyUp(const Value& window, double key);

    // Tutorial hooks; each returns 1.
    double OnExit3dPanel(const Value& lp, const Value& wp, const Value& id);
    double OnExp2(const Value& lp, const Value& wp, const Value& id);

    double m_curEventType = 0;  // none until a caller sets one
    double m_Lable = kNoLable;
    double rot_x = 0;
    double m_TagCount = 0;
    std::string m_curStaffName = "staffname";
    std::string m_curDrugName, m_curHotName, m_curPetName;
    bool m_bTeachExit = false, m_bTeachExp2 = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void InitButtonState();
    void SetBtToStaffState();
    void SetBtToTrapState();
    void SetBtToPetState();
    void SetBtToDrugState();
    void SetBtToHotState();
    // Modes 4 and 5 share their frame; the item and its tab differ.
    void SetBtToBuyState(const std::string& item);
    void UpdateDrugNumber();
    void UpdateHotNumber();
    void UpdateFoodCounts();
    void UpdateDrugButtonValue(double index);
    void ShowPriceArea(bool show);
    void ShowPetArea(bool show);
    void SetFaces(const char* gold, const char* goldDown, const char* dia, const char* diaDown);
    void OnAction(bool diamondSide);
    void FeedExp(double multiplier);
    PropertyItem* Record(const char* category, const std::string& key);
    double Held(const char* category, const std::string& key);

    Ui3dView* m_view = nullptr;
    UiStatic *m_itemName = nullptr, *m_itemInfo = nullptr, *m_count = nullptr, *m_sketch = nullptr;
    UiStatic *m_goldValue = nullptr, *m_diaValue = nullptr, *m_goldSym = nullptr, *m_diaSym = nullptr;
    UiTextTableBox *m_tags = nullptr, *m_abilities = nullptr;
    UiButton *m_btGold = nullptr, *m_btDia = nullptr, *m_btClose = nullptr;
    UiControl* m_rotBt = nullptr;
    UiTabControl* m_tabs = nullptr;
    UiProgressBar *m_gradeBar = nullptr, *m_lpBar = nullptr;
};

}  // namespace ck::ui
