// Windows and controls the agents read every frame, looked up by name until they exist and
// then held: the window system never takes a window down nor a control out of one, so a
// node once found answers as a fresh lookup would. Table rows come and go: a name that
// finds a row is looked up again at each ask.
#pragma once

#include <string_view>

namespace ck::headless {

class HNode;
class WindowSystem;

class WindowHandle {
public:
    explicit constexpr WindowHandle(std::string_view name) : name_(name) {}
    // As WindowSystem::findFrame(name).
    HNode* frame(WindowSystem& ws);
    // As WindowSystem::isVisible(name).
    bool visible(WindowSystem& ws);
    // The window found, for that window system.
    bool holds(const WindowSystem& ws) const { return node_ && of_ == &ws; }
    std::string_view name() const { return name_; }

private:
    std::string_view name_;
    HNode* node_ = nullptr;
    const WindowSystem* of_ = nullptr;
};

class ControlHandle {
public:
    constexpr ControlHandle(std::string_view window, std::string_view control) : window_(window), control_(control) {}
    // As WindowSystem::findControl(window, control).
    HNode* get(WindowSystem& ws);
    WindowHandle& window() { return window_; }

private:
    WindowHandle window_;
    std::string_view control_;
    HNode* node_ = nullptr;
};

}  // namespace ck::headless
