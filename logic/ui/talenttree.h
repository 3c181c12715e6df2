// The tower talent tree: a tab per tower tree (its pages draw the nodes), the info
// panel of the selected node, the add-point and reset buttons and the remaining player
// points. The market hides itself to open it; closing it shows the market again.
// When the layout loads it registers the tower attribute ids and restores the towers'
// unlock levels from the points spent, whether or not it is ever opened.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
class UiTabControl;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

class TalentPage;

class talenttree : public WindowModule {
public:
    static constexpr const char* kWindow = "talenttree";
    static constexpr double kNoNode = 9000;
    explicit talenttree(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    void OffShow(const Value& window);
    double OnSelectLable(const Value& window, double index);
    bool OnKeyUp(const Value& window, double key);
    void OnAddTalentBt(const Value& button);
    void OnResetPlayerPt(const Value& button);
    // The level stays paused: the market resumes it when it closes.
    void OnClose(const Value& button);
    void OnMouseDown(const Value&, double, double) {}
    void OnMouseUp(const Value&, double, double) {}

    // From the pages.
    void SetCurTalentType(double type) { m_bCurTalentType = type; }
    void SetCurTalentCategory(const std::string& category) { m_talentCategory = category; }
    void ChangeTalentInfos(const std::string& category, const std::string& nodeId, double curValue, double nextValue,
                           double points);
    void SetSplicingText(const std::string& key, double level);
    void ShowPlayerLvTip(bool show);

    void UpdateRemainPoint();
    // A tower-talent reset the player paid for.
    void ResetSuc();
    void UpdateTRP();
    void AddTabItem();
    void ShowInfosAndTalentBt(bool show);
    void UpdateCommonRemainPt();

    // Tutorial entries, each answering 1.
    double OnEnableLable(const Value& lp, const Value& wp, double tab);
    double OnTeachAddBt(const Value& lp, const Value& wp, double id);
    double OnCloseTeach(const Value& lp, const Value& wp, const Value& id);

    bool m_bAddTabItem = false;
    double m_bCurTalentType = kNoNode;
    std::string m_talentCategory = "none";
    double m_curLabIndex = 9000;
    double m_teachLableIndex = 9000;
    double m_AddTalentLab = 9000;
    bool m_bCloseTeach = false;
    bool m_bTeachTest = true;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    TalentPage* pageOf(std::string_view category) const;

    UiTabControl* m_tabControl = nullptr;
    UiTextTableBox* m_NodeInfos = nullptr;
    UiStatic* m_NodeInfos_Bg = nullptr;
    UiButton* m_btAddTalent = nullptr;
    UiButton* m_btResetBt = nullptr;
    UiStatic* m_stTalentTypeTip = nullptr;
    UiStatic* m_PlayerRemainPt = nullptr;
    UiStatic* m_TalentTips = nullptr;
    UiButton* m_btClose = nullptr;
};

}  // namespace ck::ui
