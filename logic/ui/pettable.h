// The older pet tab on the preview window "frame3d". Nothing shows it; it feeds nothing.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiList;
}

namespace ck::ui {

class pettable : public WindowModule {
public:
    static constexpr const char* kWindow = "pettable";
    explicit pettable(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnPetSelect(const Value& list, double index);
    void OnMouseDown(const Value& list, double x, double y);

    UiList* m_list = nullptr;  // "Pet"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
