// The defeat screen: the level's figures roll up, a market item that would have
// helped may be advised, and the player restarts, quits or visits the market.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiControl;
class UiGradeStars;
class UiNumber;
class UiStatic;
}  // namespace ck

namespace ck::ui {

// The advice of the current defeat: the advice row drawn, its kind, the item it
// points at and the text of its bubble.
struct GuideInfo {
    double index = 0;
    std::string catergory;  // "wand", "trap" or "drug"; "" before any advice
    std::string name;
    std::string textKey;
};

class losemenu : public WindowModule {
public:
    static constexpr const char* kWindow = "losemenu";
    explicit losemenu(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShowOver(const Value& window);

    // Stages of the roll-up, fired by the window's show animation.
    void Item2figure(const Value& window);
    void Item1figure(const Value& window);
    void Item3figure(const Value& window);

    void ReStartClick(const Value& msg, const Value& lp, const Value& wp);
    void QuitClick(const Value& msg, const Value& lp, const Value& wp);
    void OnGoMarket(const Value& window);
    void TempCloseClick(const Value& window);
    // Bound by the layout; nothing to do.
    void StorClick() {}
    void EquipClick() {}
    void ShowStartAll() {}

    // Routed call from the tutorial driver when the advice bubble's time is over.
    double GuideDialogOff(const Value& wp, const Value& lp, const Value& id);

    bool m_bMarketGuide = false;  // a market advice is up
    GuideInfo RandomGuideInfo;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void GiveMarketAdvice();
    // Each drawer reopens closed at the next level start.
    void ClearDrawerFlags();

    UiNumber* m_figures[6] = {};  // "Item1figure" to "Item6figure"
    UiGradeStars* st_Achieve = nullptr;
    UiButton* bt_ReStart = nullptr;
    UiButton* bt_GoMarket = nullptr;
    UiStatic* st_TimePot1 = nullptr;
    UiStatic* st_TimePot2 = nullptr;
};

}  // namespace ck::ui
