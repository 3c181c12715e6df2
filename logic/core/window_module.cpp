/*
 * Ties a module to its window: construction registers it under the window's name, destruction
 * removes it, and in between Init stores the window and OnKeyUp turns Escape into OnBack.
 */
#include "logic/core/window_module.h"

#include "logic/core/game.h"

namespace ck::ui {

WindowModule::WindowModule(Game& game, std::string window) : Module(game), name_(std::move(window)) {
    game.registerTable(name_, *this);
}

WindowModule::~WindowModule() { game().unregisterTable(name_, this); }

void WindowModule::Init(UiWindow* window) {
    if (!window) {
        Print("Init of " + name_ + " without a window");
        return;
    }
    // Set before OnInit, because Child dereferences m_window when an override fetches its
    // controls.
    m_window = window;
    OnInit();
}

bool WindowModule::OnKeyUp(UiWindow* window, double key) {
    // A key that arrives before Init, or for another window, is still consumed but does not reach
    // OnBack.
    if (key == KEY_ESC && m_window && window == m_window) OnBack();
    return true;
}

const MethodTable& WindowModule::Methods() {
    static const MethodTable t{
        {"Init", &WindowModule::Init},
        {"OnKeyUp", &WindowModule::OnKeyUp},
    };
    return t;
}

const MethodTable& WindowModule::KeylessMethods() {
    static const MethodTable t{{"Init", &WindowModule::Init}};
    return t;
}

Global& WindowModule::global() const { return host().global(); }
Layout& WindowModule::layout() const { return host().layout(); }

}  // namespace ck::ui
