// The shape of every window module: a table named like its window, holding the
// window and the controls it drives (fetched once in Init), answering the window's
// events and the handlers its layout names.
#pragma once

#include <string>
#include <string_view>

#include "host/global.h"
#include "host/layout.h"
#include "host/ui/window.h"
#include "logic/core/module.h"

namespace ck::ui {

inline constexpr double KEY_ESC = 27;

class WindowModule : public Module {
public:
    // Registers the module under its window's name for the host's window events.
    WindowModule(Game& game, std::string window);
    ~WindowModule() override;
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;

    const std::string& windowName() const { return name_; }
    UiWindow* window() const { return m_window; }

    // Window events every module answers.
    void Init(UiWindow* window);
    // Escape (the phone's back key) acts like the window's own back button;
    // every key is consumed.
    bool OnKeyUp(UiWindow* window, double key);

    static const MethodTable& Methods();
    // For windows that take no keys (the HUD's panels): the back key passes them by
    // to the window beneath.
    static const MethodTable& KeylessMethods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    // Fetch the controls, style them and set the layer.
    virtual void OnInit() {}
    // The window's close or back action.
    virtual void OnBack() {}

    // Events carry the object they belong to; a module acts only on its own.
    bool IsOwn(const Value& object) const { return m_window && object.asHost() == m_window; }
    template <class T>
    T* Child(std::string_view name) const { return &m_window->Child<T>(name); }

    Global& global() const;
    Layout& layout() const;
    void PlaySound(std::string_view path) const { global().PlaySound(path, 0); }

    UiWindow* m_window = nullptr;

private:
    std::string name_;
};

}  // namespace ck::ui
