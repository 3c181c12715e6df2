#include "loading.h"

#include "uiglobal.h"

#include "../GameEntry.h"
#include "../core/game.h"

namespace ck::ui {

loading::loading(Game& game) : Module(game) { game.registerTable("loading", *this); }

void loading::OnClick(UiWindow*) {
    host().level().Resume();
    host().layout().ShowWindow("loading", false);
    game().uiglobal().ShowFighMenu(1);
    game().gameEntry().EnableShowSelectScence(true);
}

const MethodTable& loading::Methods() {
    static const MethodTable t{{"OnClick", &loading::OnClick}};
    return t;
}

}  // namespace ck::ui
