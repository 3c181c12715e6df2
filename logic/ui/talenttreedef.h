// The fill shapes of the connector bars between the nodes of a tower tree.
#pragma once

#include "logic/core/module.h"

namespace ck::ui {

enum MaskType {
    MT_Horizon = 0,
    MT_Vertical = 1,
    MT_TopCorner = 2,
    MT_BottomCorner = 3,
    MT_RightTop = 4,
    MT_RightBottom = 5,
};

// The module's own table holds nothing.
class talenttreedef : public Module {
public:
    explicit talenttreedef(Game& game) : Module(game) {}
};

}  // namespace ck::ui
