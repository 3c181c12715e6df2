// The tower talent pages, the tabs of the talent tree: one family. Each draws one tower
// tree of eight nodes (a button, a points counter and, but for "Grade1", a connector bar
// per node); a press on a node tells the tree window the node and fills its info panel.
// The fire page is the family's base form; the ice and thunder pages differ only by
// their shapes (icetalent.h, thundertalent.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiMaskBar;
class UiStatic;
}  // namespace ck

namespace ck::ui {

// Slots of a page's nodes, in the fire page's order.
enum TalentSlot { kGrade1, kElement, kSpeed, kGrade2, kAtk, kSplit, kRange, kGrade3, kSlotCount };

struct TalentPageNode {
    const char* id;      // node ID
    const char* button;  // its button
    const char* bar;     // its connector bar; nullptr for "Grade1"
    double shape, speed;
    const char* counter;  // counter prefix
    double type;          // its node type
};

struct TalentPageShape {
    const char* window;
    const char* category;
    std::array<TalentPageNode, kSlotCount> nodes;  // by slot
    std::array<const char*, kSlotCount> order;     // the node list: the order of the grey states
    double grade1Event;        // reported for an armed press on "Grade1"
    bool infoCountsPassive;    // the info panel's values count passive points too
    bool showCriticalCounters; // makes the element counters visible at start
    const char* exInfoNode;    // the node whose info the extra handler shows; nullptr none
};

class TalentPage : public WindowModule {
public:
    TalentPage(Game& game, const TalentPageShape& shape);

    void OnShow(const Value& window);
    // The node handlers, by slot; and the extra one that no control carries.
    void OnGrade1(const Value&) { Select(kGrade1); }
    void OnElement(const Value&) { Select(kElement); }
    void OnSpeed(const Value&) { Select(kSpeed); }
    void OnGrade2(const Value&) { Select(kGrade2); }
    void OnAtk(const Value&) { Select(kAtk); }
    void OnSplit(const Value&) { Select(kSplit); }
    void OnRange(const Value&) { Select(kRange); }
    void OnGrade3(const Value&) { Select(kGrade3); }
    void OnExAtk(const Value&);

    // Panel, tip and grey states of one node.
    void UpdateTanlentInfos(const std::string& category, const std::string& nodeId);
    // A point was added to the node of that type.
    void OnPlayStartBar(double type);
    void UpdateTalentPoint();
    void RevertTalent();
    void GrayDisActiveButton();
    // Tutorial: lock every node but, for index 1, "Grade1"; unlock all; arm the Grade1 report.
    void DisAbleBtExipt(double index);
    void EnabelAll();
    double OnTeachAddGrade1(const Value& lp, const Value& wp, const Value& id);

    // Entry index (1 to 8) of the node list; "" past it.
    std::string GetTalentName(double index) const;
    void Disable(double index, bool grey);
    void UpdateArrowInfo();
    void UpdateMaskState();
    void StopAllBtAni();
    void ResetBtAnimation();
    void InitData();

    const TalentPageShape& shape() const { return shape_; }
    bool m_bUpdateArrow = true;
    bool m_bTeachAddGrade1 = false;
    double m_SpeedPoint = 0, m_BurningPoint = 0;

    // The family's handlers under a page's names (button names' prefix: "Fire", "Ice", "Thunder").
    static MethodTable PageMethods(std::string_view prefix, std::string_view element, std::string_view stopName);

protected:
    void OnInit() override;

private:
    void Select(int slot);
    int slotOf(std::string_view nodeId) const;
    int slotOfType(double type) const;

    const TalentPageShape& shape_;
    std::array<UiButton*, kSlotCount> buttons_{};
    std::array<UiMaskBar*, kSlotCount> bars_{};  // null for "Grade1"
    std::array<UiStatic*, kSlotCount> cur_{}, max_{}, slash_{};
    UiStatic* m_Arrow_Speed_MaskSize = nullptr;
};

class firetalent : public TalentPage {
public:
    static constexpr const char* kWindow = "firetalent";
    static const TalentPageShape kShape;
    explicit firetalent(Game& game) : TalentPage(game, kShape) {}
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
