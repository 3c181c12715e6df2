// The escape levels' counter of escaped enemies; the kit writes and shows it.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class fightsyn : public WindowModule {
public:
    static constexpr const char* kWindow = "fightsyn";
    explicit fightsyn(Game& game) : WindowModule(game, kWindow) {}

    const MethodTable& methods() const override { return KeylessMethods(); }

protected:
    void OnInit() override { m_window->SetPriority(2); }
};

}  // namespace ck::ui
