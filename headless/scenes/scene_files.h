// The scene data files of this folder, built into the host (the build writes
// their text into a generated source; see tools/embed-scenes.cmake).
#pragma once

#include <span>

namespace ck::headless {

struct SceneFile {
    const char* name;  // file name without ".scene"
    const char* text;
};

std::span<const SceneFile> SceneFiles();

}  // namespace ck::headless
