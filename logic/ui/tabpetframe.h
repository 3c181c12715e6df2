// The market's pet page.
#pragma once

#include <string>
#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

// The two foods of a pet.
struct PetFood {
    static constexpr double PF_FISH = 0, PF_HAM = 1;
};

class tabpetframe : public WindowModule {
public:
    static constexpr const char* kWindow = "tabpetframe";
    static constexpr const char* kRowTemplate = "pettableitem";
    static constexpr double kNoSummon = 900;
    explicit tabpetframe(Game& game) : WindowModule(game, kWindow) {}

    // The page's rows: one per owned pet shown in the catalogue, in catalogue order.
    void OnShow(const Value& window);
    // The friendliness bar and value of every owned pet's row.
    void UpdateLpBar();
    // Routed call when the pet went away by itself: no row is summoned any more; returns 1.
    double OnPetDismissBySelf(const Value& lp, const Value& wp, const Value& id);
    // The pet of the page's current row, "none" for none.
    std::string GetCurPetName() const { return m_szCurName; }
    // Feeding comes with the pet shop; until then a feed changes nothing.
    void HandleFeedPet(double food);
    // The pet rows refreshed after a change made elsewhere.
    void UpdateHasPaydValue() { UpdateLpBar(); }

    std::string m_szCurName = "none";

    UiTable* m_petTable = nullptr;          // "pettable"
    double m_iCurSummonIndex = kNoSummon;   // the summoned pet's row
    // Version of the record found at start-up; pets of a record older than 1.2 get
    // new abilities at the first fill, after which it is 10000. It is read at that
    // fill: the window is made before the record is loaded.
    double m_verUpdate = 10000;
    bool m_bFilled = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;

private:
    void Fill();
    // A fresh roll as an egg of the first level gives: its base ability and one of its pool.
    void RerollAbilities(std::string_view key);
};

}  // namespace ck::ui
