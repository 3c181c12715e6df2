// The tutorial driver.
#pragma once

#include "../core/module.h"

namespace ck::ui {

// Lesson indices of the in-battle item lessons.
struct TeachItemNameIndex {
    static constexpr int ITEM_DRUG_CURE = 9;  // the cure potion "rdcpoison"
};

class playerteach_ui : public Module {
public:
    explicit playerteach_ui(Game& game);

    // The in-battle potion lesson; the two leading values are not read.
    double DrugTeach(const Value& lp, const Value& wp, double index);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui

namespace ck::scripts {
using ui::TeachItemNameIndex;
}
