/*
 * Constructs the window modules in a fixed order and hands each one over to the game through
 * adoptWindow.
 */
#include "logic/core/windows.h"

#include <memory>

#include "logic/core/game.h"
#include "logic/ui/achieve.h"
#include "logic/ui/blackshield.h"
#include "logic/ui/chest.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/figure.h"
#include "logic/ui/fight.h"
#include "logic/ui/helpfrm.h"
#include "logic/ui/illustration.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/itemtips.h"
#include "logic/ui/leveltip.h"
#include "logic/ui/logofrm.h"
#include "logic/ui/loading.h"
#include "logic/ui/losemenu.h"
#include "logic/ui/map.h"
#include "logic/ui/market.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/openeggani.h"
#include "logic/ui/pause.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/popwnd.h"
#include "logic/ui/revive.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/prompt.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/timecount.h"
#include "logic/ui/tolviclogo.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/traplist.h"
#include "logic/ui/warming.h"
#include "logic/ui/warmingary.h"
#include "logic/ui/whiteshield.h"

namespace ck::ui {

namespace {
// The comma fold runs strictly left to right, and each module is adopted before the next one is
// constructed. Make<pause, leveltip>(game), for example, makes pause, adopts it, and only then
// constructs leveltip. The order of the template arguments is therefore the order of creation.
template <class... T>
void Make(Game& game) {
    (game.adoptWindow(std::make_unique<T>(game)), ...);
}
}  // namespace

// Each call constructs a fresh set of modules. The Make calls run from top to bottom, so moving a
// name within a list or between lists changes when its constructor runs relative to the others.
void CreateWindowModules(Game& game) {
    // The kit's overlays and notices.
    Make<blackshield, whiteshield, prompt, talkdialog, warming, warmingary, itemtips, illustration, popwnd>(game);
    // HUD, game flow and shop windows the kit reaches.
    Make<playerteach_ui, fight, itemlist, losemenu, market, chest, nomoneytip, nogoldtip, tabpetframe, openeggani>(game);
    Make<pause, leveltip, traplist, tabtrapframe, revive>(game);
    // Start-up and front end.
    Make<tolviclogo, logofrm, selectsence>(game);
    Make<loading, figure, map, crystaladd, timecount, achieve, helpfrm>(game);
}

}  // namespace ck::ui
