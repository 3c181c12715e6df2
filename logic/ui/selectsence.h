// The scene, level and difficulty select: five scene cards over the start menu, the
// level view of an entered scene with its story and challenge rows, and the road
// into a level through the start menu's camera move.
#pragma once

#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiStatic;
class UiTable;
class UiTabControl;
}  // namespace ck

namespace ck::ui {

class selectsence : public WindowModule {
public:
    static constexpr const char* kWindow = "selectsence";
    // The screen's own tab codes.
    enum GameModel { GM_STORY = 0, GM_CHANLLENGE = 1 };
    explicit selectsence(Game& game) : WindowModule(game, kWindow) {}

    // Window events.
    void OnShow(const Value& window);
    void OffShowOver(const Value& window);
    void OnScrollOver(const Value& table, double index);
    void OnItemSelect(const Value& table, double index);
    void OnEvent(const Value& table, std::string_view caption);
    void OnSound(const Value& table);

    // Handlers the layout names.
    void OnClose();
    void OnBackToSelectScence();
    void OnStoryModelBt();
    void OnChanllengeBt();
    void OnNormal() { ChooseDifficulty(0); }
    void OnNightMare() { ChooseDifficulty(1); }
    void OnHell() { ChooseDifficulty(2); }
    void OnGoMarket();
    void OnAchv();

    // Called from other modules.
    void SetCurSelectScence(double scene);
    void SelectPreScence();
    Value OnChangeGameDifficulty(const Value& lp, const Value& wp, double d);
    void ChangeDifficultyBt(const Value& up, const Value& down);

    void AddScenceTableItem();
    void UpdateDifficultyBtDisable();
    void DisableDifficultyBtAll();
    void HandleEnterSence();
    bool IsCurChanllengeModelUnLock();
    void SelectGameModel(int model);
    void AddLevelTableStoryItem();
    void AddLevelTableChanllengeItem();

    double m_CurSenceTableIndex = 0;
    double m_CurLevelTableIndex = 0;
    double m_CurChanLevelTableIndex = 0;
    double m_MaxSence = 0;
    double m_ChanllengeLevelNum = 2;
    bool m_bCurIsChanllengeModel = false;
    bool m_bCurChanllengeUnLock = false;
    double m_SelectDifCaptureIndex = 0;
    bool m_bFirstEnterLevel = true;
    double m_curUnLockScence = 0;
    double m_curSelectScence = 2;
    double m_oldDif = 0;
    bool m_bSave = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose(); }

private:
    void ChooseDifficulty(double d);
    // What OnChangeGameDifficulty does: the check marks and the cards of difficulty d.
    bool ShowDifficulty(double d);
    void ShowSideArrows(double index);
    void EnterStoryLevel();
    void EnterChanllengeLevel();
    void ResetTable(UiTable* table);
    double Difficulty() const;

    UiButton *m_Close = nullptr, *m_BackToSelScence = nullptr, *m_StoryModelBt = nullptr, *m_ChanllengeBt = nullptr;
    UiButton *m_Normal = nullptr, *m_NightMare = nullptr, *m_Hell = nullptr, *m_btn_achv = nullptr;
    UiTable *m_ScenceTable = nullptr, *m_LevelTable = nullptr, *m_ChanLevelTable = nullptr;
    UiStatic *m_ScenceCapture = nullptr, *m_BlackShield = nullptr, *m_SenceStBg = nullptr, *m_SenceSt = nullptr;
    UiStatic *m_NormalFont = nullptr, *m_NightMareFont = nullptr, *m_HellFont = nullptr;
    UiStatic *m_ScenceToLeft = nullptr, *m_ScenceToRight = nullptr;
    UiTabControl* m_SenceItemVernier = nullptr;
};

}  // namespace ck::ui
