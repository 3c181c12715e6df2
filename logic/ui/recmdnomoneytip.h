// The notice that the diamonds do not reach the bundle's price.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class recmdnomoneytip : public WindowModule {
public:
    static constexpr const char* kWindow = "recmdnomoneytip";
    explicit recmdnomoneytip(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShow(const Value&) {}
    // Resumes the level, and brings the revive offer back while it is open.
    void OnCancel(const Value& control);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnCancel({}); }
};

}  // namespace ck::ui
