// The market: the full-screen shop over its six tabs, the money panel and the
// common talent points. It returns to the screen that opened it, saves once on
// close when a tab changed anything, and is the stage of the shop lessons.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
class UiTabControl;
}  // namespace ck

namespace ck::ui {

// The lesson waiting on the tab the tutorial left usable.
struct TeachEventState {
    static constexpr double TT_STAFF_UPGRADE = 1, TT_STAFF_EQUIP = 2, TT_PET_FEED = 3, TT_PET_SUMMON = 4;
};

// Names of the shop lists, not tab indices.
struct MarketLableIndex {
    static constexpr double ML_NONE = 1000, ML_HOT = 0, ML_STAFF = 1, ML_DRUG = 2, ML_TRAP = 3, ML_PET = 4;
};

// The back key on one of the market's tab pages: as on the market itself.
void MarketPageBack(Game& game);

class market : public WindowModule {
public:
    static constexpr const char* kWindow = "market";
    static constexpr double kNone = 1000;  // no chain, tab or lesson
    static constexpr int kTabCount = 6;
    explicit market(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    void OffShowOver(const Value& window);
    bool OnKeyUp(const Value& window, double key);
    // The back key: closes as the close button does, unless a lesson has greyed it.
    void Back();
    // 0 when the selection ran a pending lesson step, else 1.
    double OnSelectLable(const Value& tabs, double index);
    void OnClose(const Value& button);
    void OnResetCommonTalent(const Value& button);
    void OnDiaToGold(const Value&) {}
    void OnMouseDown(const Value&, const Value&, const Value&) {}
    void OnMouseUp(const Value&, const Value&, const Value&) {}

    // The bag of a first run, handed out while the layout loads.
    void GiveItemForFirstGame();
    // As a touch on tab i, with its sound and lesson step.
    void ChooseLable(double i);
    double GetCurLableIndex() const;

    // What the next close does; every close sets them back.
    void SetShowFight(bool b) { bShowFight = b; }
    void SetShowFigure(bool b) { bShowFigure = b; }
    void SetShowRevive(bool b) { m_bShowRevive = b; }
    void SetShowSelectLevel(bool b) { bShowSelectLevle = b; }
    // false: 3D drawing stays off after this showing, for a screen beneath that draws none.
    void EnableRedraw3d(bool b) { m_bReDraw3D = b; }
    // false silences the select sound of the next tab selection only.
    void EnablePlaySelSound(bool b) { m_bPlaySelectSound = b; }
    // A tab changed something: the close saves.
    void EnableSave(bool b) { m_bCanSave = b; }

    void UpdatePanelValue();
    void UpdateCommonPt();
    void UpdateTRP();
    // The common talents have been reset: every common point comes back.
    void ResetSuc();
    double OnSelectTableItemByName(const Value& lp, const std::string& name, double list);

    // Tutorial hooks; each returns 1.
    double OnFirstOpenGoTeachIndex(const Value& lp, const Value& wp, double id);
    double GetFirstOpenGoTeachIndex() const { return m_bFirstOpenGoTeachIndex; }
    void ResetFirstOpenGoTeachIndex() { m_bFirstOpenGoTeachIndex = kNone; }
    double OnEnableLable(const Value& lp, const Value& wp, double index);
    double OnTeachEventType(const Value& lp, const Value& wp, double id);
    double OnTeachCloseMarket(const Value& lp, const Value& wp, const Value& id);

    UiTabControl* m_tabTabControl = nullptr;  // "TabControl"
    UiStatic* m_stDiaValue = nullptr;         // "DiaValue"
    UiStatic* m_stGoldValue = nullptr;        // "GoldValue"
    UiStatic* m_stDiaGoldBg = nullptr;        // "DiaGoldBg"
    UiStatic* m_stDiaSym = nullptr;           // "DiaStSym"
    UiStatic* m_stGoldSym = nullptr;          // "GoldStSym"
    UiStatic* m_CommonTalent = nullptr;       // "CommonPt"
    UiButton* m_ResetCommonBt = nullptr;      // "ResetCommonTalent"
    UiStatic* m_RPT1 = nullptr;               // unspent common points
    UiStatic* m_RPT2 = nullptr;               // unspent player (tower) points
    UiButton* m_btClose = nullptr;            // "Close"

    bool m_bAddTabItem = false;
    bool bShowFight = true;
    bool bShowSelectLevle = false;
    bool bShowFigure = true;
    bool m_bShowRevive = false;
    bool m_bReDraw3D = true;
    bool m_bPlaySelectSound = true;
    bool m_bCanSave = false;
    bool m_bInTeachState = false;
    double m_bFirstOpenGoTeachIndex = kNone;
    double m_teachLableIndex = kNone;
    double m_teachLableEventType = kNone;
    bool m_bTeachClose = false;
    // Hidden for the talent tree, which brings the market back: not a close.
    bool m_bToTalentTree = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void UpdateLabDisable();
    void ShowMoneyPanel(bool show);
    void RunTeachTab(double tab);
};

}  // namespace ck::ui
