// The empty-potion notice of the battle: OK goes to the market's potion page on the
// potion that ran out, Cancel or a tap on the backdrop goes back to the fight.
// It takes no keys: the back key passes it by.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck::ui {

class noitemtip : public WindowModule {
public:
    static constexpr const char* kWindow = "noitemtip";
    static constexpr double kPotionTab = 3;
    explicit noitemtip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    void OnOk(const Value& button);
    void OnCancel(const Value& button);
    void OnMouseDown(const Value& control, const Value& x, const Value& y);

    // The potion that ran out; returns 1.
    double SetCurItemName(const Value& lp, const std::string& name, const Value& id);
    void SetResume(bool b) { m_bResume = b; }

    std::string m_itemName;
    bool m_bResume = true;  // kept for the revive offer, which sets it; nothing reads it

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void Close(bool sound);
};

}  // namespace ck::ui
