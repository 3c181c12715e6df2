#include "window_system.h"

#include <algorithm>

namespace ck::headless {

UiControl& HWindow::GetChild(std::string_view name, UiKind kind) {
    for (auto& [n, c] : children)
        if (n == name) {
            if (c->Kind() == kind) return *c;
            ws_.core().journal.error("control " + std::string(name) + " of window " + st.name + " is a " +
                                     UiKindName(c->Kind()) + ", asked for as " + UiKindName(kind));
            break;
        }
    std::unique_ptr<UiControl> made;
    std::string nm(name);
    switch (kind) {
        case UiKind::Button: made = std::make_unique<HButton>(ws_, nm, st.name); break;
        case UiKind::CheckButton: made = std::make_unique<HCheckButton>(ws_, nm, st.name); break;
        case UiKind::MiniMap: made = std::make_unique<HMiniMap>(ws_, nm, st.name); break;
        case UiKind::Window: made = std::make_unique<HWindow>(ws_, nm); break;
        default: made = std::make_unique<HStatic>(ws_, nm, st.name); break;
    }
    UiControl& ref = *made;
    bool exists = std::any_of(children.begin(), children.end(), [&](auto& p) { return p.first == name; });
    if (exists) strays.push_back(std::move(made));
    else children.emplace_back(nm, std::move(made));
    return ref;
}

void HMiniMap::PlayAnimation(std::string_view name, double times, const Vector3& pos) {
    std::string line = std::string(name) + " " + FormatNumber(times) + " at " + pos.ToString();
    playing.push_back(line);
    ws_.core().journal.add("minimap", line);
}

void HMiniMap::ResetMap() {
    playing.clear();
    ws_.core().journal.add("minimap", "reset");
}

void HMiniMap::SetSenceBox(std::string_view name) {
    senceBox = std::string(name);
    ws_.core().journal.add("minimap", "scene box " + senceBox);
}

HWindow& WindowSystem::window(std::string_view name) {
    auto it = windows_.find(name);
    if (it != windows_.end()) return *it->second;
    auto w = std::make_unique<HWindow>(*this, std::string(name));
    auto& ref = *w;
    windows_.emplace(std::string(name), std::move(w));
    return ref;
}

bool WindowSystem::isVisible(std::string_view name) const {
    auto it = windows_.find(name);
    return it != windows_.end() && it->second->st.visible;
}

std::vector<std::string> WindowSystem::visibleWindows() const {
    std::vector<std::string> out;
    for (const auto& [n, w] : windows_)
        if (w->st.visible) out.push_back(n);
    return out;
}

Value WindowSystem::raise(std::string_view window, std::string_view event, Args args) {
    Entry* e = core_.logic;
    if (!e || !e->HasMethod(window, event)) return {};
    return e->CallTable(window, event, args);
}

void WindowSystem::ShowWindow(std::string_view name, bool show) {
    HWindow& w = window(name);
    if (w.st.visible == show) return;
    core_.journal.add("window", std::string(show ? "show " : "hide ") + std::string(name));
    w.st.visible = show;
    Value a[] = {Value(static_cast<UiWindow*>(&w))};
    raise(name, show ? "OnShow" : "OffShow", a);
    raise(name, show ? "OnShowOver" : "OffShowOver", a);
}

void WindowSystem::DoModule(std::string_view name) {
    core_.journal.add("window", "module " + std::string(name));
    ShowWindow(name, true);
}

void WindowSystem::HideAll() {
    hiddenByHideAll_.clear();
    for (auto& [n, w] : windows_)
        if (w->st.visible) hiddenByHideAll_.push_back(n);
    for (const auto& n : hiddenByHideAll_) ShowWindow(n, false);
}

void WindowSystem::ShowAll() {
    auto again = std::move(hiddenByHideAll_);
    hiddenByHideAll_.clear();
    for (const auto& n : again) ShowWindow(n, true);
}

void WindowSystem::AddActive(std::string_view name) { core_.journal.add("window", "active " + std::string(name)); }

void WindowSystem::EnableGameInput(bool on) {
    gameInput_ = on;
    core_.journal.add("input", on ? "on" : "off");
}

void WindowSystem::EnableMovieScreen(bool on) {
    movieScreen_ = on;
    core_.journal.add("moviescreen", on ? "on" : "off");
}

void WindowSystem::LoadFile(std::string_view path) { core_.journal.add("uiload", std::string(path)); }
void WindowSystem::LoadLanguageText(std::string_view path) { core_.journal.add("uitext", std::string(path)); }

void WindowSystem::armTimer(UiControl& control, const std::string& window, double seconds) {
    timers_.push_back({&control, window, seconds});
}

void WindowSystem::tick(double dt) {
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->remaining -= dt;
        if (it->remaining <= 0) {
            due.push_back(*it);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) {
        Value a[] = {Value(static_cast<HostObject*>(t.control))};
        raise(t.window, "OnTimingMsg", a);
    }
}

}  // namespace ck::headless
