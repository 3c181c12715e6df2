#include "uiglobal.h"

#include "../core/game.h"
#include "../scripts/global.h"

namespace ck::ui {

uiglobal::uiglobal(Game& game) : Module(game) {}

void uiglobal::ShowPopWnd(double id) {
    auto& flags = game().global().g_achvInfo;
    int i = static_cast<int>(id);
    if (i < 1 || i >= static_cast<int>(std::size(flags)) || flags[i]) return;
    Layout& layout = host().layout();
    layout.ShowWindow("popwnd", false);
    layout.ShowWindow("popwnd", true);
    host().items().InserAchieveAward(id);
}

}  // namespace ck::ui
