// An item window of the older staff tab: its tip and its equipped mark.
#pragma once

#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class equipframe : public WindowModule {
public:
    static constexpr const char* kWindow = "equipframe";
    explicit equipframe(Game& game) : WindowModule(game, kWindow) {}

    UiStatic* st_itemTip = nullptr;  // "ItemTip"
    UiStatic* st_equiped = nullptr;  // "Equiped"

protected:
    void OnInit() override {
        st_itemTip = Child<UiStatic>("ItemTip");
        st_equiped = Child<UiStatic>("Equiped");
    }
};

}  // namespace ck::ui
