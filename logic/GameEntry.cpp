/*
 * Runs the game's start-up, its scene changes and the set-up of each level as the host calls in by
 * name. A scene change has two halves that share g_curScene, g_curLevel and g_bLoading in the
 * global state. CameraTrackOver raises g_bLoading and Update then steps through a short timer to
 * the host's LoadScene; the callbacks StartLoad and LoadOver drop the old level script and attach
 * the new one. The static tables that turn scene and level numbers into files and module paths
 * serve both halves. TestLevel skips the timer and loads a chosen level directly.
 */
#include "logic/GameEntry.h"

#include <climits>

#include "host/ui/panels.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/uientry.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/uiglobal.h"

namespace ck {

namespace {

// Shared by the scene table and GameInit, so that scene 1 and the first load at start-up name the
// same file.
constexpr const char* kStartMenuFile = "scene/levels/kaichangjiemian/kaichangjiemian.lv";

// The element stones the developer entries hand out.
constexpr const char* kStones[] = {"item_fire_stone",        "item_fire_stone_2",   "item_ice_stone",
                                   "item_ice_stone_2",       "item_lightning_stone_2", "item_lightning_stone"};

}  // namespace

GameEntry::GameEntry(Game& game) : Module(game) {
    game.registerTable("GameEntry", *this);
}

// Built on the first call and never changed afterwards, so the pointers SceneFileOf hands out into
// it stay valid.
const std::map<int, std::string>& GameEntry::LevelFile() {
    static const std::map<int, std::string> files = {
        {0, "scene/levels/colosseum/colosseum.lv"},
        {1, kStartMenuFile},
        {2, "scene/levels/acdemy_1r/acdemy_1r.lv"},
        {3, "scene/levels/town_2r/town_2r.lv"},
        {4, "scene/levels/acdemy_3r/acdemy_3r.lv"},
        {5, "scene/levels/town_night01/town_night.lv"},
        {6, "scene/levels/underground_mine/underground_mine.lv"},
    };
    return files;
}

// The outer key is the scene, the inner one the level. Scenes 2 to 6 use 1, 2 and 3 for story
// levels and 0, -1 and -3 for the "_chl", "_tro" and "_cs" modules, so scene 2 level 0 gives
// "scripts/levels/acdemy_1r_chl". LevelNum counts upward from 1, so a module put at key 4 would
// become a story level and shift the numbers GetLevelNum gives to later scenes.
const std::map<int, std::map<int, std::string>>& GameEntry::Scripts() {
    static const auto scripts = [] {
        std::map<int, std::map<int, std::string>> s;
        s[0] = {{1, "scripts/levels/colosseum_1"}};
        s[1] = {{1, "scripts/uiscene/mmn_startmenu"}, {2, "scripts/uiscene/mmn_startmenu_cs"}};
        struct Map {
            int scene;
            const char *l1, *l2, *l3, *prefix;
            bool cameraShow;
        } maps[] = {
            {2, "acdemy_1r_1", "acdemy_1r_2", "acdemy_1r_3", "acdemy_1r", true},
            {3, "town_2r_1", "town_2r_2", "town_2r_3", "town_2r", true},
            {4, "acdemy_3r_1", "acdemy_3r_2", "acdemy_3r_3", "acdemy_3r", true},
            {5, "town_night", "town_night_2", "town_night_3", "town_night", false},
            {6, "underground_mine_1", "underground_mine_2", "underground_mine_3", "underground_mine", true},
        };
        const std::string dir = "scripts/levels/";
        for (const auto& m : maps) {
            auto& row = s[m.scene];
            row[1] = dir + m.l1;
            row[2] = dir + m.l2;
            row[3] = dir + m.l3;
            row[0] = dir + m.prefix + "_chl";
            row[-1] = dir + m.prefix + "_tro";
            // Scene 5 has no such module: ScriptOf(5, -3) returns nullptr.
            if (m.cameraShow) row[-3] = dir + m.prefix + "_cs";
        }
        return s;
    }();
    return scripts;
}

const std::string* GameEntry::ScriptOf(double sence, double level) {
    // Numbers arrive as doubles from the host. A NaN, a fraction or a value outside int gives no
    // script instead of being rounded to a neighbour: level 2.5 does not become level 2.
    const auto s = WholeIn(sence, INT_MIN, INT_MAX), l = WholeIn(level, INT_MIN, INT_MAX);
    if (!s || !l) return nullptr;
    auto row = Scripts().find(static_cast<int>(*s));
    if (row == Scripts().end()) return nullptr;
    auto it = row->second.find(static_cast<int>(*l));
    return it == row->second.end() ? nullptr : &it->second;
}

const std::string* GameEntry::SceneFileOf(double sence) {
    const auto s = WholeIn(sence, INT_MIN, INT_MAX);
    if (!s) return nullptr;
    auto file = LevelFile().find(static_cast<int>(*s));
    return file == LevelFile().end() ? nullptr : &file->second;
}

// Counts levels from 1 up to the first gap, so keys 0, -1 and -3 do not count. Scene 2 gives 3,
// scene 1 gives 2, and a number that names no scene gives 0.
double GameEntry::LevelNum(double senceid) const {
    double n = 0;
    while (ScriptOf(senceid, n + 1)) ++n;
    return n;
}

Value GameEntry::GetLevelNum(double curScene, double curLevel) const {
    // The range tests let a NaN level or a fraction such as 1.5 through, because no comparison
    // rejects them; the ScriptOf test at the end does.
    if (curScene < 2 || curLevel < 1 || curLevel > LevelNum(curScene) || !ScriptOf(curScene, curLevel)) return {};
    double num = 0;
    // Adds up the story levels of the scenes before this one. Scene 3 level 2 is 3 + 2 = 5, and
    // scene 6 level 3 is 12 + 3 = 15.
    for (double s = 2; s < curScene; ++s) num += LevelNum(s);
    return num + curLevel;
}

// ---- Start-up ----

void GameEntry::GameInit() {
    auto& g = game().global();
    auto& hg = host().global();
    game().module<ui::channel>().SetCurChannel(hg.GetAppChannel());
    Print("Game Init");
    // The generator the loading tips and ambience bursts draw from.
    game().seedOwnRandom();
    host().level().LoadScene(kStartMenuFile, g.g_curScene, g.g_curLevel);
    game().module<ui::uientry>().Init();
    hg.GetEntityManager().LoadProperty("scripts/property");
    // Restores the first-run flag and the difficulty, so the two checks below must come after it.
    game().module<SaveData>().Load();
    if (g.g_bFistRun) {
        Print("this is the fist run");
        // Save copies this flag into the record, so the next save marks the record as no longer a
        // first run.
        g.g_bFistRun = false;
    }
    // Difficulty 0 loads nothing here; only a restored value above 0 has its character data
    // loaded.
    if (m_GameDifficulty > 0) hg.LoadXml(m_GameDifficulty, "data/data_character.xml");
}

// ---- The timed scene load ----

void GameEntry::Update() {
    auto& g = game().global();
    // Stands before the loading test so that money is checked on each call, whether or not a scene
    // is loading.
    g.CheckMoney();
    if (!g.g_bLoading) return;
    m_timer += host().global().ElapsedTime();
    // The thresholds 0.5, 1 and 1.3 are measured on one running timer, not from step to step. One
    // call takes at most one step, so after a single long frame of 2 seconds the steps still run
    // in order over three calls.
    if (m_step == 0 && m_timer > 0.5) {
        host().ui().EnableGameInput(false);
        if (g.g_bShowPrompt) {
            g.g_bShowPrompt = false;
            host().layout().ShowWindow("prompt", false);
        }
        m_step = 1;
    } else if (m_step == 1 && m_timer > 1) {
        // Moved on before the file is looked up: a scene without a file prints its line once, and
        // the next step still ends the load and gives input back.
        m_step = 2;
        // A test entry for this scene and level takes precedence over the ordinary scene file.
        const auto* test = game().module<scripts::LevelTables>().TestEntryAt(g.g_curScene, g.g_curLevel);
        const std::string* file = test ? &test->sceneFile : SceneFileOf(g.g_curScene);
        if (!file) {
            Print("no scene file for scene " + FormatNumber(g.g_curScene));
            return;
        }
        host().level().LoadScene(*file, g.g_curScene, g.g_curLevel);
    } else if (m_step == 2 && m_timer > 1.3) {
        host().layout().ShowWindow("blackshield", false);
        g.g_bLoading = false;
        // Timer and step go back to zero together, so the next rise of g_bLoading starts again at
        // the first step.
        m_timer = 0;
        m_step = 0;
        host().ui().EnableGameInput(true);
    }
}

void GameEntry::CameraTrackOver() {
    m_bShowWhite = 1;
    host().ui().EnableGameInput(true);
    // Starts the timed load that Update carries out. Input is enabled just above, and Update takes
    // it away again once the timer passes 0.5.
    game().global().g_bLoading = true;
    host().items().HasStartGame();
}

// ---- The host's load callbacks ----

void GameEntry::StartLoad(double sence, double level) {
    // A request absorbed by this load may have renamed the scene; every later decision
    // (loading screen, scene select, HUD, game mode) must follow the scene that is loading.
    auto& g = game().global();
    g.g_curScene = sence;
    g.g_curLevel = level;
    host().layout().HideAll();
    g_bfirstscence = sence == 1 && level == 1;
    if (g.g_curScene != 1) host().layout().ShowWindow("loading", true);
    // The entity leaves the level script group before its pointer is cleared and the level tables
    // are dropped. With the pointer null, a second StartLoad in a row does not remove the same
    // entity again.
    if (levelScript) {
        host().global().GetEntityManager().RemoveEntityRef(levelScript, group::kLevelScript, false);
        levelScript = nullptr;
    }
    game().module<scripts::LevelTables>().Drop();
}

void GameEntry::OnLoad(double) {
    // Shows the logo at most once, since m_bIsFirstGame is cleared here, and not at all after
    // TestLevel has set m_bIsEnterF5. The load step passed by the host is ignored.
    if (m_bIsEnterF5 == 0 && m_bIsFirstGame == 1 && m_senceloadstep == 0) {
        host().ui().EnableGameInput(false);
        host().layout().DoModule(game().module<ui::channel>().m_bShowTolvicLogo ? "tolviclogo" : "logofrm");
        m_bShowGameLogo = true;
        m_senceloadstep = 1;
        m_bIsFirstGame = 0;
    }
}

std::shared_ptr<CallbackTable> GameEntry::playerCallback() const {
    return game().module<scripts::actor_callback>().PlayerCallback();
}

std::string GameEntry::LoadOver(double sence, double level) {
    auto& g = game().global();
    if (m_bShowWhite == 1) m_bShowWhite = 0;
    if (g.g_curScene == 1) {
        // While the logo flag is set, the first menu load only clears it. Scene select opens on a
        // later load of scene 1, and only if EnableShowSelectScence has allowed it.
        if (!m_bShowGameLogo && m_bShowSelectScence) {
            Print("show select scence");
            host().layout().ShowWindow("selectsence", true);
            game().module<ui::selectsence>().SelectPreScence();
        }
        m_bShowGameLogo = false;
    }
    // Progress is written at the end of each load, the start menu's included.
    game().module<SaveData>().Save();
    Player& player = host().global().GetEntityManager().GetPlayer();
    if (auto table = playerCallback()) player.SetScriptCallback(table);
    player.EnableAutoAttack(g.g_bAutoAtk);
    game().module<ui::uiglobal>().ResetUI();
    Print("unlockNum:" + FormatNumber(game().module<SaveData>().m_unlockNum));
    // Level and scene are added less one, so scene 2 level 1 is "level2" and scene 4 level 1 is
    // "level4". The host gets this name back as the return value, even when no module was found.
    std::string name = "level" + FormatNumber(level + sence - 1);
    const auto* test = game().module<scripts::LevelTables>().TestEntryAt(sence, level);
    if (const std::string* path = test ? &test->path : ScriptOf(sence, level)) {
        game().module<scripts::LevelTables>().Make(*path);  // the module runs afresh each visit
        ScriptEntity& entity = host().classes().NewScriptEntity(*path, name);
        // Kept so that the next StartLoad can take the entity out of its group.
        levelScript = &entity;
        host().global().GetEntityManager().AddEntityRef(&entity, group::kLevelScript);
    } else {
        Print("no level module for scene " + FormatNumber(sence) + " level " + FormatNumber(level));
    }
    m_curLevel = level;
    auto& map = host().layout().GetFrame("map").Child<UiMiniMap>("smallmap");
    map.ResetMap();
    map.SetSenceBox("scenebox");
    return name;
}

// ---- Developer entries ----

void GameEntry::TestLevel() {
    auto& g = game().global();
    auto& h = host();
    h.items().HasStartGame();
    // Makes OnLoad skip the logo for the rest of the run.
    m_bIsEnterF5 = 1;
    Print("Enter Test Level");
    h.global().GetEntityManager().GetPlayer().SetCurGrade(50);
    h.layout().HideAll();
    // Together with clearing g_bLoading further down, this abandons a timed load already under
    // way, which would otherwise load its own scene over the test level.
    m_timer = 0;
    m_step = 0;
    g.g_bTrapTeach = g.g_bDrugTeach = true;
    g.g_numIsTeachFeed = g.g_numIsTeachDt = g.g_numIsTeachEnchant = 1;
    h.pets().AddEgg(3, 500);
    g.g_bShowPrompt = g.g_bMovieScreen = false;
    game().module<ui::uiglobal>().g_bShowRevive = false;
    m_bShowLogo = true;
    h.talents().AddCommonPoint(50);
    h.talents().AddPlayerPoint(50);
    EnableShowSelectScence(true);
    g.g_bLoading = false;
    // The test scene counts from one below the scene tables: 1 means scene 2, whose file is
    // acdemy_1r.lv.
    double scene = g.g_testScene + 1;
    if (const std::string* file = SceneFileOf(scene)) h.level().LoadScene(*file, scene, g.g_testLevel);
    game().module<ui::uiglobal>().ShowFighMenu(1);
    g.g_curScene = scene;
    g.g_curLevel = g.g_testLevel;
    // No scene select on this road: the front-end mode follows the level as the select sets it.
    if (g.g_testLevel > 0) game().module<ui::uiglobal>().g_uiCurGameModle = 0;
    else if (g.g_testLevel == 0 || g.g_testLevel == -1) game().module<ui::uiglobal>().g_uiCurGameModle = 1;
    if (g.g_testLockInfo) g.g_lockInfo = *g.g_testLockInfo;
    h.layout().ShowWindow("crystaladd", true);
    game().module<ui::uiglobal>().KeepFigureWindow();
    for (const char* stone : kStones) {
        h.items().AddItem("drug", stone);
        h.items().SetItemNum("drug", stone, 500);
    }
    for (double kind : {1, 2, 3}) h.pets().AddEgg(kind, 100);
    // Counts the entries of the 5 by 3 lock table that are not locked, so the unlock number agrees
    // with the table copied above. With 4 of the 15 locked it becomes 11.
    double open = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 3; ++j) open += g.g_lockInfo[i][j] ? 0 : 1;
    g.g_unlockNum = open;
}

