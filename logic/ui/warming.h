// The notice windows ShowWarmingWnd fills: "warming" (one notice, hidden 2 s after
// its show effect starts) and, built on the same base, "warmingary".
#pragma once

#include "host/ui/static.h"
#include "logic/core/window_module.h"

namespace ck::ui {

// A notice on layer 2 with one text "Font", which hides itself when its timer runs out.
class NoticeWindow : public WindowModule {
public:
    NoticeWindow(Game& game, const char* window, double fontSize)
        : WindowModule(game, window), fontSize_(fontSize) {}

    void OnTimingMsg(const Value& object);

    UiStatic* m_font = nullptr;  // "Font"

protected:
    void OnInit() override;

private:
    double fontSize_;
};

class warming : public NoticeWindow {
public:
    static constexpr const char* kWindow = "warming";
    explicit warming(Game& game) : NoticeWindow(game, kWindow, 24) {}

    void WarmingOn(const Value& window);
    void WarmingOff(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
