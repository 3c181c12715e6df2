/*
 * Fills the HUD mini-map once, when its window is set up, and afterwards answers the tutorial's
 * two calls. OnInit registers icons and scene maps by number and marker animations by name, all on
 * the same host control; the routed methods then start and stop the highlight it looked up.
 */
#include "logic/ui/map.h"

#include "host/ui/panels.h"
#include "host/ui/static.h"
#include "logic/core/game.h"

namespace ck::ui {

namespace {

struct Marker {
    const char* name;
    const char* path;
    double flag;  // 1: loops where it plays
};

// Icon kinds the host places: 0 the player, 1 an enemy, 2 and 4 a boss, 3 a tower, 5 the crystal.
constexpr const char* kIcons[] = {"PlayerIcon", "EnimyIcon", "Boss1Icon", "DwIcon", "Boss1Icon", "CrystalIcon"};
// By scene: 0 the boss arena, 1 the start menu, 2 to 6 the battle maps.
constexpr const char* kMaps[] = {"sence6", "sence1", "sence1", "sence2", "sence3", "sence4", "sence5"};
constexpr Marker kMarkers[] = {
    {"crystalattack", "ui/attack.uim", 0}, {"mapcrystal", "ui/crystal.uim", 1}, {"newenemy", "ui/mapsg.uim", 0},
    {"dt1", "ui/sdj1.uim", 0},            {"dt2", "ui/sdj2.uim", 0},           {"mission", "ui/misson.uim", 0},
    {"mission2", "ui/misson.uim", 0},
};

}  // namespace

void map::OnInit() {
    m_smallmap = Child<UiMiniMap>("smallmap");
    m_MapTeachAni = Child<UiStatic>("MapTeachAni");
    m_MapTeachAni->SetDisable(false);
    m_window->SetPriority(2);
    // The number handed over is the position in the array, so an entry inserted before the end
    // renumbers all that follow: "DwIcon" is kind 3 only because three entries precede it. The
    // scene maps below work the same way.
    for (double kind = 0; const char* image : kIcons) m_smallmap->AddIcons(kind++, image);
    for (double scene = 0; const char* image : kMaps) m_smallmap->AddMaps(scene++, image);
    for (const Marker& m : kMarkers) m_smallmap->LoadAnimatin(m.name, m.path, m.flag);
}

double map::PlayMapTeachAnimation(const Value&, const Value&, const Value&) {
    // The pointer is null until OnInit has run; a call before that does nothing and still returns
    // 1. The -1 keeps the highlight looping until StopapTeachAnimation.
    if (m_MapTeachAni) m_MapTeachAni->PlayAnimation(-1);
    return 1;
}

double map::StopapTeachAnimation(const Value&, const Value&, const Value&) {
    if (m_MapTeachAni) m_MapTeachAni->StopAnimation();
    return 1;
}

const MethodTable& map::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"PlayMapTeachAnimation", &map::PlayMapTeachAnimation},
                                {"StopapTeachAnimation", &map::StopapTeachAnimation}}};
    return t;
}

}  // namespace ck::ui
