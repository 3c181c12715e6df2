// The egg reveal window: the pet's image pops onto its row, then a text tip.
#pragma once

#include <string>

#include "../../host/ui/static.h"
#include "window_module.h"

namespace ck::ui {

class openeggani : public WindowModule {
public:
    static constexpr const char* kWindow = "openeggani";
    explicit openeggani(Game& game) : WindowModule(game, kWindow) {}

    void SetCurSymName(std::string_view name) { m_curSymName = std::string(name); }
    const std::string& curSymName() const { return m_curSymName; }

    UiStatic* st_PetSymbol = nullptr;  // "PetSymbol"

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(), {{"SetCurSymName", &openeggani::SetCurSymName}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override { st_PetSymbol = Child<UiStatic>("PetSymbol"); }

private:
    std::string m_curSymName;
};

}  // namespace ck::ui
