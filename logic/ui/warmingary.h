// The stacked notice: hidden 4 s after it shows, its text cleared once hidden.
#pragma once

#include "../../host/ui/static.h"
#include "window_module.h"

namespace ck::ui {

class warmingary : public WindowModule {
public:
    static constexpr const char* kWindow = "warmingary";
    explicit warmingary(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnTimingMsg(const Value& object);
    void OffShowOver(const Value& window);

    UiStatic* m_font = nullptr;  // "Font"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
