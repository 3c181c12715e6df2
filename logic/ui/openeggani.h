// The egg reveal window: the pet's image pops onto its row, then a text tip.
#pragma once

#include <string>

#include "host/ui/static.h"
#include "logic/core/window_module.h"
#include "logic/ui/playerteach_ui.h"

namespace ck::ui {

class openeggani : public WindowModule {
public:
    static constexpr const char* kWindow = "openeggani";
    explicit openeggani(Game& game) : WindowModule(game, kWindow) {}

    void SetCurSymName(std::string_view name) { m_curSymName = std::string(name); }
    const std::string& curSymName() const { return m_curSymName; }
    // Routed call of the egg lesson: the end of this reveal is reported to the tutorial.
    double OnOpenSucTeach(const Value&, const Value&, const Value&) {
        m_OpenEggSucTeach = true;
        return 1;
    }

    // Key frames of the reveal.
    void AnimationStop(const Value& window);
    void TextShowStop(const Value& window);

    UiStatic* st_PetSymbol = nullptr;  // "PetSymbol"
    UiStatic* st_TextTip = nullptr;    // "TextTip"
    bool m_OpenEggSucTeach = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    std::string m_curSymName;
};

}  // namespace ck::ui
