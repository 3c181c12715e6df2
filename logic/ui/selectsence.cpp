#include "selectsence.h"

#include "../core/game.h"

namespace ck::ui {

selectsence::selectsence(Game& game) : Module(game) { game.registerTable("selectsence", *this); }

void selectsence::SelectPreScence() { ++m_preScenceCalls; }

const MethodTable& selectsence::Methods() {
    static const MethodTable t{{"SelectPreScence", &selectsence::SelectPreScence}};
    return t;
}

}  // namespace ck::ui
