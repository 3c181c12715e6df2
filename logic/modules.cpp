// The module list: every module of the game, made once in load order (each loads
// what it needs before itself) and destroyed in reverse. Nothing includes this file;
// a new module adds its line here and touches no shared header.
#include <memory>

#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/ac_summoner.h"
#include "logic/objects/enemy/troll_mine/troll_mine_callback.h"
#include "logic/scripts/ach.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_acdemy_1r.h"
#include "logic/scripts/ai/ai_acdemy_1r_tro.h"
#include "logic/scripts/ai/ai_town_2r_1.h"
#include "logic/scripts/ai/ai_town_2r_tro.h"
#include "logic/scripts/ai/ai_acdemy_3r_1.h"
#include "logic/scripts/ai/ai_acdemy_3r_tro.h"
#include "logic/scripts/ai/ai_town_night.h"
#include "logic/scripts/ai/ai_town_night_tro.h"
#include "logic/scripts/ai/ai_underground_mine.h"
#include "logic/scripts/ai/ai_underground_mine_tro.h"
#include "logic/scripts/ai/ai_town_day.h"
#include "logic/scripts/base.h"
#include "logic/scripts/create_trap.h"
#include "logic/scripts/dataglobal.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/enemy_table.h"
#include "logic/scripts/enemyselector.h"
#include "logic/scripts/exl_pet_ability.h"
#include "logic/scripts/gamedatamgr.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/losehelp.h"
#include "logic/scripts/moneycontrol.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/pet_callback.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/playerexp.h"
#include "logic/scripts/portal_arena.h"
#include "logic/scripts/property.h"
#include "logic/scripts/property_pet.h"
#include "logic/scripts/property_wand.h"
#include "logic/scripts/talent_tree.h"
#include "logic/scripts/talentmgr.h"
#include "logic/scripts/traps.h"
#include "logic/scripts/scenario.h"
#include "logic/scripts/entity/AICheckInBox.h"
#include "logic/scripts/levels/bosses.h"
#include "logic/scripts/levels/drawingroom.h"
#include "logic/scripts/levels/town.h"
#include "logic/scripts/uiscene/mmn_startmenu.h"
#include "logic/ui/abilityindex.h"
#include "logic/ui/achieve.h"
#include "logic/ui/autoattack.h"
#include "logic/ui/blackshield.h"
#include "logic/ui/buymaterial.h"
#include "logic/ui/channel.h"
#include "logic/ui/chest.h"
#include "logic/ui/chestnomoneytip.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/drugtableitem.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/fight.h"
#include "logic/ui/fightsyn.h"
#include "logic/ui/figure.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/gradetip.h"
#include "logic/ui/helpfrm.h"
#include "logic/ui/illustration.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/itemtips.h"
#include "logic/ui/leveltip.h"
#include "logic/ui/loading.h"
#include "logic/ui/logofrm.h"
#include "logic/ui/losemenu.h"
#include "logic/ui/map.h"
#include "logic/ui/market.h"
#include "logic/ui/nextwavetip.h"
#include "logic/ui/nodia.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/noitemtip.h"
#include "logic/ui/storewarm.h"
#include "logic/ui/tiphasbuy.h"
#include "logic/ui/tipnotbuy.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/noneedblood.h"
#include "logic/ui/openeggani.h"
#include "logic/ui/pause.h"
#include "logic/ui/pausemenu.h"
#include "logic/ui/petgrade.h"
#include "logic/ui/player_crystal_talent.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/popwnd.h"
#include "logic/ui/prompt.h"
#include "logic/ui/quitgame.h"
#include "logic/ui/resettalent.h"
#include "logic/ui/restartconfirm.h"
#include "logic/ui/revive.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/setting.h"
#include "logic/ui/tabdrugframe.h"
#include "logic/ui/tabhotframe.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/petmerge.h"
#include "logic/ui/openegglost.h"
#include "logic/ui/peteggframe.h"
#include "logic/ui/emptyegg.h"
#include "logic/ui/pettable.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/talkdialog.h"
#include "logic/ui/firetalent.h"
#include "logic/ui/icetalent.h"
#include "logic/ui/talenttip.h"
#include "logic/ui/talenttree.h"
#include "logic/ui/talenttreedef.h"
#include "logic/ui/thundertalent.h"
#include "logic/ui/timecount.h"
#include "logic/ui/tolviclogo.h"
#include "logic/ui/mainmenu.h"
#include "logic/ui/coplogo.h"
#include "logic/ui/enginelogo.h"
#include "logic/ui/credit.h"
#include "logic/ui/gamequlity.h"
#include "logic/ui/gametypefrm.h"
#include "logic/ui/exchgold.h"
#include "logic/ui/recommend.h"
#include "logic/ui/recommendcf.h"
#include "logic/ui/recmdnomoneytip.h"
#include "logic/ui/buyconfirm.h"
#include "logic/ui/equip.h"
#include "logic/ui/drug.h"
#include "logic/ui/trap.h"
#include "logic/ui/drugframe.h"
#include "logic/ui/equipframe.h"
#include "logic/ui/traplist.h"
#include "logic/ui/trapupgrade.h"
#include "logic/ui/petlist.h"
#include "logic/ui/uientry.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/warming.h"
#include "logic/ui/warmingary.h"
#include "logic/ui/waveovertip.h"
#include "logic/ui/whiteshield.h"
#include "logic/ui/winmenu.h"

