// The merge dialog: a hatched pet that is owned already either takes the new roll
// of abilities (Replace) or gains ten levels (Merge); it stays open until one is chosen.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class Pet;
class Ui3dView;
class UiControl;
class UiStatic;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

class petmerge : public WindowModule {
public:
    static constexpr const char* kWindow = "petmerge";
    static constexpr double kTopLevel = 100;
    explicit petmerge(Game& game) : WindowModule(game, kWindow) {}

    // The model.
    void EnableRotAuto(bool b);
    void Rot3d(double x, double y, double z);
    void Set3dInfo(const std::string& child, const std::string& file, double rotZ);
    void SetMaterial(double state, const std::string& file);
    void SetDistance(double d);
    // The pet being merged and its panel: its name and the levels before and after a merge.
    void SetCurPetObj(Pet* pet) { m_CurPetObj = pet; }
    void SetCurPetName(const std::string& key) { m_CurPetName = key; }
    void SetPetPanel(const std::string& nameKey, double curLevel, double mergeLevel);
    // Ability rows: the pet's own, and the pending roll's.
    void AddCurPetAbilityInfo(bool clear, const std::string& nameKey, const std::string& value, double r, double g,
                              double b, const std::string& suffix = {});
    void AddNewPetAbilityInfo(bool clear, const std::string& nameKey, const std::string& value, double r, double g,
                              double b, const std::string& suffix = {});

    // Handlers of the window's controls.
    void OnReplace(const Value& button);
    void OnMerge(const Value& button);
    double OnMouseMotion(const Value& control, double x, double y);
    void OnMouseDown(const Value&, const Value&, const Value&) {}
    void OnMouseUp(const Value&, const Value&, const Value&) {}
    // A duplicate must be settled: every key is taken and none closes the dialog.
    bool OnKeyUp(const Value&, double) { return true; }

    double rot_x = 0, rot_y = 0;
    Pet* m_CurPetObj = nullptr;
    double m_iCurGrade = 0, m_iMegerGrade = 0;
    std::string m_CurPetName;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    void AddRow(UiTextTableBox& box, bool clear, const std::string& nameKey, const std::string& value, double r,
                double g, double b, const std::string& suffix);
    // The top-grade count of the pet achievement, after a merge.
    void CountTopGrade();

    Ui3dView* m_view = nullptr;
    UiStatic *m_petName = nullptr, *m_curGrade = nullptr, *m_mergeGrade = nullptr;
    UiTextTableBox *m_curInfo = nullptr, *m_newInfo = nullptr;
    UiControl* m_RotBt = nullptr;
};

}  // namespace ck::ui
