// An item window of the older potion tab: its count text.
#pragma once

#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

class drugframe : public WindowModule {
public:
    static constexpr const char* kWindow = "drugframe";
    explicit drugframe(Game& game) : WindowModule(game, kWindow) {}

    UiStatic* st_num = nullptr;  // "Num"

protected:
    void OnInit() override;
};

}  // namespace ck::ui
