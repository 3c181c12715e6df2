#pragma once

#include "../vector3.h"
#include "control.h"

namespace ck {

// The HUD mini-map: named marker animations at world positions.
class UiMiniMap : public UiControl {
public:
    static constexpr UiKind kKind = UiKind::MiniMap;
    using UiControl::PlayAnimation;
    // times: -1 until stopped, n that many times
    virtual void PlayAnimation(std::string_view name, double times, const Vector3& pos) = 0;
    virtual void RegisterAnimation(std::string_view name, std::string_view image) = 0;
    virtual void Reset() = 0;
    virtual void ResetMap() = 0;                          // forgets every marker
    virtual void SetSenceBox(std::string_view name) = 0;  // the scene's bounds object
};

}  // namespace ck
