#include "headless/global.h"

#include <algorithm>

#include "headless/sim/world.h"
#include "headless/store.h"

namespace ck::headless {

namespace {
std::string num(double n) { return FormatNumber(n); }
}  // namespace

// The logic joins some sound names to a folder written with a backslash ("audio\\");
// here every asset path uses forward slashes, so "audio\\x.ogg" and "audio/x.ogg" are one file.
std::string AssetPath(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

void HGlobal::PlaySound(std::string_view rawPath, double loop) {
    // Sounds come in a running battle: a path already in the asset form builds no text.
    if (loop != -1 && rawPath.find('\\') == std::string_view::npos) {
        core_.journal.add("sound", rawPath);
        return;
    }
    std::string path = AssetPath(rawPath);
    core_.journal.add("sound", path + (loop == -1 ? " loop" : ""));
    if (loop == -1) ++loops_[path];
}

void HGlobal::Play3DSound(std::string_view rawPath, const Vector3& centre, double radius, double reps) {
    std::string path = AssetPath(rawPath);
    core_.journal.add("sound3d", path + " at " + centre.ToString() + " r " + num(radius) + " x " + num(reps));
    if (reps == -1) ++loops_[path];
}

void HGlobal::PlayMusic(std::string_view path, double loop) {
    // A boss show changes the music in a running battle: the track is kept in the room the
    // last one left, and its line is joined on the stack, as one part like any other line.
    music_.assign(path);
    std::replace(music_.begin(), music_.end(), '\\', '/');
    const std::string fade = num(fadeTime_);
    const std::string_view parts[] = {music_, loop == -1 ? " loop" : " once", " fade ", fade};
    char line[256];
    size_t n = 0;
    for (std::string_view part : parts)
        if (n + part.size() <= sizeof line) n += part.copy(line + n, part.size());
        else n = sizeof line + 1;
    if (n <= sizeof line) core_.journal.add("music", std::string_view(line, n));
    else core_.journal.add("music", music_ + std::string(parts[1]) + " fade " + fade);
}

void HGlobal::StopSound(std::string_view rawPath) {
    // Stopped as the music changes in a running battle: a path already in the asset form builds no text.
    const bool asset = rawPath.find('\\') == std::string_view::npos;
    const std::string built = asset ? std::string() : AssetPath(rawPath);
    const std::string_view path = asset ? rawPath : std::string_view(built);
    core_.journal.add("stopsound", path);
    if (auto it = loops_.find(path); it != loops_.end()) loops_.erase(it);
    if (music_ == path) music_.clear();
}

void HGlobal::SetFadeTime(double seconds) { fadeTime_ = seconds; }

// Every sound lasts two seconds here; burst lengths are multiples of it.
double HGlobal::GetSoundLength(std::string_view) { return 2; }

void HGlobal::setVolume(std::string_view which, double& volume, double to) {
    if (!(to >= 0 && to <= 1)) {
        core_.journal.notice("print", std::string(which) + " volume " + num(to) + " is outside 0 to 1; kept at " + num(volume));
        return;
    }
    volume = to;
    core_.journal.add("volume", std::string(which) + " " + num(to));
}

Value HGlobal::SendScriptMsg(std::string_view module, std::string_view method, const Value& a, const Value& b,
                             const Value& c) {
    Entry* e = core_.entry();
    if (!e) return {};
    core_.journal.add("route", std::string(module) + "." + std::string(method) + "(" + a.toString() + "," +
                                   b.toString() + "," + c.toString() + ")");
    Value args[] = {a, b, c};
    return e->CallTable(module, method, args);
}

void HGlobal::SendMessage(Entity* entity, std::string_view event) {
    if (entity) core_.journal.add("message", event, " to ", entity->GetEntityId());
    world_.raise(entity, event);
}

void HGlobal::Save() {
    Entry* e = core_.entry();
    if (!e) return;
    auto host = std::make_shared<Table>();
    for (const auto& [name, part] : persistent_) host->set(name, part->saveState());
    if (store_.write(e->SaveRecord(), core_.options.version, host)) {
        ++saves;
        core_.journal.add("save", "record saved");
    } else {
        ++failedSaves;
        core_.journal.notice("save", "record not saved: " + store_.lastError());
    }
}

// The managers are filled first, since the record's fill and its migration call them.
// OnVersionUpdate comes after the fill and before Load returns, for an older record only.
void HGlobal::Load() {
    Entry* e = core_.entry();
    if (!e) return;
    auto loaded = store_.read(core_.options.version, [e](const Value& record) { return e->CheckRecord(record); });
    if (!loaded.message.empty()) core_.journal.notice("print", loaded.message);
    if (!loaded.found) return;
    if (loaded.host.isTable())
        for (const auto& [name, part] : persistent_) part->loadState(loaded.host.asTable()->get(name));
    e->FillRecord(loaded.record);
    core_.journal.add("save", "record loaded, version " + num(loaded.version));
    if (loaded.version < core_.options.version) e->OnVersionUpdate(loaded.version, core_.options.version);
}

EntityManager& HGlobal::GetEntityManager() { return world_; }

void HGlobal::EventNotice(std::string_view kind) { core_.journal.add("analytics", std::string(kind)); }
void HGlobal::EventNoticeEx(std::string_view kind, const Value& value) {
    core_.journal.add("analytics", std::string(kind) + " " + value.toString());
}
void HGlobal::SubmitAchievement(std::string_view id, double percent) {
    core_.journal.add("achievement", std::string(id) + " " + num(percent));
}
void HGlobal::ReportNewScore(std::string_view board, double score) {
    core_.journal.add("score", std::string(board) + " " + num(score));
}
Value HGlobal::SystemRequest(double code) {
    core_.journal.add("system", num(code));
    if (code == 12) return newerVersion;
    return {};
}
void HGlobal::LoadXml(double difficulty, std::string_view path) {
    core_.journal.add("loadxml", num(difficulty) + " " + std::string(path));
    world_.setDifficulty(difficulty);
}

void HGlobal::LookAt(const Vector3& eye, const Vector3& target, bool) {
    camera_.eye = eye;
    camera_.at = target;
    core_.journal.add("camera", "lookat ", eye, " ", target);
}
void HGlobal::SetCameraTarget(Entity* entity) {
    camera_.target = entity;
    if (entity) core_.journal.add("camera", "target ", entity->GetEntityId());
    else core_.journal.add("camera", "target none");
}
void HGlobal::SetCameraType(double mode) {
    camera_.type = mode;
    core_.journal.add("camera", "type ", mode);
}
void HGlobal::SwitchCamera(std::string_view name, bool) {
    world_.checkCamera(name);
    camera_.scene = std::string(name);
    core_.journal.add("camera", "switch ", name);
}
void HGlobal::ShakeCamera(double a, double b, double c) { core_.journal.add("camera", "shake ", a, " ", b, " ", c); }
void HGlobal::SetCameraSplineSource(SplineCameraSpot* spot) {
    camera_.source = spot;
    auto* h = dynamic_cast<HSplineSpot*>(spot);
    core_.journal.add("camera", "spline source ", h ? h->curve() : std::string(spot ? "?" : "none"));
}
void HGlobal::SetCameraSplineTarget(SplineCameraSpot* spot) {
    camera_.look = spot;
    auto* h = dynamic_cast<HSplineSpot*>(spot);
    core_.journal.add("camera", "spline target ", h ? h->curve() : std::string(spot ? "?" : "none"));
}
Vector3 HGlobal::GetSpherePos(std::string_view name) {
    const Sphere* s = world_.sphere(name, "GetSpherePos");
    return s ? s->centre : Vector3{};
}
void HGlobal::frameEnd() {
    if (camera_.type != 7) return;
    if (camera_.source) camera_.eye = camera_.source->GetPos();
    if (camera_.look) camera_.at = camera_.look->GetPos();
}

}  // namespace ck::headless
