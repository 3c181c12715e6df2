// The headless controls' common ground: the state every control shows and the node
// the window system keeps of it.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/controls.h"
#include "headless/ui/layout_data.h"

namespace ck::headless {

class WindowSystem;
class HNode;

// State every control shows.
struct ControlState {
    std::string name;
    std::string window;  // the window module that receives its events
    bool visible = true;
    bool usable = true;
    std::string text;   // as given: the key(s) or the literal, joined
    std::string shown;  // as on screen: keys in braces, literals as they are
    std::string image;
    double animation = 0;  // times of the running animation, 0 when none
    double r = 255, g = 255, b = 255;
};

struct ChildSlot {
    std::string name;
    std::unique_ptr<HNode> node;
};

// What the window system knows of every control, whatever its kind.
class HNode {
public:
    virtual ~HNode() = default;
    virtual UiControl& ui() = 0;
    virtual UiKind kind() const = 0;
    // Kind-specific state for the screen ("checked", "3/10"); "" when nothing to add.
    virtual std::string describe() const { return {}; }
    virtual void tick(double) {}
    // Windows (and row windows) hold controls.
    virtual std::vector<ChildSlot>* children() { return nullptr; }
    const std::vector<ChildSlot>* children() const { return const_cast<HNode*>(this)->children(); }

    bool onScreen() const { return st.visible && (!parent || parent->onScreen()); }
    bool usableNow() const { return st.usable && (!parent || parent->usableNow()); }
    HNode* find(std::string_view child) const;
    // The window the control belongs to (a row window for controls inside table rows).
    HNode& ownerWindow();

    ControlState st;
    HNode* parent = nullptr;
    std::string rowModule;  // the row template's module, for controls inside table rows
    // Windows only: layer (0 covers everything; windows without one of their own sit
    // between the overlays and the HUD's 2), order of showing (later is above), and an
    // epoch that changes with every show or hide so a running sequence can tell it was overtaken.
    double priority = 1;
    long raised = 0;
    unsigned epoch = 0;
    bool modal = false;  // opened with DoModule: the windows beneath take no touch while it shows
    const WindowLayout* desc = nullptr;  // windows: their layout data
    const ControlLayout* controlLayout = nullptr;  // controls: theirs
    ScreenRect rect;  // where it sits on the screen, set when it is made
};

template <class Iface>
class HControl : public Iface, public HNode {
public:
    HControl(WindowSystem& ws, std::string name, std::string module) : ws_(ws) {
        st.name = std::move(name);
        st.window = std::move(module);
    }
    // A kind's own overloads of these names stay visible beside the ones defined here.
    using Iface::GetName;
    using Iface::PlayAnimation;
    using Iface::StopAnimation;
    UiControl& ui() override { return *this; }
    UiKind kind() const override { return Iface::kKind; }
    UiKind Kind() const override { return Iface::kKind; }
    std::string GetName() override { return st.name; }
    void SetDisable(bool usable) override { st.usable = usable; }
    void Show(bool show) override { st.visible = show; }
    void SetVisible(bool visible) override { st.visible = visible; }
    bool IsVisible() override { return st.visible; }
    void SetTimingMsg(double seconds) override;
    void PlayAnimation(double times) override { st.animation = times; }
    void StopAnimation() override { st.animation = 0; }
    void PlaySymbol(std::string_view image) override { st.image = image == "NULL" ? "" : std::string(image); }
    void SetColor(double r, double g, double b) override { st.r = r; st.g = g; st.b = b; }
    ScreenRect GetScreenRect() override { return rect; }

protected:
    void setText(std::string raw, std::string shown);
    WindowSystem& ws_;
};

}  // namespace ck::headless
