/*
 * Supplies the steps from which battle levels assemble their Init and Update. The scene number
 * selects a row of kMaps, and the steps read routes, camera, light, music and tower budget from
 * it; the level number selects the mode: story above 0, challenge 0, escape -1, camera show -3.
 * Routes come before the wave reset, and the entity manager, player, crystal and towers are stored
 * in the level for later steps. A message left in m_msg is handed over in a later Update.
 */
#include "logic/scripts/levels/battle_level.h"

#include "host/game_trigger.h"
#include "host/host.h"
#include "host/towers.h"
#include "logic/scripts/levels/ambience.h"
#include "logic/core/game.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/ai/ai_acdemy_1r.h"
#include "logic/scripts/ai/ai_acdemy_1r_tro.h"
#include "logic/scripts/ai/ai_acdemy_3r_1.h"
#include "logic/scripts/ai/ai_acdemy_3r_tro.h"
#include "logic/scripts/ai/ai_town_2r_1.h"
#include "logic/scripts/ai/ai_town_2r_tro.h"
#include "logic/scripts/ai/ai_town_night.h"
#include "logic/scripts/ai/ai_town_night_tro.h"
#include "logic/scripts/ai/ai_underground_mine.h"
#include "logic/scripts/ai/ai_underground_mine_tro.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts {

namespace {

std::optional<double> NoTowerPoints(double) { return std::nullopt; }
std::optional<double> NineTowerPoints(double) { return 9; }
std::optional<double> TwentyTowerPoints(double) { return 20; }
// Challenge and escape get the same 20 as story level 3, the camera show 10. A level not listed
// yields nullopt, which leaves the budget untouched.
std::optional<double> SecondAcademyTowerPoints(double level) {
    if (level == 1) return 9;
    if (level == 2) return 10;
    if (level == 3 || level == 0 || level == -1) return 20;
    if (level == -3) return 10;
    return std::nullopt;
}

// Turns a module type and its builder method into a plain function that fits the table's pointers.
// Load runs first so that the module is there when it is asked for.
template <class RouteModule, void (RouteModule::*Builder)()>
void Routes(Game& game) {
    RouteModule::Load(game);
    (game.module<RouteModule>().*Builder)();
}

using namespace ai;
// Rows follow the field order of MapSettings. The Ambience rows can leave bgm and boss null
// because StartMusic reads those for Shared and Own alone; a row moved to either of these needs
// both, since a std::string cannot be made from a null pointer.
const MapSettings kMaps[] = {
    {2, &Routes<ai_acdemy_1r, &ai_acdemy_1r::initAIPoint_1>,
     &Routes<ai_acdemy_1r_tro, &ai_acdemy_1r_tro::initAIPoint_1_tro>, {-10, 43, 30}, std::nullopt, MapSettings::Music::Shared,
     "audio/msc_title.ogg", nullptr, "audio/msc_sceneboss.ogg", &NoTowerPoints},
    {3, &Routes<ai_town_2r_1, &ai_town_2r_1::initAIPoint_2>, &Routes<ai_town_2r_tro, &ai_town_2r_tro::initAIPoint_2_tro>, {26, 43, -26}, std::nullopt, MapSettings::Music::Ambience, nullptr,
     nullptr, nullptr, &NineTowerPoints},
    {4, &Routes<ai_acdemy_3r_1, &ai_acdemy_3r_1::initAIPoint_3>, &Routes<ai_acdemy_3r_tro, &ai_acdemy_3r_tro::initAIPoint_3_tro>, {20, 43, 29}, Vector3{-43, 80, -26}, MapSettings::Music::Own,
     "audio/msc_scene.ogg", "audio/msc_scene2.ogg", "audio/msc_sceneboss.ogg", &SecondAcademyTowerPoints},
    {5, &Routes<ai_town_night, &ai_town_night::initAIPoint_4>, &Routes<ai_town_night_tro, &ai_town_night_tro::initAIPoint_4_tro>, {26, 43, -26}, std::nullopt, MapSettings::Music::Ambience, nullptr,
     nullptr, nullptr, &TwentyTowerPoints},
    {6, &Routes<ai_underground_mine, &ai_underground_mine::initAIPoint_5>, &Routes<ai_underground_mine_tro, &ai_underground_mine_tro::initAIPoint_5_tro>, {19, 43, -34}, Vector3{40, 80, -26}, MapSettings::Music::Own,
     "audio/msc_scene.ogg", nullptr, "audio/msc_sceneboss2.ogg", &NoTowerPoints},
};

}  // namespace

