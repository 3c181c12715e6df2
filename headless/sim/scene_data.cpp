/*
 * Reads a scene's text line by line into named spheres, cameras, curves, rails and positions, and
 * keeps the built-in scenes parsed for lookup. The first word of a line picks the item and the
 * words after it must fit that item's shape. A bad line adds an error and parsing goes on, so one
 * pass reports the faults of the whole text. What depends on all the lines, the file check and the
 * portal list, comes after the last one.
 */
#include "headless/sim/scene_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "headless/scenes/scene_files.h"

namespace ck::headless {

namespace {

// The words are views into the line, so the text must outlive them. Carriage returns count as
// blanks, which lets lines with Windows endings parse alike.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool number(std::string_view w, double& out) {
    // The whole word must be used up, so "1.5x" is refused; from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

// The numbers from word `from` on, in threes.
bool points(const std::vector<std::string_view>& w, size_t from, std::vector<Vector3>& out) {
    // At least one full point is required: a camera's 8 words from index 2 leave 6 numbers, two
    // points.
    if (w.size() <= from || (w.size() - from) % 3 != 0) return false;
    for (size_t i = from; i < w.size(); i += 3) {
        Vector3 p;
        if (!number(w[i], p.x) || !number(w[i + 1], p.y) || !number(w[i + 2], p.z)) return false;
        out.push_back(p);
    }
    return true;
}

void widen(SceneData& s, const Vector3& p, bool& first) {
    // The first point sets both corners; a box begun from default corners would take those in as
    // well.
    if (first) {
        s.low = s.high = p;
        first = false;
        return;
    }
    s.low = {std::min(s.low.x, p.x), std::min(s.low.y, p.y), std::min(s.low.z, p.z)};
    s.high = {std::max(s.high.x, p.x), std::max(s.high.y, p.y), std::max(s.high.z, p.z)};
}

}  // namespace

const Sphere* SceneData::sphere(std::string_view n) const {
    auto it = spheres.find(n);
    return it == spheres.end() ? nullptr : &it->second;
}

const Rail* SceneData::rail(std::string_view n) const {
    auto it = rails.find(n);
    return it == rails.end() ? nullptr : &it->second;
}

SceneParse ParseScene(std::string_view name, std::string_view text) {
    SceneParse r;
    SceneData& s = r.data;
    s.name = std::string(name);
    bool first = true;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline is taken whole, and the emptied text ends the loop.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so that errors give the line's place
        // in the text.
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;
        auto bad = [&](std::string_view why) {
            r.errors.push_back(std::string(name) + ":" + std::to_string(lineNo) + ": " + std::string(why));
        };
        std::string_view key = w[0];
        std::vector<Vector3> pts;
        if (key == "file") {
            if (w.size() != 2) bad("file takes one path");
            else s.file = std::string(w[1]);
        } else if (key == "sphere") {
            double radius = 0;
            // Only the first five words go to points, because the radius as a fourth number would
            // break the count by threes.
            if (w.size() != 6 || !points({w.begin(), w.begin() + 5}, 2, pts) || !number(w[5], radius) || radius <= 0)
                bad("sphere takes a name, a centre and a radius above 0");
            else if (!s.spheres.emplace(std::string(w[1]), Sphere{pts[0], radius}).second)
                bad("sphere " + std::string(w[1]) + " given twice");
        } else if (key == "camera") {
            // Unlike a sphere, a camera name given again replaces the earlier one; curves and
            // rails do the same.
            if (w.size() != 8 || !points(w, 2, pts)) bad("camera takes a name, an eye and a look point");
            else s.cameras[std::string(w[1])] = {pts[0], pts[1]};
        } else if (key == "curve" || key == "rail") {
            // Five words are the least: the key, a name and one point.
            if (w.size() < 5 || !points(w, 2, pts)) {
                bad(std::string(key) + " takes a name and points");
            } else if (key == "curve") {
                s.curves[std::string(w[1])] = {pts};
            } else {
                s.rails[std::string(w[1])] = {std::string(w[1]), pts};
            }
        } else if (key == "tower" || key == "crystal" || key == "player") {
            // These have no name, so the position starts at word 1. Towers add up, while a later
            // crystal or player line replaces the earlier.
            if (w.size() != 4 || !points(w, 1, pts)) bad(std::string(key) + " takes a position");
            else if (key == "tower") s.towers.push_back(pts[0]);
            else if (key == "crystal") s.crystal = pts[0];
            else s.player = pts[0];
        } else {
            bad("unknown item " + std::string(key));
            continue;
        }
        for (const auto& p : pts) widen(s, p, first);
    }
    if (s.file.empty()) r.errors.push_back(std::string(name) + ": no file line");
    // Portals are also kept as spheres, so they can still be found by name.
    for (const auto& [n, sphere] : s.spheres)
        if (n.starts_with("Portal")) s.portals.push_back(sphere);
    return r;
}

const std::vector<SceneData>& BuiltInScenes() {
    // Parsed once, on the first call; the list never changes afterwards, so pointers from
    // FindScene stay valid.
    static const std::vector<SceneData> scenes = [] {
        std::vector<SceneData> out;
        for (const auto& f : SceneFiles()) out.push_back(ParseScene(f.name, f.text).data);
        return out;
    }();
    return scenes;
}

const SceneData* FindScene(std::string_view file) {
    // Matches the path on the scene's file line exactly, not its name; the first match wins.
    for (const auto& s : BuiltInScenes())
        if (s.file == file) return &s;
    return nullptr;
}

}  // namespace ck::headless
