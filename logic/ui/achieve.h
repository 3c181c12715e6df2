// The achievements screen: the 37 achievements on a grid of 78 slots in three tiers,
// the award of each collected once it is achieved, the score shown and posted, and
// the platform's achievement and leaderboard pages.
#pragma once

#include <array>

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

class achieve : public WindowModule {
public:
    static constexpr const char* kWindow = "achieve";
    static constexpr const char* kRowTemplate = "achieveitem";
    static constexpr const char* kEmptyTemplate = "achieveitemnull";
    static constexpr int kSlots = 78;
    explicit achieve(Game& game) : WindowModule(game, kWindow) {}

    // The achievement id standing in each slot (1-based slots), 0 for an empty slot.
    struct Slot {
        bool achievement = false;
        int id = 0;
    };
    static const std::array<Slot, kSlots>& achievelist();

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    void OffShow(const Value& window) {}
    void OffShowOver(const Value& window);
    void OnItemSelect(const Value& table, double index);
    void OnGetItemData(const Value&, const Value&, const Value&, const Value&) {}
    void OnEvent(const Value& table, std::string_view caption);
    void OnClose(const Value& control);
    void OnTakePhoto(const Value& control);
    void OnRanking(const Value& control);
    void OnGameCenter(const Value& control);

    // The market or the talent tree lies beneath while true: the close leaves the
    // level paused for them.
    void IsMarketOpen(bool b) { m_bMarktOpend = b; }
    // Opened from a screen that draws no 3D: the close leaves 3D drawing off, once.
    void ScenceToAchv() { m_ScenceToAchv = true; }
    void EnableResumGameWhenClose(bool b) { m_bResumGameWhenClose = b; }

    // The row states of every slot, without rebuilding the grid.
    void UpdateItem();
    // Collects the award of the slot last touched; only an achieved row whose award
    // is still to collect pays.
    void HandleGetAward();

    double m_curTabSelectItem = 0;  // 0-based row of the grid last touched
    bool m_bMarktOpend = false;
    bool m_ScenceToAchv = false;
    bool m_bResumGameWhenClose = false;  // kept for its callers; nothing reads it
    UiTable* m_achvTable = nullptr;      // "AchieveTable"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }

private:
    void ShowBalances();
    void BuildGrid();
};

}  // namespace ck::ui
