// The victory screen: the level's figures roll in, the grade fills its stars, the
// reward chests open, then the player goes on, quits or visits the market.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiControl;
class UiGradeStars;
class UiNumber;
class UiStatic;
}  // namespace ck

namespace ck::ui {

// The value of the result screens' analytics events ("win", "lose"): the difficulty,
// the scene less one and the level, joined by underscores.
std::string LevelEventValue(Game& game);

class winmenu : public WindowModule {
public:
    static constexpr const char* kWindow = "winmenu";
    explicit winmenu(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    void OffShow(const Value& window);

    // Stages of the roll-up, fired by the window's show animation.
    void Item2figure(const Value& window);
    void Item1figure(const Value& window);
    void Item3figure(const Value& window);
    void Item6figure(const Value& window);
    void ShowStart(const Value& window);
    void ShowStartAll(const Value& window);
    // A tap on the screen during the roll-up: every stage at once, silently.
    void OnFk(const Value& window);

    void NextClick(const Value& msg, const Value& lp, const Value& wp);
    void QuitClick(const Value& msg, const Value& lp, const Value& wp);
    void OnGoMarket(const Value& window);
    void OnGameCenterSur(const Value& window);
    void OnPhoto(const Value& window);
    // Bound by the layout; nothing to do.
    void StorClick() {}
    void EquipClick() {}
    void OnGrade() {}
    void OnMouseDown() {}

    bool m_bSkipAni = false;    // the roll-up was skipped: its stages make no sound
    bool m_bClickFk = false;    // the skip has run for this showing
    bool m_bShowChest = false;  // the chests have been opened for this showing

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    // Plays the roll sound unless skipped, then shows the controls.
    void Reveal(std::initializer_list<UiControl*> controls);

    UiNumber* m_figures[6] = {};  // "Item1figure" to "Item6figure"
    UiGradeStars* st_Achieve = nullptr;
    UiButton* bt_NextLevel = nullptr;
    UiButton* bt_Quit = nullptr;
    UiButton* bt_GoMarket = nullptr;
    UiButton* bt_GameCenterSur = nullptr;
    UiButton* bt_GameCenter = nullptr;
    UiButton* bt_TakePhoto = nullptr;
    UiButton* bt_Grade = nullptr;
    UiStatic* st_MarkTip = nullptr;
    UiStatic* st_TimePot1 = nullptr;
    UiStatic* st_TimePot2 = nullptr;
};

}  // namespace ck::ui
