// The market's pet page.
#pragma once

#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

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
