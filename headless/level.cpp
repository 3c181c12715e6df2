#include "headless/level.h"

namespace ck::headless {

void HLevel::LoadScene(std::string_view f, double s, double l) {
    core_.journal.add("scene", "load " + std::string(f) + " " + FormatNumber(s) + " " + FormatNumber(l));
    file = std::string(f);
    scene = s;
    level = l;
    loadStage = 1;
}

void HLevel::Pause() {
    if (!paused_) core_.journal.add("level", "pause");
    paused_ = true;
}

void HLevel::Resume() {
    if (paused_) core_.journal.add("level", "resume");
    paused_ = false;
}

void HLevel::GameraTrackIn(double track) {
    core_.journal.add("camera", "track " + FormatNumber(track));
    trackLeft = core_.options.cameraTrackTime;
}

// Every battle map has three story levels; the arena and the menu scenes none.
double HLevel::GetLevelNum(double s) { return s >= 2 && s <= 6 && s == static_cast<int>(s) ? 3 : 0; }

}  // namespace ck::headless
