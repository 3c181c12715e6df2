// The reward chests of the victory screen: three prizes drawn at the win, the first
// opened for free, the other two for a diamond each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiChestStrip;
}  // namespace ck

namespace ck::ui {

class chest : public WindowModule {
public:
    static constexpr const char* kWindow = "chest";
    explicit chest(Game& game) : WindowModule(game, kWindow) {}

    // Acts for the strip, which the window's show carries: rebuilt from the prizes.
    void OnShow(const Value& window);
    // The free chest opens by itself, then the game is saved.
    void OnShowOver(const Value& window);
    // The strip's tap on chest `index` with its prize; 1 when the chest opened.
    double OnMouseDown(double index, double amount, std::string_view category, std::string_view item);
    void SetEnable(bool b) { m_bEnable = b; }
    // A new level: no chest of its victory is open yet.
    void ResetOpened() { m_opened = {}; }

    bool m_bEnable = true;               // taps count; false while the no-diamond notice is up
    bool m_bAutoOpenFirstChest = true;   // set only while the free chest opens by itself
    // Per victory: one prize per chest, whatever the strip reports or how often the window shows.
    std::array<bool, 3> m_opened = {};

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    // The prize of a chest; a paid chest's diamonds are handed back, to go with its fee.
    double GivePrize(std::string_view category, const std::string& item, double amount, bool paid);
    void GiveStaff(const std::string& key);
    void RevealLeaveButtons();
    void AskForRating();

    UiChestStrip* st_chestani = nullptr;
};

}  // namespace ck::ui
