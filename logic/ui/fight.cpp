#include "fight.h"

#include "../core/game.h"
#include "../scripts/global.h"
#include "uiglobal.h"

namespace ck::ui {

fight::fight(Game& game) : Module(game) { game.registerTable("fight", *this); }

const MethodTable& fight::Methods() {
    static const MethodTable t{{"OnLevelUp", &fight::OnLevelUp}};
    return t;
}

double fight::OnLevelUp(const Value&, const Value&, double) {
    double grade = host().entities().GetPlayer().GetCurGrade();
    int id = grade >= 60 ? ACHV_LV_4 : grade >= 40 ? ACHV_LV_3 : grade >= 20 ? ACHV_LV_2 : grade >= 10 ? ACHV_LV_1 : 0;
    auto& g = game().global();
    if (id && !g.g_achvInfo[id]) {
        game().uiglobal().ShowPopWnd(id);
        g.g_achvInfo[id] = true;
    }
    return 1;
}

}  // namespace ck::ui
