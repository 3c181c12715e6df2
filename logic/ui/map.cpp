#include "logic/ui/map.h"

#include "host/ui/panels.h"

namespace ck::ui {

void map::OnInit() {
    m_smallmap = Child<UiMiniMap>("smallmap");
    m_window->SetPriority(2);
    // The crystal's mark loops (flag 1); the alarm and the spawn warning play a set number
    // of times. The spawn warning's image is the game's own "ui/mapsg.uim".
    m_smallmap->LoadAnimatin("mapcrystal", "ui/crystal.uim", 1);
    m_smallmap->LoadAnimatin("crystalattack", "ui/attack.uim", 0);
    m_smallmap->LoadAnimatin("newenemy", "ui/mapsg.uim", 0);
}

}  // namespace ck::ui
