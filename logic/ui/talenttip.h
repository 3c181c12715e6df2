// A tip window that nothing opens: shown, it hides itself at once.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}

namespace ck::ui {

class talenttip : public WindowModule {
public:
    static constexpr const char* kWindow = "talenttip";
    explicit talenttip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void SetSplicingText(const std::string& key, const std::string& text);
    // Escape does nothing more than any key.
    bool OnKeyUp(const Value& window, double key);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    UiStatic* m_Tips = nullptr;
};

}  // namespace ck::ui
