/*
 * Builds the window modules at one place and hands each to the game, which takes over ownership
 * through a unique_ptr.
 */
#include "windows.h"

#include <memory>

#include "../core/game.h"
#include "achieve.h"
#include "blackshield.h"
#include "chest.h"
#include "crystaladd.h"
#include "figure.h"
#include "fight.h"
#include "helpfrm.h"
#include "illustration.h"
#include "itemlist.h"
#include "itemtips.h"
#include "leveltip.h"
#include "logofrm.h"
#include "loading.h"
#include "losemenu.h"
#include "map.h"
#include "market.h"
#include "nogoldtip.h"
#include "nomoneytip.h"
#include "openeggani.h"
#include "pause.h"
#include "playerteach_ui.h"
#include "popwnd.h"
#include "revive.h"
#include "selectsence.h"
#include "prompt.h"
#include "tabpetframe.h"
#include "tabtrapframe.h"
#include "timecount.h"
#include "tolviclogo.h"
#include "talkdialog.h"
#include "traplist.h"
#include "warming.h"
#include "warmingary.h"
#include "whiteshield.h"

namespace ck::ui {

namespace {
// The fold over the comma operator runs left to right, so windows are built and adopted in the
// order listed. Each T must be constructible from a Game& alone.
template <class... T>
void Make(Game& game) {
    (game.adoptWindow(std::make_unique<T>(game)), ...);
}
}  // namespace

// Splitting the list into several calls only groups it; the order runs on from one call to the
// next. A new window needs its header above and its class in one of these lists to be created
// here.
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
