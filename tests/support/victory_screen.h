// A won level's victory screen without playing the level: the prizes drawn, the
// level's scene and level set as a load leaves them, and the screen shown as the
// wave manager shows it at the end of its win count-down.
#pragma once

#include "headless/ui/controls.h"
#include "host/ui/button.h"
#include "logic/GameEntry.h"
#include "logic/scripts/global.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck::testing {

struct VictoryScreen : UiKit {
    VictoryScreen() { host().world().LoadProperty("scripts/property"); }

    // The level in play, as its load left it.
    void inLevel(double scene, double level) {
        gl().g_curScene = scene;
        gl().g_curLevel = level;
        host().level().loadedScene = scene;
        host().level().loadedLevel = level;
    }
    void show() {
        ws().HideAll();
        kit().ShowFighMenu(0);
        ws().ShowWindow("winmenu", true);
        ws().ShowWindow("crystaladd", false);
        UiWindow& win = ws().GetFrame("winmenu");
        win.Child<UiButton>("NextLevel").Show(false);
        win.Child<UiButton>("Quit").Show(false);
    }
    void win(double scene, double level) {
        inLevel(scene, level);
        show();
    }
    // The whole show animation: every stage, the chests, the end of the effect.
    void rollUp() { Seconds(4); }
    void setDifficulty(double d) { logic().module<GameEntry>().SetGameDifficulty(d); }
    double difficulty() { return logic().module<GameEntry>().GetGameDifficulty(); }
    bool visibleControl(const char* window, const char* name) { return control(window, name).visible; }
    bool usable(const char* window, const char* name) { return control(window, name).usable; }
    headless::HChestStrip& strip() { return ControlOf<headless::HChestStrip>(*this, "chest", "ChestAni"); }
};

}  // namespace ck::testing
