// The empty shell of an egg that hatched nothing: its animation plays once, then the
// window closes.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}

namespace ck::ui {

class openegglost : public WindowModule {
public:
    static constexpr const char* kWindow = "openegglost";
    explicit openegglost(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value&) {}
    void SetAnimation(const std::string& file);
    void AnimationOver(const Value& window);

    UiStatic* m_Ani = nullptr;  // "PetSymbol"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
