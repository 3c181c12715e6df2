#include "logic/ui/blackshield.h"

#include "logic/core/game.h"

namespace ck::ui {

void blackshield::OnInit() {
    st = Child<UiStatic>("st");
    m_window->SetPriority(0);
}

void blackshield::EffectOn(const Value&) {}

// After the first start the fades settle to a fixed pace.
void blackshield::EffectOff(const Value&) {
    if (!m_window) return;
    if (host().items().IsStartGame()) m_window->SetEffectTime(1, 0.7, 0.7);
}

const MethodTable& blackshield::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"EffectOn", &blackshield::EffectOn}, {"EffectOff", &blackshield::EffectOff}}};
    return t;
}

}  // namespace ck::ui