namespace ck {

namespace {
template <class... T>
void Make(Game& game) {
    (game.adoptModule(std::make_unique<T>(game)), ...);
}
}  // namespace

void Game::createModules() {
    using namespace scripts;
    using namespace ui;
    Make<playerexp, scripts::global>(*this);
    global_ = &module<scripts::global>();
    // scripts/library loads actor_callback right after base.
    Make<base, actor_callback, create_trap, dataglobal, portal_arena, drop>(*this);
    Make<uientry, channel, talentmgr, gamedatamgr, GameEntry, ac_summoner, library, MoneyControl, uiglobal>(*this);
    // The roster, which the wave manager and the level scripts load.
    Make<enemy_table, enemyselector>(*this);
    // The catalogue: its records load before the table that gathers them; the pet
    // records draw on the pools of exl_pet_ability.
    Make<abilityindex, pet_ability, exl_pet_ability, traps, property_pet, pet_egg, property_wand, property>(*this);
    Make<petgrade, pet_callback>(*this);  // the pet callbacks load with the catalogue
    Make<defencetower>(*this);
    // Routing: the route points, goal and portals, then each map's graph, which loads them first.
    Make<ai::ai>(*this);
    Make<ai::ai_acdemy_1r, ai::ai_acdemy_1r_tro, ai::ai_town_2r_1, ai::ai_town_2r_tro, ai::ai_acdemy_3r_1,
         ai::ai_acdemy_3r_tro, ai::ai_town_night, ai::ai_town_night_tro, ai::ai_underground_mine,
         ai::ai_underground_mine_tro, ai::ai_town_day>(*this);
    Make<scenario>(*this);  // the escape levels' first-time tip
    // Loaded by the host (progress queries) and by the defeat screen (advice).
    Make<ach, losehelp>(*this);
    // Loaded by the host with the mine troll's assets.
    Make<objects::enemy::troll_mine::troll_mine_callback>(*this);

    // Window modules, made with the layout and named like their windows.
    // The kit's overlays and notices.
    Make<blackshield, whiteshield, prompt, talkdialog, warming, warmingary, itemtips, illustration, popwnd>(*this);
    // HUD, game flow and shop windows the kit reaches.
    Make<playerteach_ui, fight, itemlist, losemenu, market, chest, nomoneytip, nogoldtip, tabpetframe, openeggani>(*this);
    Make<pause, leveltip, traplist, tabtrapframe, revive>(*this);
    // The market's tab pages and the dialogs it opens.
    Make<tabstaffframe, player_crystal_talent, talenttree, resettalent, frameof3d, equipupgrade>(*this);
    Make<buymaterial>(*this);
    Make<petmerge, openegglost, peteggframe, emptyegg, pettable>(*this);
    Make<tabdrugframe>(*this);
    Make<tabhotframe>(*this);
    Make<drugtableitem>(*this);
    Make<trapupgrade>(*this);
    Make<ui::petlist>(*this);
    Make<nodia>(*this);
    Make<tiphasbuy>(*this);
    Make<tipnotbuy>(*this);
    Make<storewarm>(*this);
    // The victory screen and what it opens.
    Make<winmenu, chestnomoneytip, gradetip>(*this);
    // Start-up and front end.
    Make<tolviclogo, logofrm, selectsence>(*this);
    Make<mainmenu, coplogo, enginelogo, credit, gamequlity, gametypefrm>(*this);
    // The offers nothing opens.
    Make<exchgold, recommend, recommendcf, recmdnomoneytip>(*this);
    // The older market's tabs, then its confirm dialogs, which load them.
    Make<equip, drug, trap, drugframe, equipframe>(*this);
    Make<buyconfirm, buydiaconfirm, buygoldconfirm>(*this);
    Make<loading, figure, map, crystaladd, timecount, achieve, helpfrm>(*this);
    Make<fightsyn, pausemenu>(*this);
    Make<setting, quitgame, restartconfirm, nextwavetip, waveovertip, autoattack, noneedblood, noitemtip>(*this);
    Make<talent_tree, talenttreedef, firetalent, icetalent, thundertalent, talenttip>(*this);

    Make<SaveData>(*this);
    // The level modules' own globals and functions, which outlive each visit's table.
    Make<uiscene::mmn_startmenu_module, levels::drawingroom_module, levels::town_module>(*this);
    Make<entity::AICheckInBox>(*this);  // an editor's description no scene uses
    Make<levels::bosses>(*this);  // the boss arena's set-up and boss table
    // Last: the level table of a visit leans on every module above.
    Make<LevelTables>(*this);
}

}  // namespace ck
