#include "playerteach_ui.h"

#include "../core/game.h"

namespace ck::ui {

playerteach_ui::playerteach_ui(Game& game) : Module(game) { game.registerTable("playerteach_ui", *this); }

const MethodTable& playerteach_ui::Methods() {
    static const MethodTable t{{"DrugTeach", &playerteach_ui::DrugTeach}};
    return t;
}

double playerteach_ui::DrugTeach(const Value&, const Value&, double index) {
    if (index == TeachItemNameIndex::ITEM_DRUG_CURE) host().items().AddItem("drug", "rdcpoison");
    host().layout().ShowWindow("prompt", true);
    return 1;
}

}  // namespace ck::ui
