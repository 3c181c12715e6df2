// A story level in play (scene 4 level 1) with its HUD up and the potion lesson done,
// for the quick-use drawers.
#pragma once

#include <functional>
#include <string>

#include "headless/ui/controls.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/property.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

struct BattleHud : HeadlessGame {
    // catalogue: a change to the consumable records before the host first reads them.
    explicit BattleHud(const std::function<void(scripts::property&)>& catalogue = {}) {
        if (catalogue) catalogue(logic().module<scripts::property>());
        Boot();
        Frames(150);
        gl().g_bDrugTeach = true;
        EnterLevel(4, 1);
        Seconds(6);
        EXPECT_TRUE(Click("loading", "ClickBt"));
    }
    scripts::global& gl() { return logic().global(); }
    bool shown(const char* window) { return Visible(window); }
    headless::ControlState& control(const char* window, const char* name) {
        return ControlOf<headless::HNode>(*this, window, name).st;
    }
    std::string text(const char* window, const char* name) { return control(window, name).text; }
    Entity& crystal() {
        auto* level = dynamic_cast<scripts::LevelScriptTable*>(gl().g_curLevelEntity);
        EXPECT_TRUE(level && level->m_crystal);
        return *level->m_crystal;
    }
    void hold(const char* item, double n) {
        if (host().items().GetItemNum("drug", item) <= 0) host().items().AddItem("drug", item);
        host().items().SetItemNum("drug", item, n);
    }
    double held(const char* item) { return host().items().GetItemNum("drug", item); }
    // The drawer opened from the HUD's toggle; its rows are then built.
    void openDrawer() {
        if (!shown("itemlist")) {
            EXPECT_TRUE(Click("fight", "ItemShow"));
        }
    }
    double rowOf(const char* item) { return ControlOf<headless::HTable>(*this, "itemlist", "Item").OnSelectByName(item); }
    bool use(const char* item) { return TapRow("itemlist", "Item", rowOf(item)); }
    std::string cover(const char* item) {
        return ControlOf<headless::HCooldownMask>(*this, ("druglistFrm" + FormatNumber(rowOf(item))).c_str(), "PetMaskSt")
            .describe();
    }
    // The revive window up, to see a potion hide it.
    void ws_show_revive() { host().windows().ShowWindow("revive", true); }
    // The tutorial's arming of the drawer for a potion lesson.
    void call_teach(double nameIndex) {
        std::vector<Value> v{Value("lp"), Value("wp"), Value(nameIndex)};
        logic().CallTable("itemlist", "OnTeach", v);
    }
    size_t uses(double code) { return journal().count("itemuse", FormatNumber(code)); }
};

}  // namespace ck::testing
