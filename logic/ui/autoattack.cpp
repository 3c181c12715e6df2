/*
 * Shows the question of automatic or manual attack and carries out the answer. Opening the window
 * hides the fight menu, and both buttons end in one routine that stores the choice, passes it to
 * the player, gives input back and brings the menu up again.
 */
#include "logic/ui/autoattack.h"

#include "host/entity.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/setting.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void autoattack::OnInit() {
    struct Text {
        const char* name;
        double r, g, b;
    };
    // "ExInfo" is only styled; OnShow sets the text of the other two.
    for (const Text& t : {Text{"AutoIntro", 200, 182, 108}, Text{"AutoNoInfo", 200, 182, 108},
                          Text{"ExInfo", 123, 235, 32}}) {
        auto* st = Child<UiStatic>(t.name);
        st->SetColor(t.r, t.g, t.b);
        st->SetAlign(1, 1);
        st->SetFontSize(20);
    }
}

void autoattack::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    // Choose brings the menu back with 1 on either answer.
    game().module<uiglobal>().ShowFighMenu(0);
    Child<UiStatic>("AutoIntro")->SetText("autoatc");
    Child<UiStatic>("AutoNoInfo")->SetText("manuatc");
}

// "Yes" saves last and shows the HUD before; "No" saves right after hiding and shows the HUD last.
void autoattack::Choose(bool autoAtk) {
    auto& gl = game().global();
    auto& kit = game().module<uiglobal>();
    gl.g_bAutoAtk = autoAtk;
    // There may be no player. The choice is then still stored, saved and reported, and only the
    // steps on the player are left out.
    Player* player = LevelPlayer(game(), "autoattack");
    if (player) player->EnableAutoAttack(autoAtk);
    layout().ShowWindow(kWindow, false);
    if (!autoAtk) game().module<SaveData>().Save();
    gl.g_msg = "autoattack_clicked";
    host().ui().EnableGameInput(true);
    if (player) {
        // The state is reset before the logic runs again, so the player does not continue from
        // what it was doing.
        player->ResetState();
        player->PauseLogic(false);
    }
    if (autoAtk) kit.ShowFighMenu(1);
    // The button in the settings window is changed as well, so that it agrees with the choice made
    // here.
    layout().GetFrame("setting").Child<UiButton>("AutoAtk").PlaySymbol(autoAtk ? "AutoAtkD" : "AutoAtk");
    if (autoAtk) game().module<SaveData>().Save();
    global().EventNoticeEx("attackway", autoAtk ? "auto" : "manual");
    if (!autoAtk) kit.ShowFighMenu(1);
}

void autoattack::AutoClick(const Value&) { Choose(true); }
void autoattack::ShutAutoClick(const Value&) { Choose(false); }

// The handlers are looked up by these strings, so they must keep matching the callers.
const MethodTable& autoattack::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &autoattack::OnShow},
                                {"AutoClick", &autoattack::AutoClick},
                                {"ShutAutoClick", &autoattack::ShutAutoClick}}};
    return t;
}

}  // namespace ck::ui
