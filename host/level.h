// Scene loading, pause and camera track-in.
#pragma once

#include <string_view>

namespace ck {

class Level {
public:
    virtual ~Level() = default;
    // Only requests: StartLoad, OnLoad and LoadOver follow after the requesting call returned.
    virtual void LoadScene(std::string_view file, double scene, double level) = 0;
    // Stops the level table's Update and the actors' frame handlers; window events and timers go on.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPause() = 0;
    // When the track ends the host calls CameraTrackOver.
    virtual void GameraTrackIn(double track) = 0;
    // The scene and level loaded last.
    virtual double GetSenceId() = 0;
    virtual double GetLevelId() = 0;
    // The number of story levels of a scene (0 for a scene without any).
    virtual double GetLevelNum(double scene) = 0;
};

}  // namespace ck
