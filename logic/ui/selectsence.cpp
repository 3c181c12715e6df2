#include "logic/ui/selectsence.h"

#include "logic/core/game.h"

namespace ck::ui {

void selectsence::SelectPreScence() { ++m_preScenceCalls; }

const MethodTable& selectsence::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"SelectPreScence", &selectsence::SelectPreScence}}};
    return t;
}

}  // namespace ck::ui
