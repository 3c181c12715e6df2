// Composite panels: the mini-map, reward chests, bundle offer, help list, text boxes
// and the 3D preview.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "headless/ui/controls_tables.h"

namespace ck::headless {

// Separates what is registered (maps, icons, animation paths) from what is playing (times and
// position), although both halves of an animation share one entry. The shared PlayAnimation and
// StopAnimation stay callable and act on the control's own animation, not on the named markers.
class HMiniMap : public HControl<UiMiniMap> {
public:
    // times is 0 while stopped and negative for a loop; path stays empty until the animation is
    // loaded.
    struct Anim {
        std::string path;
        double times = 0;
        Vector3 pos;
    };
    using HControl::HControl;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    // The placed icons and running markers go; what the map registered stays.
    void ResetMap() override {
        // Zeroing times instead of clearing the map keeps the paths, so a marker can play again
        // without being loaded anew.
        for (auto& [n, a] : animations) a.times = 0;
    }
    void SetSenceBox(std::string_view n) override { sceneBox = std::string(n); }
    void AddMaps(double i, std::string_view image) override { maps[IntKey(i)] = std::string(image); }
    void AddIcons(double k, std::string_view image) override { icons[IntKey(k)] = std::string(image); }
    // Sets only the path, so loading a name that already plays leaves its times and position
    // alone.
    void LoadAnimatin(std::string_view n, std::string_view path, const Value&) override {
        animations[std::string(n)].path = std::string(path);
    }
    // Journaled as "name times at pos": a marker is something the player sees.
    void PlayAnimation(std::string_view n, double times, const Vector3& pos) override;
    // Looks the name up with find, as operator[] would add an entry for an unknown one; stopping
    // an unknown marker does nothing.
    void StopAnimation(std::string_view n) override {
        auto it = animations.find(n);
        if (it != animations.end()) it->second.times = 0;
    }
    std::string describe() const override;
    std::string sceneBox;
    std::map<int, std::string> maps, icons;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, Anim, std::less<>> animations;
};

// Ties a chest's look to its animation: playing shuts it and stopping opens it. The position in
// items is the index the other calls use, so the order of AddItemSymbol decides which chest is
// which.
class HChestStrip : public HControl<UiChestStrip> {
public:
    using HControl::HControl;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    void Clear() override;
    void AddAnimation(std::string_view p) override { animations.emplace_back(p); }
    void AddItemSymbol(std::string_view item) override { items.emplace_back(item); }
    void AddCategory(std::string_view c) override { categories.emplace_back(c); }
    // Not checked against the items, so the amount can come first; setting it again replaces the
    // earlier one.
    void SetValue(double i, double amount) override { values[IntKey(i)] = amount; }
    void SetAnimationWidth(double w) override { width = w; }
    // A chest playing its loop is shut (-1: every chest); stopping it opens it.
    void PlayAnimation(double index, double times) override;
    void StopAnimation(double index) override;
    std::string describe() const override;
    std::vector<std::string> animations, items, categories;
    std::map<int, double> values, playing;
    // Positions of the opened chests. A chest that has never been stopped is not in it and
    // therefore counts as shut.
    std::set<int> open;
    double width = 0;
};

// Names and prices sit in two lists that are matched by position, so symbols and dias must be
// added in the same order for GetName(i) and GetValue(i) to speak of the same item.
class HBundlePanel : public HControl<UiBundlePanel> {
public:
    using HControl::HControl;
    using HControl::GetName;
    using HControl::PlayAnimation;
    using HControl::StopAnimation;
    void Clear() override { animations.clear(); symbols.clear(); dias.clear(); }
    void AddAnimation(std::string_view p) override { animations.emplace_back(p); }
    void AddSymbol(std::string_view item) override { symbols.emplace_back(item); }
    void AddDia(double c) override { dias.push_back(c); }
    // Stored as given and not summed from the single prices, so it can differ from their sum.
    void SetTotalPrice(double d) override { total = d; }
    double GetTotalPrice() override { return total; }
    std::string GetName(double i) override;
    double GetValue(double i) override;
    // The index is not checked against the symbols; -1 is stored like any other key.
    void PlayAnimation(double index, double times) override { playing[IntKey(index)] = times; }
    void StopAnimation(double index) override;
    std::string describe() const override;
    std::vector<std::string> animations, symbols;
    std::vector<double> dias;
    std::map<int, double> playing;
    double total = 0;
};

// Flattens titles and contents into one list of lines, in the order of the calls, with each key in
// braces.
class HHelpList : public HControl<UiHelpList> {
public:
    using HControl::HControl;
    void Clear() override { entries.clear(); }
    void SetFontBg(std::string_view image) override { fontBg = std::string(image); }
    // Both colours are accepted and dropped, so they never show in the control's state.
    void SetTitleColor(double, double, double) override {}
    void SetContentColor(double, double, double) override {}
    // One call makes one entry: "t1" and "c1" become "{t1}: {c1}".
    void AddHelpItem(std::string_view t, std::string_view c) override {
        entries.push_back("{" + std::string(t) + "}: {" + std::string(c) + "}");
    }
    void AddTipTitle(std::string_view k) override { entries.push_back("{" + std::string(k) + "}"); }
    // The two leading spaces set the content off beneath its title; nothing else links the two, so
    // the title must be added first.
    void AddTipContent(std::string_view k) override { entries.push_back("  {" + std::string(k) + "}"); }
    void SetAlign(double h, double v) override { alignH = h, alignV = v; }
    double alignH = 0, alignV = 0;
    std::string describe() const override;
    std::string fontBg;
    std::vector<std::string> entries;
};

class HTextTableBox : public HControl<UiTextTableBox> {
public:
    using HControl::HControl;
    // Keeps the address, not a copy: later changes to the row show up in describe, and the row
    // must outlive its place in this list.
    void AddTextTableRef(TextTable& row) override { rows.push_back(&row); }
    // Forgets the rows without destroying them, as the box does not own them.
    void Clear() override { rows.clear(); }
    std::string describe() const override;
    std::vector<TextTable*> rows;  // owned by the host's class factory
};

// A window that also holds the settings of a 3D model. The settings are independent of each other
// and can be made in any order, but describe shows them only while effectFile is set.
class H3dView : public HWindowT<Ui3dView> {
public:
    using HWindowT::HWindowT;
    void Set3dInfo(std::string_view sub, std::string_view effect, double rz) override {
        subwindow = std::string(sub);
        effectFile = std::string(effect);
        rotZ = rz;
    }
    // Removes the model by emptying its file name. Distance, turn and materials stay and apply to
    // the next model given to Set3dInfo.
    void Reset3d() override { effectFile.clear(); }
    void IsAutoRot(bool on) override { autoRot = on; }
    void SetDistance(double d) override { distance = d; }
    // The turn as set last; a drag adds to its y.
    void Rot3D(double x, double y, double z) override { rotX = x, rotY = y, turnZ = z; }
    // Adds to the turn without wrapping at a full circle: 350 and then 20 gives 370. A later Rot3D
    // replaces the sum.
    void RotAccumulateY(double d) override { rotY += d; }
    void SetMaterial(double s, std::string_view f) override { materials[IntKey(s)] = std::string(f); }
    // The model with its viewing distance, its turn (x, y, and z when not 0) and whether it
    // turns by itself. rotZ is the turn the model is loaded with.
    std::string describe() const override;
    std::string subwindow, effectFile;
    // rotZ and turnZ are kept apart so that Rot3D does not overwrite the turn given with the
    // model.
    double rotZ = 0, rotX = 0, rotY = 0, turnZ = 0, distance = 0;
    bool autoRot = false;
    std::map<int, std::string> materials;
};

}  // namespace ck::headless
