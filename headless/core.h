// What every part of the headless host shares: options, clock, random source,
// journal and the logic it drives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/entry.h"
#include "host/version.h"
#include "headless/journal.h"
#include "headless/random.h"

namespace ck::headless {

struct HeadlessOptions {
    uint64_t seed = 20261231;
    double frameTime = 1.0 / 30;
    std::string channel = "android";
    double language = 0;          // English
    std::string savePath;         // "" keeps the record in memory only
    double version = 1.3;         // the running game version stored with each record
    double cameraTrackTime = 2;   // seconds a GameraTrackIn track lasts
    int hostVersion = kHostVersion;  // the host/ version this host reports
    size_t journalLines = 0;      // journal lines kept (tests, --trace); 0 keeps none, only the hash and counts
};

struct HostCore {
    explicit HostCore(HeadlessOptions o) : options(std::move(o)), random(options.seed) {
        journal.keepLines(options.journalLines);
    }

    HeadlessOptions options;
    RandomSource random;
    Journal journal;
    Entry* logic = nullptr;
    long frame = 0;
    double time = 0;      // seconds since boot
    double elapsed = 0;   // the current frame's time
    double difficulty = 0;  // the character data last loaded with LoadXml
    bool render3d = true;   // Global's EnableRender3D: the 3D scene is drawn
    // The maximum-HP talent bonuses last handed over: the player's and every crystal's
    // maximum is its record's plus these.
    double playerMaxHpBonus = 0, crystalMaxHpBonus = 0;
    // Callback tables an entity let go of during the frame: a handler running on its table
    // may replace that table, so the old one lives on until the frame's end. The host's
    // calls then need not hold a table of their own.
    std::vector<std::shared_ptr<LogicTable>> letGo;

    Entry* entry() {
        if (!logic) journal.error("no logic attached");
        return logic;
    }
};

}  // namespace ck::headless