void GameEntry::GiveItem() {
    auto& h = host();
    for (const char* stone : kStones) {
        h.items().AddItem("drug", stone);
        h.items().SetItemNum("drug", stone, 9000);
    }
    for (double kind : {1, 2, 3}) h.pets().AddEgg(kind, 9000);
    // Diamonds and gold go through their setters, as they do when a saved record is restored.
    game().global().setDiamond(900000);
    game().global().setGold(90000000);
}

const MethodTable& GameEntry::Methods() {
    static const MethodTable t{
        {"GameInit", &GameEntry::GameInit, Reach::Function},
        {"Update", &GameEntry::Update, Reach::Function},
        {"CameraTrackOver", &GameEntry::CameraTrackOver, Reach::Function},
        {"StartLoad", &GameEntry::StartLoad, Reach::Function},
        {"OnLoad", &GameEntry::OnLoad, Reach::Function},
        {"LoadOver", &GameEntry::LoadOver, Reach::Function},
        {"SetGameDifficulty", &GameEntry::SetGameDifficulty, Reach::Function},
        {"GetGameDifficulty", &GameEntry::GetGameDifficulty, Reach::Function},
        {"EnableShowSelectScence", &GameEntry::EnableShowSelectScence, Reach::Function},
        {"GetLevelNum", &GameEntry::GetLevelNum, Reach::Function},
        {"LevelNum", &GameEntry::LevelNum, Reach::Function},
    };
    return t;
}

// Extends the ordinary table with the two developer entries, so a method added to Methods is
// reachable in developer builds too.
const MethodTable& GameEntry::DeveloperMethods() {
    // They overwrite a player's progress and grant unlimited resources: developer builds only.
    static const MethodTable t{Methods(),
                               {{"TestLevel", &GameEntry::TestLevel, Reach::Function},
                                {"GiveItem", &GameEntry::GiveItem, Reach::Function}}};
    return t;
}

// The choice rests on the developer option alone; without it neither TestLevel nor GiveItem can be
// found by name.
const MethodTable& GameEntry::methods() const { return game().options().developer ? DeveloperMethods() : Methods(); }

}  // namespace ck
