/*
 * Sets the wave banner's window priority and its number's offset direction.
 */
#include "logic/ui/nextwavetip.h"

#include "host/ui/static.h"

namespace ck::ui {

void WaveBanner::OnInit() {
    m_window->SetPriority(2);
    Child<UiNumber>("Cur")->SetOffsetDir(2);
}

}  // namespace ck::ui
