#include "headless/headless_host.h"

#include <chrono>
#include <climits>

namespace ck::headless {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : core_(std::move(options)),
      store_(core_.options.savePath),
      windows_(core_),
      world_(core_),
      global_(core_, store_, world_),
      level_(core_),
      items_(core_, world_),
      property_(core_),
      pets_(core_, property_, items_),
      talents_(core_),
      gameData_(core_),
      battle_(core_),
      functions_(core_) {
    world_.onLoadProperty = [this](std::string_view path) { property_.load(path); };
    items_.useCatalogue(property_);
    world_.gameInput = [this] { return windows_.gameInput(); };
    items_.onUpgrade = [this](std::string_view c, std::string_view k, double g) { return property_.upgrade(c, k, g); };
    pets_.summonedPet = [this] { return world_.GetPlayer().GetCurPetName(); };
    // An item list shows the held items of its kind, of its element where records carry one.
    windows_.listSource = [this](std::string_view category, double element) {
        std::vector<std::string> keys;
        if (const auto* list = property_.items(category))
            for (const auto& item : *list) {
                Value el = item->GetField("Element");
                if (el.isNumber() && el.asNumber() != element) continue;
                if (items_.GetItemNum(category, item->GetName()) > 0) keys.push_back(item->GetName());
            }
        return keys;
    };
    world_.pets().connect(pets_, property_);
    // Each level-up earns a player point; the tower nodes' points need the player's level.
    talents_.playerLevel = [this] { return world_.GetPlayer().GetCurGrade(); };
    talents_.useGameData(gameData_);
    world_.onLevelUp = [this] { talents_.onPlayerLevelUp(); };
    // Towers fight with their talent data over their attribute records.
    world_.towerModifiers = [this](std::string_view id) { return gameData_.modifiers(id); };
    world_.towerModifierWrites = &gameData_.writes;
    // The talent data is written once the layout's windows have registered their ids
    // (the saved record is loaded before the layout).
    windows_.onLayoutLoaded = [this] { gameData_.refresh(); };
    gameData_.onMaxHpBonus = [this] { world_.maxHpBonusChanged(); };
    host_ = std::make_unique<Host>(global_, level_, windows_, windows_, world_, world_, items_, property_, pets_,
                                   talents_, gameData_, battle_, functions_,
                                   core_.options.hostVersion);
    host_->setSGlobal(&sGlobal_);
    global_.persist("items", items_);
    global_.persist("talents", talents_);
    global_.persist("player", world_);
    global_.persist("property", property_);
    global_.persist("pets", pets_);
}

HeadlessHost::~HeadlessHost() = default;

// A requested load runs over the next two frames: StartLoad and OnLoad on the
// first, LoadOver on the second, the new level table's Init as soon as LoadOver
// has returned. A request made meanwhile starts the sequence again.
void HeadlessHost::stepLoad() {
    Entry* e = core_.logic;
    if (level_.loadStage == 1) {
        level_.loadStage = 2;
        double scene = level_.scene, lvl = level_.level;
        e->StartLoad(scene, lvl);
        world_.sceneLoaded(level_.file);
        battle_.reset();
        if (level_.loadStage == 2) e->OnLoad(1);
    } else if (level_.loadStage == 2) {
        level_.loadStage = 0;
        ++level_.loads;
        level_.loadedScene = level_.scene;
        level_.loadedLevel = level_.level;
        std::string name = e->LoadOver(level_.scene, level_.level);
        std::string what = FormatNumber(level_.scene) + " " + FormatNumber(level_.level) + (name.empty() ? "" : " as " + name);
        core_.journal.add("scene", "loaded ", what);
        level_.loaded.push_back(std::move(what));
        world_.initLevelScripts();
        windows_.sceneLoaded();
    }
}

void HeadlessHost::Boot() {
    Entry* e = core_.entry();
    if (!e) return;
    e->GameInit();
    Value lang[] = {core_.options.language};
    e->CallTable("uientry", "SetConfig", lang);
}

// One frame, in this order:
//  1. queued input: the agent's orders and touches (and what a test queued);
//  2. the pending scene-load step (StartLoad/OnLoad, or LoadOver and the level's Init);
//  3. the camera track-in, whose end calls CameraTrackOver (here, so that the load it
//     starts is not a frame late);
//  4. the global Update;
//  5. unless the level is paused: the level table's Update, every entity's frame
//     handler, the actors' simulation (movement, fighting, deaths, rails), then the
//     trigger spheres and their reports;
//  6. the window timers and effects, which a pause does not stop;
//  7. the camera following its spline spots.
void HeadlessHost::Frame() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark;
    // The time since the last mark goes to `part`; without `times_` no clock is read.
    auto lap = [&](double FrameTimes::*part) {
        if (!times_) return;
        const Clock::time_point now = Clock::now();
        if (part) times_->*part += std::chrono::duration<double>(now - mark).count();
        mark = now;
    };
    lap(nullptr);
    ++core_.frame;
    core_.journal.setFrame(core_.frame);
    // Bullet time slows the game's clock; the windows keep the player's own time.
    core_.elapsed = core_.options.frameTime * world_.timeScale();
    core_.time += core_.elapsed;
    Entry* e = core_.logic;
    if (!e) {
        core_.journal.error("frame without logic");
        return;
    }
    lap(&FrameTimes::rest);
    if (input) input(*this);
    lap(&FrameTimes::input);
    stepLoad();
    if (level_.trackLeft >= 0) {
        level_.trackLeft -= core_.elapsed;
        // A small tolerance, so that a track of whole frames ends on its last frame.
        if (level_.trackLeft <= 1e-9) {
            level_.trackLeft = -1;
            e->CameraTrackOver();
        }
    }
    e->Update();
    world_.initLevelScripts();  // a level script made outside LoadOver starts here
    if (!level_.IsPause()) {
        world_.tickLevelScripts();
        world_.tickActors();
        lap(&FrameTimes::logic);
        world_.simulate(core_.elapsed);
        lap(&FrameTimes::simulation);
    } else {
        lap(&FrameTimes::logic);
    }
    windows_.tick(core_.options.frameTime);
    world_.realTimePassed(core_.options.frameTime);
    global_.frameEnd();
    core_.letGo.clear();
    lap(&FrameTimes::rest);
}

void HeadlessHost::Seconds(double s) {
    long n = static_cast<long>(ClampWhole(s / core_.options.frameTime + 0.5, 0, LONG_MAX));
    Frames(n);
}

}  // namespace ck::headless
