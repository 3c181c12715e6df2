// The in-level HUD window.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck::ui {

class fight : public WindowModule {
public:
    static constexpr const char* kWindow = "fight";
    explicit fight(Game& game) : WindowModule(game, kWindow) {}

    // Routed calls.
    // The player reached a new grade: the grade achievements by band; returns 1.
    // The HUD's grade display is the HUD's own (no control of it is named yet).
    double OnLevelUp(const Value& lp, const Value& wp, const Value& id);
    double PetHungryDialogOff(const Value& lp, const Value& wp, const Value& id);
    // wp is the hungry pet's key: the pet button becomes usable.
    double OnPetHungry(const Value& lp, const Value& wp, const Value& id);

    // The pet button's summoned or unsummoned look.
    void UpdatePetStateBt(const Value& bDismiss);
    // false silences the next drawer toggle; every toggle sets it back to true.
    void EnablePlayItemOpenSoud(bool b) { m_bPlayItemOpenSound = b; }
    // The three bottom drawers: potions, pets, traps. At most one is open.
    void OnItemShow(const Value& window);
    void OnPetListShow(const Value& window);
    void OnTrapListShow(const Value& window);
    // The unspent-talent marker; it comes with the HUD's controls.
    void UpdateRPT() {}

    std::string m_hungryPet;  // key of the pet that asked to be fed, "" when none
    bool m_bPlayItemOpenSound = true;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

private:
    enum Drawer { kItems, kPets, kTraps };
    void ToggleDrawer(Drawer drawer);
};

}  // namespace ck::ui
