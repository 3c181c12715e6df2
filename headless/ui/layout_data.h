// The headless layout: the windows the game addresses by name, their controls
// with kinds, the handlers the layout names, and the key frames of their show and
// hide effects. A window or control outside this data is misuse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/entry.h"
#include "host/ui/control.h"

namespace ck::headless {

struct ControlLayout {
    std::string_view name;
    UiKind kind = UiKind::Static;
    std::string_view handler = {};  // method of the window module a click calls
};

// A key frame of a show or hide effect: the method it calls, seconds after the effect began.
struct KeyFrame {
    constexpr KeyFrame(const char* n, double t = 0) : name(n), at(t) {}
    constexpr KeyFrame(std::string_view n, double t = 0) : name(n), at(t) {}
    std::string_view name;
    double at = 0;
};

struct WindowLayout {
    std::string_view name;
    std::vector<ControlLayout> controls;
    std::vector<KeyFrame> showFrames = {};  // key frames of the show effect, in order
    std::vector<KeyFrame> hideFrames = {};  // key frames of the hide effect
    // A row template of tables: not a window of its own (no Init at layout load),
    // its controls are copied into every row made from it.
    bool rowTemplate = false;
    UiKind kind = UiKind::Window;
    // Drawn over the whole screen: the windows beneath it take no touch while it shows.
    bool fullScreen = false;
    // The control that OnShow carries in place of the window, "" for the window itself.
    std::string_view showCarries = {};
    // The method a tap on the window itself (not on one of its controls) calls; "" for none.
    std::string_view tapHandler = {};
    // Controls the show effect starts hidden, for its key frames' handlers to reveal.
    std::vector<std::string_view> hiddenAtShow = {};
    // The window's own size, centred on the screen until it is moved; 0 for the whole screen.
    double width = 0, height = 0;
};

inline constexpr double kScreenWidth = 1024, kScreenHeight = 768;

// The one table; a new window goes in here.
const std::vector<WindowLayout>& LayoutWindows();
const WindowLayout* FindWindowLayout(std::string_view name);
const ControlLayout* FindControlLayout(const WindowLayout& window, std::string_view name);

// Every handler that a layout binds (control handlers and key frames) that the logic
// neither defines nor knows as pending, one misuse line each.
std::vector<std::string> UnboundHandlers(const std::vector<WindowLayout>& layout, const Entry& logic);

// The layout file whose load creates the windows and raises their Init.
inline constexpr std::string_view kLayoutFile = "ui/ui.lyt";
// The event the layout binds to a window shown while a scene loads, fired when loading ends.
inline constexpr std::string_view kLoadOverEvent = "loadover";

}  // namespace ck::headless
