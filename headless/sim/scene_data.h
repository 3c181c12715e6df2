// Scene data: what the host's scene files hold that the logic names — sphere
// markers, cameras, curves, rails, tower sites, crystal and player places.
// One data file per scene under headless/scenes/, built into the host.
//
// Format, one item a line ('#' starts a comment, numbers separated by blanks):
//   file <scene file path the logic loads>
//   sphere <name> <x> <y> <z> <radius>
//   camera <name> <x> <y> <z> <look x> <look y> <look z>
//   curve <name> <x> <y> <z> [<x> <y> <z> ...]      a polyline
//   rail <name> <x> <y> <z> [<x> <y> <z> ...]       stage order; wagons run it to its end
//   tower <x> <y> <z>                               a tower site
//   crystal <x> <y> <z>  /  player <x> <y> <z>      where the levels place them
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/vector3.h"

namespace ck::headless {

struct Sphere {
    Vector3 centre;
    double radius = 0;
};

struct Camera {
    Vector3 eye, target;
};

struct Curve {
    std::vector<Vector3> points;
};

struct Rail {
    std::string name;
    std::vector<Vector3> points;
};

struct SceneData {
    std::string name;  // the data file's name
    std::string file;  // the scene file path
    std::map<std::string, Sphere, std::less<>> spheres;
    std::vector<Sphere> portals;  // the spheres named "Portal…", for the frame's checks
    std::map<std::string, Camera, std::less<>> cameras;
    std::map<std::string, Curve, std::less<>> curves;
    std::map<std::string, Rail, std::less<>> rails;
    std::vector<Vector3> towers;
    Vector3 crystal, player;
    Vector3 low, high;  // the box holding every point of the scene

    const Sphere* sphere(std::string_view n) const;
    const Rail* rail(std::string_view n) const;
    // Far outside the scene's box: a place the logic parks things out of play. Asked
    // for many actors a frame, so it is written here, where callers can inline it.
    bool offMap(const Vector3& p) const {
        auto out = [](double v, double lo, double hi) { return v < lo - kOffMapMargin || v > hi + kOffMapMargin; };
        return out(p.x, low.x, high.x) || out(p.y, low.y, high.y) || out(p.z, low.z, high.z);
    }
    // How far outside its box a point counts as parked out of play.
    static constexpr double kOffMapMargin = 200;
};

// Parses one data file; errors name the line.
struct SceneParse {
    SceneData data;
    std::vector<std::string> errors;
};
SceneParse ParseScene(std::string_view name, std::string_view text);

// The scenes built into the host, by scene file path; nullptr for an unknown one.
const SceneData* FindScene(std::string_view file);
// Every built-in scene, for the checks.
const std::vector<SceneData>& BuiltInScenes();

}  // namespace ck::headless
