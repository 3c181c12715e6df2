// The ice tower's talent page: the fire page's family with the ice tree.
#pragma once

#include "logic/ui/firetalent.h"

namespace ck::ui {

class icetalent : public TalentPage {
public:
    static constexpr const char* kWindow = "icetalent";
    static const TalentPageShape kShape;
    explicit icetalent(Game& game) : TalentPage(game, kShape) {}
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
