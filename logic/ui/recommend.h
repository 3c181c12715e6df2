// The bundle offer: a fixed pack of potions for fewer diamonds. Nothing in the game
// opens it.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiBundlePanel;
}

namespace ck::ui {

class recommend : public WindowModule {
public:
    static constexpr const char* kWindow = "recommend";
    explicit recommend(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value& window);
    void OnRecommend(const Value& window);

    UiBundlePanel* st_recommend = nullptr;  // "ReBg"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
