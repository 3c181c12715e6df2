#include "fight.h"

namespace ck::ui {

double fight::PetHungryDialogOff(const Value&, const Value&, const Value&) {
    layout().ShowWindow("talkdialog", false);
    m_hungryPet.clear();
    return 1;
}

const MethodTable& fight::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"PetHungryDialogOff", &fight::PetHungryDialogOff}}};
    return t;
}

}  // namespace ck::ui
