// The fill shapes of the connector bars between the nodes of a tower tree.
#pragma once

#include "logic/core/module.h"

namespace ck::ui {

inline constexpr double MT_Horizon = 0;
inline constexpr double MT_Vertical = 1;
inline constexpr double MT_TopCorner = 2;
inline constexpr double MT_BottomCorner = 3;
inline constexpr double MT_RightTop = 4;
inline constexpr double MT_RightBottom = 5;

// The module's own table holds nothing.
class talenttreedef : public Module {
public:
    explicit talenttreedef(Game& game) : Module(game) {}
};

}  // namespace ck::ui
