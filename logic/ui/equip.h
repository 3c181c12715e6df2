// The older staff tab: three element lists sharing the preview window "frame3d".
// Nothing shows it; the thunder-staff pickup still fills its thunder list, and the
// older gold confirm dialog reads its lists. It buys and upgrades nothing.
#pragma once

#include <array>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiList;
}  // namespace ck

namespace ck::ui {

// The scroll arrows of an older item list: the range rule and the one-step scroll,
// shared by the staff lists and the potion list.
struct ListArrows {
    UiList* list = nullptr;
    UiButton* left = nullptr;
    UiButton* right = nullptr;
    double start = 0, end = 2;  // the visible range last reported
    // first entry 0 greys the left arrow, the last entry visible greys the right, a
    // list that fits greys both; `last` is the list's last entry, `fits` whether it all shows.
    void OnListRange(double first, double lastVisible, double last, bool fits);
    // One entry toward the start (left) or the end; true when the list moved.
    bool Scroll(bool toLeft);
};

class equip : public WindowModule {
public:
    static constexpr const char* kWindow = "equip";
    explicit equip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnFireList(const Value& list, double index) { Select(0); }
    void OnIceList(const Value& list, double index) { Select(1); }
    void OnThunList(const Value& list, double index) { Select(2); }
    void OnEquip(const Value& control);
    double OnListBoxRelease(const Value& list, double x, double y);
    double OnMouseMotion(const Value& list, double x, double y) { return OnListBoxRelease(list, x, y); }
    void OnListRange(const Value& list, double first, double last);
    void OnMouseDown(const Value& list, double x, double y);
    void OnFireL(const Value&) { ScrollArrow(0, true); }
    void OnFireR(const Value&) { ScrollArrow(0, false); }
    void OnIceL(const Value&) { ScrollArrow(1, true); }
    void OnIceR(const Value&) { ScrollArrow(1, false); }
    void OnThunL(const Value&) { ScrollArrow(2, true); }
    void OnThunR(const Value&) { ScrollArrow(2, false); }
    // Each arrow blinks while it is usable and not pressed.
    void UpdateTipBt();

    UiList* list_fire = nullptr;
    UiList* list_ice = nullptr;
    UiList* list_thunder = nullptr;
    std::array<ListArrows, 3> m_arrows;  // fire, ice, thunder
    double fire_select = 0, ice_select = 0, thun_select = 0;
    double g_curlist = 0;  // the list last chosen: 0 fire, 1 ice, 2 thunder

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    UiList* listOf(double element) const;
    int elementOf(const Value& list) const;
    void Select(int element);
    void ScrollArrow(int element, bool toLeft);
    void RecomputeArrows(int element);
};

}  // namespace ck::ui
