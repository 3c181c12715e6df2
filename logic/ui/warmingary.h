// The stacked notice: hidden 4 s after it shows, its text cleared once hidden.
#pragma once

#include "logic/ui/warming.h"

namespace ck::ui {

class warmingary : public NoticeWindow {
public:
    static constexpr const char* kWindow = "warmingary";
    explicit warmingary(Game& game) : NoticeWindow(game, kWindow, 22) {}

    void OnShow(const Value& window);
    void OffShowOver(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
