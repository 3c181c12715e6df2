#pragma once

#include "host/entity.h"

namespace ck {

// A clickable 3D entity: a touch while enabled makes the host call the logic's
// global function named at construction with (entity, owner).
class InteractiveEntity : public Entity {
public:
    virtual std::string GetFuncName() = 0;
    virtual Value GetOwner() = 0;
    virtual void LoadEffect(std::string_view path) = 0;  // "" allowed
    virtual void Show(bool show) = 0;
    virtual void Enable(bool touchable) = 0;
    virtual void FadeIn(double seconds) = 0;
    virtual void FadeOut(double seconds) = 0;
    virtual void SetScale(double s) = 0;
};

// Runs a level module: its table's Init once after LoadOver has returned, then Update every frame.
class ScriptEntity : public Entity {
public:
    virtual std::string GetModulePath() = 0;
    virtual std::string GetName() = 0;  // names repeat across scenes
};

}  // namespace ck
