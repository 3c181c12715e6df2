// The headless window system: windows and controls in memory with the state a
// player would see, window events raised on the module table named like the window.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../host/layout.h"
#include "../../host/ui/button.h"
#include "../../host/ui/minimap.h"
#include "../../host/ui/static.h"
#include "../../host/ui/window.h"
#include "../core.h"

namespace ck::headless {

class WindowSystem;
class HWindow;

// State every control shows.
struct ControlState {
    std::string name;
    std::string window;  // the window the control belongs to ("" for a window itself)
    bool visible = true;
    bool usable = true;
    std::string text;  // a text key (SetText) or literal (SetString), as shown
    std::string image;
    double animation = 0;  // times of the running animation, 0 when none
    double r = 255, g = 255, b = 255;
};

template <class Iface>
class HControl : public Iface {
public:
    HControl(WindowSystem& ws, std::string name, std::string window) : ws_(ws) {
        st.name = std::move(name);
        st.window = std::move(window);
    }
    UiKind Kind() const override { return Iface::kKind; }
    std::string GetName() override { return st.name; }
    void SetDisable(bool usable) override { st.usable = usable; }
    void Show(bool show) override { st.visible = show; }
    void SetVisible(bool visible) override { st.visible = visible; }
    bool IsVisible() override { return st.visible; }
    void SetTimingMsg(double seconds) override;
    void PlayAnimation(double times) override { st.animation = times; }
    void StopAnimation() override { st.animation = 0; }
    void PlaySymbol(std::string_view image) override { st.image = std::string(image); }
    void SetColor(double r, double g, double b) override { st.r = r; st.g = g; st.b = b; }

    ControlState st;

protected:
    WindowSystem& ws_;
};

class HButton : public HControl<UiButton> {
public:
    using HControl::HControl;
    double GetButtonState() override { return state; }
    void SetButtonState(double s) override { state = s; }
    void SetMouseDownSymbol(std::string_view image) override { downImage = std::string(image); }
    void TurnGrayState(bool g) override { gray = g; }
    bool IsActive() override { return st.usable; }
    double state = 0;
    bool gray = false;
    std::string downImage;
};

class HCheckButton : public HControl<UiCheckButton> {
public:
    using HControl::HControl;
    void SetCheck(bool c) override { checked = c; }
    bool IsCheck() override { return checked; }
    void SetSymbol(std::string_view s, std::string_view b) override { small = s; big = b; }
    bool checked = false;
    std::string small, big;
};

class HStatic : public HControl<UiStatic> {
public:
    using HControl::HControl;
    void SetText(std::string_view key) override { st.text = std::string(key); }
    void SetString(const Value& literal) override { st.text = literal.toString(); }
    void SplicingString(std::string_view k1, std::string_view k2) override { st.text = std::string(k1) + std::string(k2); }
    void SplicingStringText(std::string_view k, std::string_view t) override { st.text = std::string(k) + std::string(t); }
    void SplicingStringTextKey(std::string_view t, std::string_view k) override { st.text = std::string(t) + std::string(k); }
    void SetNullString() override { st.text.clear(); }
    void SetFontSize(double s) override { fontSize = s; }
    void SetAlign(double h, double v) override { alignH = h; alignV = v; }
    void SetColorModel(double m) override { colorModel = m; }
    void Reset() override { st.text.clear(); st.image.clear(); }
    void Clear() override { st.text.clear(); }
    void SetAniScale(double sx, double sy) override { aniScaleX = sx; aniScaleY = sy; }
    void SetAniEndScale(double s) override { aniEndScale = s; }
    void LoadAnimation(std::string_view path) override { animationPath = std::string(path); }
    double fontSize = 0, alignH = 0, alignV = 0, colorModel = 0, aniScaleX = 1, aniScaleY = 1, aniEndScale = 1;
    std::string animationPath;
};

class HMiniMap : public HControl<UiMiniMap> {
public:
    using HControl::HControl;
    using HControl::PlayAnimation;
    void PlayAnimation(std::string_view name, double times, const Vector3& pos) override;
    void RegisterAnimation(std::string_view name, std::string_view image) override { images[std::string(name)] = image; }
    void Reset() override { playing.clear(); }
    void ResetMap() override;
    void SetSenceBox(std::string_view name) override;
    std::map<std::string, std::string> images;
    std::vector<std::string> playing;  // "name times at pos", in order
    std::string senceBox;
};

class HWindow : public HControl<UiWindow> {
public:
    HWindow(WindowSystem& ws, std::string name) : HControl(ws, std::move(name), "") { st.visible = false; }
    UiControl& GetChild(std::string_view name, UiKind kind) override;
    void SetPriority(double layer) override { priority = layer; }
    void SetEffectTime(double, double show, double hide) override {
        if (show != -1) showTime = show;
        if (hide != -1) hideTime = hide;
    }
    void SetState(double s) override { state = s; }
    double GetScreenWidth() override { return 1024; }
    double GetScreenHeight() override { return 768; }
    double GetScreenCenterX() override { return centerX; }
    double GetScreenCenterY() override { return centerY; }
    void MoveScreenCenterX(double v) override { centerX = v; }
    void MoveScreenCenterY(double v) override { centerY = v; }
    void EnableAutoUpdateScreen(bool on) override { autoUpdate = on; }

    double priority = 0, showTime = 0, hideTime = 0, state = 0, centerX = 512, centerY = 384;
    bool autoUpdate = true;
    std::vector<std::pair<std::string, std::unique_ptr<UiControl>>> children;
    std::vector<std::unique_ptr<UiControl>> strays;  // answers to misuse
};

class WindowSystem : public Layout, public UISystem {
public:
    explicit WindowSystem(HostCore& core) : core_(core) {}

    // Layout
    void ShowWindow(std::string_view name, bool show) override;
    void DoModule(std::string_view name) override;
    UiWindow& GetFrame(std::string_view name) override { return window(name); }
    void HideAll() override;
    void ShowAll() override;
    void AddActive(std::string_view name) override;
    Value GetResolution() override { return Value::List({1024, 768}); }

    // UISystem
    void EnableGameInput(bool on) override;
    void EnableMovieScreen(bool on) override;
    void LoadFile(std::string_view path) override;
    void LoadLanguageText(std::string_view path) override;
    double GetCurLanguage() override { return core_.options.language; }

    HWindow& window(std::string_view name);
    bool isVisible(std::string_view name) const;
    std::vector<std::string> visibleWindows() const;
    bool gameInput() const { return gameInput_; }
    bool movieScreen() const { return movieScreen_; }

    // Driver
    void tick(double dt);
    void armTimer(UiControl& control, const std::string& window, double seconds);
    // Raises a window module event when the module answers it.
    Value raise(std::string_view window, std::string_view event, Args args);
    HostCore& core() { return core_; }

private:
    HostCore& core_;
    std::map<std::string, std::unique_ptr<HWindow>, std::less<>> windows_;
    std::vector<std::string> hiddenByHideAll_;
    struct Timer {
        UiControl* control;
        std::string window;
        double remaining;
    };
    std::vector<Timer> timers_;
    bool gameInput_ = true;
    bool movieScreen_ = false;
};

template <class Iface>
void HControl<Iface>::SetTimingMsg(double seconds) {
    ws_.armTimer(*this, st.window.empty() ? st.name : st.window, seconds);
}

}  // namespace ck::headless
