// The achievements screen: one row per achievement, whose award the player collects.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

class achieve : public WindowModule {
public:
    static constexpr const char* kWindow = "achieve";
    static constexpr const char* kRowTemplate = "achieveitem";
    explicit achieve(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OffShowOver(const Value& window);
    // A row's "GetAward" collects the award of its row, which the press chose first.
    void OnItemSelect(const Value& table, double index);
    void OnEvent(const Value& table, std::string_view caption);
    // Opened from a screen that draws no 3D: the close leaves 3D drawing off, once.
    void ScenceToAchv() { m_bScenceToAchv = true; }
    // Once per achievement, and only for one achieved.
    void CollectAward(int id);
    // The market or the talent tree lies beneath while true.
    void IsMarketOpen(bool b) { m_bMarktOpend = b; }

    UiTable* m_achvTable = nullptr;  // "AchvTable"
    double m_selectRow = -1;
    bool m_bScenceToAchv = false;
    bool m_bMarktOpend = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;
};

}  // namespace ck::ui
