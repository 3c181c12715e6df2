#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/global.h"
#include "headless/core.h"
#include "headless/persistent.h"

namespace ck::headless {

class Store;
class World;

// An asset path as this host names files: backslashes turned to forward slashes.
std::string AssetPath(std::string_view path);

class HGlobal : public Global {
public:
    HGlobal(HostCore& core, Store& store, World& world) : core_(core), store_(store), world_(world) {}

    double ElapsedTime() override { return core_.elapsed; }
    double RandUniform() override { return core_.random.uniform(); }
    double RandFloat(double a, double b) override { return a + core_.random.uniform() * (b - a); }
    void Print(std::string_view text) override { core_.journal.add("print", std::string(text)); }
    std::uint64_t GetRandomSeed() override { return core_.options.seed; }

    void PlaySound(std::string_view path, double loop) override;
    void Play3DSound(std::string_view path, const Vector3& centre, double radius, double reps) override;
    void PlayMusic(std::string_view path, double loop) override;
    void StopSound(std::string_view path) override;
    void SetFadeTime(double seconds) override;
    double GetSoundLength(std::string_view path) override;
    double GetSoundVolume() override { return soundVolume_; }
    void SetSoundVolume(double volume) override { setVolume("sound", soundVolume_, volume); }
    double GetMusicVolume() override { return musicVolume_; }
    void SetMusicVolume(double volume) override { setVolume("music", musicVolume_, volume); }

    Value SendScriptMsg(std::string_view module, std::string_view method, const Value& a, const Value& b,
                        const Value& c) override;
    void SendMessage(Entity* entity, std::string_view event) override;

    void Save() override;
    void Load() override;

    EntityManager& GetEntityManager() override;

    void EventNotice(std::string_view kind) override;
    void EventNoticeEx(std::string_view kind, const Value& value) override;
    void SubmitAchievement(std::string_view id, double percent) override;
    void ReportNewScore(std::string_view board, double score) override;
    Value SystemRequest(double code) override;
    std::string GetAppChannel() override { return core_.options.channel; }
    void LoadXml(double difficulty, std::string_view path) override;
    void EnableRender3D(bool on) override {
        core_.render3d = on;
        core_.journal.add("render3d", on ? "on" : "off");
    }

    void LookAt(const Vector3& eye, const Vector3& target, bool smooth) override;
    void SetCameraTarget(Entity* entity) override;
    void SetCameraType(double mode) override;
    void SwitchCamera(std::string_view name, bool smooth) override;
    void ShakeCamera(double a, double b, double c) override;
    void SetCameraSplineSource(SplineCameraSpot* spot) override;
    void SetCameraSplineTarget(SplineCameraSpot* spot) override;
    Vector3 GetSpherePos(std::string_view name) override;
    // The end of a frame: a spline camera takes its place from its two spots.
    void frameEnd();

    // The camera as a player would see it.
    struct CameraState {
        double type = 0;
        std::string scene;  // a scene camera switched to; "" the game camera
        Entity* target = nullptr;
        SplineCameraSpot *source = nullptr, *look = nullptr;
        Vector3 eye, at;
    };
    const CameraState& camera() const { return camera_; }

    // What is playing now: looping sounds by path (count of instances), and the music track.
    const std::map<std::string, int, std::less<>>& loopingSounds() const { return loops_; }
    const std::string& music() const { return music_; }
    // Answer to SystemRequest(12): whether a newer version exists.
    bool newerVersion = false;
    long saves = 0;        // records written
    long failedSaves = 0;  // saves the store could not write
    // Host state saved and restored with the record, under its name.
    void persist(std::string name, Persistent& part) { persistent_.emplace_back(std::move(name), &part); }

private:
    HostCore& core_;
    Store& store_;
    World& world_;
    std::map<std::string, int, std::less<>> loops_;
    std::string music_;
    double fadeTime_ = 0;
    // Both start full, as a fresh install plays.
    double soundVolume_ = 1, musicVolume_ = 1;
    void setVolume(std::string_view which, double& volume, double to);
    CameraState camera_;
    std::vector<std::pair<std::string, Persistent*>> persistent_;
};

}  // namespace ck::headless
