/*
 * Looks up an egg row's two pay buttons and its number text, then sets the number's colour,
 * alignment and size.
 */
#include "logic/ui/peteggframe.h"

#include "host/ui/button.h"
#include "host/ui/static.h"

namespace ck::ui {

void peteggframe::OnInit() {
    m_goldPay = Child<UiButton>("goldpayegg");
    m_diaPay = Child<UiButton>("diamondpayegg");
    m_eggNum = Child<UiStatic>("eggNum");
    m_eggNum->SetColor(240, 150, 8);
    m_eggNum->SetAlign(0, 0);
    m_eggNum->SetFontSize(24);
}

}  // namespace ck::ui
