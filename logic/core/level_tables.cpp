/*
 * Builds the level and start-menu tables in one pass: CreateLevelTables names the types, and Make
 * constructs one on the heap from the game and gives up its ownership to that game. A new table
 * needs both its include and its own Make line, since the include alone creates nothing.
 */
#include "logic/core/level_table.h"

#include <memory>

#include "logic/core/game.h"
#include "logic/scripts/levels/colosseum_1.h"
#include "logic/scripts/levels/acdemy_1r_1.h"
#include "logic/scripts/levels/acdemy_1r_2.h"
#include "logic/scripts/levels/acdemy_1r_3.h"
#include "logic/scripts/levels/acdemy_1r_chl.h"
#include "logic/scripts/levels/acdemy_1r_tro.h"
#include "logic/scripts/levels/acdemy_1r_cs.h"
#include "logic/scripts/levels/town_2r_1.h"
#include "logic/scripts/levels/town_2r_2.h"
#include "logic/scripts/levels/town_2r_3.h"
#include "logic/scripts/levels/town_2r_chl.h"
#include "logic/scripts/levels/town_2r_tro.h"
#include "logic/scripts/levels/town_2r_cs.h"
#include "logic/scripts/levels/acdemy_3r_1.h"
#include "logic/scripts/levels/acdemy_3r_2.h"
#include "logic/scripts/levels/acdemy_3r_3.h"
#include "logic/scripts/levels/acdemy_3r_chl.h"
#include "logic/scripts/levels/acdemy_3r_tro.h"
#include "logic/scripts/levels/acdemy_3r_cs.h"
#include "logic/scripts/levels/town_night.h"
#include "logic/scripts/levels/town_night_2.h"
#include "logic/scripts/levels/town_night_3.h"
#include "logic/scripts/levels/town_night_chl.h"
#include "logic/scripts/levels/town_night_tro.h"
#include "logic/scripts/levels/underground_mine_1.h"
#include "logic/scripts/levels/underground_mine_2.h"
#include "logic/scripts/levels/underground_mine_3.h"
#include "logic/scripts/levels/underground_mine_chl.h"
#include "logic/scripts/levels/underground_mine_tro.h"
#include "logic/scripts/levels/underground_mine_cs.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"
#include "logic/scripts/uiscene/mmn_startmenu_cs.h"

namespace ck::scripts {

namespace {
// T cannot be deduced from the argument, so the caller must name it.
template <class T>
void Make(Game& game) {
    // For a type built on LevelScriptTable, the base constructor has already registered the path
    // before this handover. If a constructor throws, nothing is handed over and the tables after
    // it are not made.
    game.adopt(std::make_unique<T>(game));
}
}  // namespace

// Nothing here guards against a second call, which would construct every table again.
void CreateLevelTables(Game& game) {
    // Order matters to constructors: colosseum_1 is built and handed over before acdemy_1r_1 is
    // constructed, so a constructor cannot count on a table listed below its own.
    Make<levels::colosseum_1>(game);
    Make<levels::acdemy_1r_1>(game);
    Make<levels::acdemy_1r_2>(game);
    Make<levels::acdemy_1r_3>(game);
    Make<levels::acdemy_1r_chl>(game);
    Make<levels::acdemy_1r_tro>(game);
    Make<levels::acdemy_1r_cs>(game);
    Make<levels::town_2r_1>(game);
    Make<levels::town_2r_2>(game);
    Make<levels::town_2r_3>(game);
    Make<levels::town_2r_chl>(game);
    Make<levels::town_2r_tro>(game);
    Make<levels::town_2r_cs>(game);
    Make<levels::acdemy_3r_1>(game);
    Make<levels::acdemy_3r_2>(game);
    Make<levels::acdemy_3r_3>(game);
    Make<levels::acdemy_3r_chl>(game);
    Make<levels::acdemy_3r_tro>(game);
    Make<levels::acdemy_3r_cs>(game);
    Make<levels::town_night>(game);
    Make<levels::town_night_2>(game);
    Make<levels::town_night_3>(game);
    Make<levels::town_night_chl>(game);
    Make<levels::town_night_tro>(game);
    Make<levels::underground_mine_1>(game);
    Make<levels::underground_mine_2>(game);
    Make<levels::underground_mine_3>(game);
    Make<levels::underground_mine_chl>(game);
    Make<levels::underground_mine_tro>(game);
    Make<levels::underground_mine_cs>(game);
    // These two live in uiscene rather than levels, but Make asks the same of them: a constructor
    // that takes just the game.
    Make<uiscene::mmn_startmenu>(game);
    Make<uiscene::mmn_startmenu_cs>(game);
}

}  // namespace ck::scripts
