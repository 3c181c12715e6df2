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
    // A row's "GetAward" collects that row's award.
    void OnEvent(const Value& row, std::string_view caption);
    // Once per achievement, and only for one achieved.
    void CollectAward(int id);

    UiTable* m_achvTable = nullptr;  // "AchvTable"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override;
};

}  // namespace ck::ui
