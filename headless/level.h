#pragma once

#include <string>
#include <vector>

#include "host/level.h"
#include "headless/core.h"

namespace ck::headless {

class HLevel : public Level {
public:
    explicit HLevel(HostCore& core) : core_(core) {}
    void LoadScene(std::string_view file, double scene, double level) override;
    void Pause() override;
    void Resume() override;
    bool IsPause() override { return paused_; }
    void GameraTrackIn(double track) override;
    double GetSenceId() override { return loadedScene; }
    double GetLevelId() override { return loadedLevel; }
    double GetLevelNum(double scene) override;

    // The load in progress: 0 none, 1 requested, 2 started (StartLoad and OnLoad done).
    int loadStage = 0;
    std::string file;
    double scene = 0, level = 0;
    double trackLeft = -1;  // seconds until CameraTrackOver, -1 when no track runs
    long loads = 0;
    std::vector<std::string> loaded;  // "<scene> <level>[ as <module>]" of every load done
    double loadedScene = 0, loadedLevel = 0;  // the load that ended last

private:
    HostCore& core_;
    bool paused_ = false;
};

}  // namespace ck::headless
