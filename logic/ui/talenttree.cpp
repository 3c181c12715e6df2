#include "logic/ui/talenttree.h"

#include "logic/core/game.h"
#include "logic/ui/achieve.h"
#include "logic/ui/market.h"

namespace ck::ui {

void talenttree::OnClose(const Value&) {
    game().module<achieve>().IsMarketOpen(false);
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow(market::kWindow, true);
}

const MethodTable& talenttree::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnClose", &talenttree::OnClose}}};
    return t;
}

}  // namespace ck::ui
