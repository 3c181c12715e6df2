// Windows by name. Showing raises the window module's OnShow, the show effect's
// key frames, then OnShowOver; hiding raises OffShow, key frames, OffShowOver.
#pragma once

#include <string_view>

#include "host/ui/window.h"
#include "host/value.h"

namespace ck {

class Layout {
public:
    virtual ~Layout() = default;
    virtual void ShowWindow(std::string_view name, bool show) = 0;
    virtual void DoModule(std::string_view name) = 0;        // opens a window as a module
    virtual UiWindow& GetFrame(std::string_view name) = 0;   // the same object per name
    virtual void HideAll() = 0;                              // remembers what it hid
    virtual void ShowAll() = 0;                              // shows again what HideAll hid
    virtual void AddActive(std::string_view name) = 0;
    virtual void MoveToTop(std::string_view name) = 0;        // above every other shown window
    virtual Value GetResolution() = 0;
    // Scale of the layout on this screen against the layout's own size (1 on the layout's screen).
    virtual double GetFrameScale() = 0;
};

class UISystem {
public:
    virtual ~UISystem() = default;
    virtual void EnableGameInput(bool on) = 0;
    virtual void EnableMovieScreen(bool on) = 0;
    virtual void LoadFile(std::string_view path) = 0;
    virtual void LoadLanguageText(std::string_view path) = 0;
    virtual double GetCurLanguage() = 0;
};

}  // namespace ck
