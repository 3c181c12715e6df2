// The market's pet page.
#pragma once

#include "window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

class tabpetframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabpetframe";
    explicit tabpetframe(Game& game) : WindowModule(game, kWindow) {}

    // Refreshes the friendliness of every owned pet's row; the rows are filled by
    // the page itself.
    void UpdateLpBar() {}
    // Routed call when the pet went away by itself: no row is summoned any more; returns 1.
    double OnPetDismissBySelf(const Value& lp, const Value& wp, const Value& id);

    UiTable* m_petTable = nullptr;  // "pettable"
    double m_summonIndex = -1;      // the summoned pet's row, -1 when none

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
