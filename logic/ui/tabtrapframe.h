// The market's trap page.
#pragma once

#include <string>

#include "logic/core/window_module.h"
#include "logic/ui/market.h"

namespace ck::ui {

class tabtrapframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabtrapframe";
    explicit tabtrapframe(Game& game) : WindowModule(game, kWindow) {}

    // The key of the trap chosen on the page.
    std::string GetCurTrapName() const { return m_curTrapName; }
    // The trap upgrade comes with the trap shop; until then it changes nothing.
    void HandleUpgradeTrap() { Print("tabtrapframe: upgrading " + m_curTrapName + " comes with the trap shop"); }

    std::string m_curTrapName;

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"GetCurTrapName", &tabtrapframe::GetCurTrapName},
                                                           {"HandleUpgradeTrap", &tabtrapframe::HandleUpgradeTrap}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { MarketPageBack(game()); }
};

}  // namespace ck::ui
