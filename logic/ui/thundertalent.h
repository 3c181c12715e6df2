// The thunder tower's talent page: the fire page's family with the thunder tree.
#pragma once

#include "logic/ui/firetalent.h"

namespace ck::ui {

class thundertalent : public TalentPage {
public:
    static constexpr const char* kWindow = "thundertalent";
    static const TalentPageShape kShape;
    explicit thundertalent(Game& game) : TalentPage(game, kShape) {}
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
