#include "headless/headless_host.h"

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
    items_.onUpgrade = [this](std::string_view c, std::string_view k, double g) { return property_.upgrade(c, k, g); };
    pets_.summonedPet = [this] { return world_.GetPlayer().GetCurPetName(); };
    world_.pets().connect(pets_, property_);
    host_ = std::make_unique<Host>(global_, level_, windows_, windows_, world_, world_, items_, property_, pets_,
                                   talents_, gameData_, battle_, functions_,
                                   core_.options.hostVersion);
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
        world_.sceneLoaded();
        if (level_.loadStage == 2) e->OnLoad(1);
    } else if (level_.loadStage == 2) {
        level_.loadStage = 0;
        ++level_.loads;
        level_.loadedScene = level_.scene;
        level_.loadedLevel = level_.level;
        std::string name = e->LoadOver(level_.scene, level_.level);
        core_.journal.add("scene", "loaded " + FormatNumber(level_.scene) + " " + FormatNumber(level_.level) +
                                       (name.empty() ? "" : " as " + name));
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

// One frame: the clock, the pending load step, the camera track, the global
// Update, then (unless paused) the level scripts and the actors' frame
// handlers, then the window timers, which a pause does not stop.
void HeadlessHost::Frame() {
    ++core_.frame;
    core_.journal.setFrame(core_.frame);
    core_.elapsed = core_.options.frameTime;
    core_.time += core_.elapsed;
    Entry* e = core_.logic;
    if (!e) {
        core_.journal.error("frame without logic");
        return;
    }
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
    }
    windows_.tick(core_.elapsed);
}

void HeadlessHost::Seconds(double s) {
    long n = static_cast<long>(s / core_.options.frameTime + 0.5);
    Frames(n);
}

}  // namespace ck::headless
