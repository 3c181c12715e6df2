// The loading screen: a tip while the scene loads, then a tap starts play.
#pragma once

#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}

namespace ck::ui {

class loading : public WindowModule {
public:
    static constexpr const char* kWindow = "loading";
    explicit loading(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    void OffShowOver(const Value& window);
    // The host's end of the load: the level waits behind the tap prompt.
    void loadover(const Value& window);
    // The player's tap once the load has finished: play starts.
    void OnClick(const Value& window);

    // The tap prompt's animation in a language (GetCurLanguage's numbers).
    static std::string_view ClickStartAnimation(double language);

    UiStatic* st_ClickStar = nullptr;  // "ClickStar", the tap prompt
    UiStatic* st_ShareGift = nullptr;  // "ShareGift", the photo-sharing gift's hint
    bool m_bIsLoadOver = false;        // loaded, waiting for the tap

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
