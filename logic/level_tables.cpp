// The level modules: each path with the factory that runs its module and makes its
// table. Nothing else includes this file; a new level module adds its line here.
#include "logic/scripts/levels/level_table.h"

#include <memory>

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
#include "logic/scripts/levels/drawingroom.h"
#include "logic/scripts/levels/fireland_01.h"
#include "logic/scripts/levels/town_day.h"
#include "logic/scripts/levels/town.h"
#include "logic/scripts/uiscene/mmn_drawingroom.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"
#include "logic/scripts/uiscene/mmn_startmenu_cs.h"

namespace ck::scripts {

namespace {
// Instantiated once per listed level class. T needs a static Load that takes the game, a
// constructor that takes the game, and LevelScriptTable as a base so that the returned pointer
// converts. The caller owns the new table.
template <class T>
std::unique_ptr<LevelScriptTable> MakeLevel(Game& game) {
    // Load runs on every call and ahead of the constructor, so the constructor can rely on
    // whatever Load has set up.
    T::Load(game);
    return std::make_unique<T>(game);
}
// Pairs the path a level class declares in its own kPath with the factory for that class, so the
// list below need not repeat the path. Taking the address of MakeLevel<T> runs nothing: a level
// loads only when its factory is called.
template <class T>
std::pair<const std::string, LevelTables::Factory> Listed() {
    // The const key in the return type matches the map's value_type, which lets each Listed call
    // stand directly as an element of the initialiser list.
    return {T::kPath, &MakeLevel<T>};
}
}  // namespace

// The map is built on the first call and shared by later ones. UnresolvedNames looks paths up here
// to prove that each scene's level module exists, without running a factory.
const std::map<std::string, LevelTables::Factory, std::less<>>& LevelTables::Factories() {
    // Entries are sorted by path, so their order in this list has no effect on lookups. Each kPath
    // must be unique: with two equal paths the map would keep just one entry and report nothing.
    // std::less<> allows a lookup by string_view or literal without building a std::string.
    static const std::map<std::string, Factory, std::less<>> factories = {
        Listed<levels::colosseum_1>(),
        Listed<levels::acdemy_1r_1>(),
        Listed<levels::acdemy_1r_2>(),
        Listed<levels::acdemy_1r_3>(),
        Listed<levels::acdemy_1r_chl>(),
        Listed<levels::acdemy_1r_tro>(),
        Listed<levels::acdemy_1r_cs>(),
        Listed<levels::town_2r_1>(),
        Listed<levels::town_2r_2>(),
        Listed<levels::town_2r_3>(),
        Listed<levels::town_2r_chl>(),
        Listed<levels::town_2r_tro>(),
        Listed<levels::town_2r_cs>(),
        Listed<levels::acdemy_3r_1>(),
        Listed<levels::acdemy_3r_2>(),
        Listed<levels::acdemy_3r_3>(),
        Listed<levels::acdemy_3r_chl>(),
        Listed<levels::acdemy_3r_tro>(),
        Listed<levels::acdemy_3r_cs>(),
        Listed<levels::town_night>(),
        Listed<levels::town_night_2>(),
        Listed<levels::town_night_3>(),
        Listed<levels::town_night_chl>(),
        Listed<levels::town_night_tro>(),
        Listed<levels::underground_mine_1>(),
        Listed<levels::underground_mine_2>(),
        Listed<levels::underground_mine_3>(),
        Listed<levels::underground_mine_chl>(),
        Listed<levels::underground_mine_tro>(),
        Listed<levels::underground_mine_cs>(),
        Listed<uiscene::mmn_startmenu>(),
        Listed<uiscene::mmn_startmenu_cs>(),
        // Prototype levels and hubs that no scene loads.
        Listed<levels::fireland_01>(),
        Listed<levels::town_day>(),
        Listed<uiscene::mmn_drawingroom>(),
        Listed<levels::drawingroom>(),
        Listed<levels::town>(),
    };
    // A reference is enough, since the static map lives until the program ends.
    return factories;
}

}  // namespace ck::scripts