// The result points into a static table and stays valid for the whole run. For nullptr, the steps
// that use map_ test it and do nothing.
const MapSettings* MapSettingsOf(double scene) {
    for (const MapSettings& m : kMaps)
        if (m.scene == scene) return &m;
    return nullptr;
}

BattleLevel::BattleLevel(Game& game, std::string modulePath, double scene, double level)
    : LevelScriptTable(game, std::move(modulePath)), scene_(scene), level_(level), map_(MapSettingsOf(scene)) {}

// Defined here, where ambience.h is included: the header only declares AmbienceSet, and the
// unique_ptr needs the full type to delete it.
BattleLevel::~BattleLevel() = default;

void BattleLevel::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    PlaceCamera();
    TakeCurrent();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    PresetTowers();
    ResetWaves();
    StartMusic();
    ModeExtras();
}

void BattleLevel::Update() {
    LevelScriptTable::Update();
    UpdateSequence();
    AdvanceTimer();
    HandleMessages();
    UpdateWaves();
    UpdatePortals();
    UpdateTowers();
    UpdateAmbience();
}

// ---- Init's steps ----

void BattleLevel::BuildRoutes() {
    if (map_) (isEscape() ? map_->escapeRoutes : map_->routes)(game());
}

void BattleLevel::PlaceCamera() {
    if (map_) host().global().LookAt(map_->eye, {0, 0, 0}, false);
}

void BattleLevel::TakeCurrent() {
    game().global().g_curLevelEntity = this;
    m_entMgr = &host().global().GetEntityManager();
}

void BattleLevel::PlacePlayer(bool withMapLight) {
    m_player = game().module<library>().setPlayer(m_playerPos);
    host().ui().EnableGameInput(true);
    m_player->ResetState();
    m_player->PauseLogic(false);
    // Three conditions: the caller wants the light, the scene has a map, and that map has a
    // direction. Scene 4 has one, scene 2 does not.
    if (withMapLight && map_ && map_->lightDir) m_player->SetLightDir(*map_->lightDir);
}

void BattleLevel::PlaceCrystal() {
    CrystalTower* crystal = game().module<library>().addCrystal(m_crystalPos);
    m_crystal = crystal;
    // The state bar goes off in the modes where the crystal is not on show, escape and camera
    // show.
    if (crystal && (isEscape() || isCameraShow())) crystal->EnableStateBar(false);
}

void BattleLevel::SetTowerBudget() {
    if (!map_) return;
    // The script global and the host receive the same number and must agree. Scene 4 at level 0
    // sets 20; scene 2 returns nullopt, so both keep what they had.
    if (std::optional<double> points = map_->towerPoints(level_)) {
        game().global().g_dtPoint = *points;
        host().functions().SetTowerNumber(*points);
    }
}

void BattleLevel::BuildTowers() {
    // A reference to the list shared by the level tables, so FillTowerSites changes it in place. A
    // level that does not override that method builds on whatever the list already holds.
    auto& sites = game().module<LevelTables>().dt_pos;
    FillTowerSites(sites);
    auto& towers = game().module<defencetower>();
    // Manager and list are emptied first, so building again does not pile up towers. After the
    // loop m_dts[i] belongs to sites[i].
    m_dtsMgr.init();
    m_dts.clear();
    for (const Vector3& site : sites) {
        m_dts.push_back(towers.AddDefTower(site, m_dtsMgr));
        m_dts.back()->init();
    }
}

