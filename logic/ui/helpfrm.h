// The help window: the help entries, then the loading tips under their title.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiHelpList;
}

namespace ck::ui {

class helpfrm : public WindowModule {
public:
    static constexpr const char* kWindow = "helpfrm";
    explicit helpfrm(Game& game) : WindowModule(game, kWindow) {}

    // The 3D scene is not drawn while the help covers it.
    void OnShow(const Value& window);
    void OffShow(const Value& window);
    // Hides the help, no sound; what it was opened over stays as it was.
    void OnClose(const Value& window);

    UiHelpList* m_helpList = nullptr;  // "HelpStatic"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }
};

}  // namespace ck::ui