void BattleLevel::StartMusic() {
    if (!map_) return;
    auto& shared = game().module<library>().GameMusic;
    const auto tracks = [&](GameMusic& music) {
        // The challenge track is used when the map names one: scene 4 at level 0 plays
        // "audio/msc_scene2.ogg", while scene 6 has none and keeps its bgm.
        const char* bgm = isChallenge() && map_->challengeBgm ? map_->challengeBgm : map_->bgm;
        music.m_mscList = {{"bgm", bgm}, {"boss", map_->boss}, {"lose", "audio/event_lose.ogg"},
                           {"win", "audio/event_win.ogg"}};
    };
    switch (map_->music) {
        case MapSettings::Music::Shared:
            // Writes into the shared player itself, so these tracks stay in it after the level.
            tracks(shared);
            m_music = &shared;
            break;
        case MapSettings::Music::Own:
            // Copy first, then set the tracks: the shared player keeps its own list.
            ownMusic_ = shared;
            tracks(ownMusic_);
            m_music = &ownMusic_;
            break;
        case MapSettings::Music::Ambience:
            audio = game().module<LevelTables>().NewAudio();
            // The set's init may point m_music at its own player, as initMusicAndPlayer does.
            // NewAudio can give nothing, hence the tests here and before playMsc.
            if (audio) audio->init(*this);
            break;
    }
    if (m_music) m_music->playMsc(game(), "bgm");
}

void BattleLevel::ModeExtras() {
    auto& g = game().global();
    if (isChallenge()) g.g_bChl = true;  // the reset has just cleared it
    if (isEscape()) game().module<ui::uiglobal>().SetEscapeProgress(true);
    InitExtras();
}

void BattleLevel::HideInterfaceForShow() {
    host().layout().HideAll();
    host().level().Resume();
}

void BattleLevel::StartSpots(double speed, const char* cameraCurve, const char* targetCurve, bool typeFirst) {
    Host& h = host();
    m_camera = &h.classes().NewSplineCameraSpot();
    m_camera->Init(speed, 0, cameraCurve, true);
    m_target = &h.classes().NewSplineCameraSpot();
    m_target->Init(speed, 0, targetCurve, true);
    // Either way the camera type is set exactly once; the flag just moves it before or after the
    // hand-over of the two spots.
    if (typeFirst) h.global().SetCameraType(7);
    h.global().SetCameraSplineSource(m_camera);
    h.global().SetCameraSplineTarget(m_target);
    if (!typeFirst) h.global().SetCameraType(7);
}

// ---- Update's steps ----

void BattleLevel::UpdateSequence() {
    if (m_scenario) m_scenario->update();
    if (m_bCameraOn) FlySpots();
}

void BattleLevel::FlySpots() {
    // Each spot is tested on its own, so calling this before StartSpots does nothing.
    if (m_camera) m_camera->Update();
    if (m_target) m_target->Update();
}

void BattleLevel::HandleMessages() {
    // Nil and false both mean no message, which is why either can serve as m_msgCleared. The field
    // holds a single message: a second write before this step replaces the first.
    if (!m_msg.truthy()) return;
    // Cleared first: a message the handler itself writes waits for the next frame.
    const Value msg = m_msg;
    m_msg = m_msgCleared;
    OnLevelMessage(msg);
}

// Spelled out in full because the using directive above also brings the class ai into view beside
// the namespace of the same name.
void BattleLevel::UpdatePortals() { game().module<::ck::scripts::ai::ai>().UpdatePortals(); }

void BattleLevel::UpdateAmbience() {
    // Stays null on maps whose music is not of the Ambience kind, unless a level fills it itself.
    if (audio) audio->update();
}

}  // namespace ck::scripts
