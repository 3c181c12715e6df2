// Engine services: frame time, random source, debug log, sound, routed calls,
// the saved-record store, platform services and cameras.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/value.h"
#include "host/vector3.h"

namespace ck {

class Entity;
class EntityManager;
class SplineCameraSpot;

class Global {
public:
    virtual ~Global() = default;

    virtual double ElapsedTime() = 0;           // seconds since the previous frame; may be 0
    virtual double RandUniform() = 0;           // uniform in [0, 1)
    virtual double RandFloat(double a, double b) = 0;  // between a and b, either bound possible
    virtual void Print(std::string_view text) = 0;
    // The seed of the logic's own generator: a native host takes it from its clock, a
    // host that replays a game gives the same one every run.
    virtual std::uint64_t GetRandomSeed() = 0;

    // loop: 0 once, -1 until StopSound(path)
    virtual void PlaySound(std::string_view path, double loop) = 0;
    // reps: -1 loops, n repeats
    virtual void Play3DSound(std::string_view path, const Vector3& centre, double radius, double reps) = 0;
    virtual void PlayMusic(std::string_view path, double loop) = 0;
    virtual void StopSound(std::string_view path) = 0;
    virtual void SetFadeTime(double seconds) = 0;
    virtual double GetSoundLength(std::string_view path) = 0;
    // Volumes from 0 (silent) to 1 (full), kept by the host for the run, never saved:
    // the sound effects and the music apart.
    virtual double GetSoundVolume() = 0;
    virtual void SetSoundVolume(double volume) = 0;
    virtual double GetMusicVolume() = 0;
    virtual void SetMusicVolume(double volume) = 0;

    // Calls method of the module table by name at once and returns its result.
    virtual Value SendScriptMsg(std::string_view module, std::string_view method, const Value& a,
                                const Value& b, const Value& c) = 0;
    // Raises a named event on the entity's attached callback table, as a host event would.
    virtual void SendMessage(Entity* entity, std::string_view event) = 0;

    virtual void Save() = 0;  // writes the logic's saved record with the running version
    virtual void Load() = 0;  // fills it; calls OnVersionUpdate during the fill for an older record

    virtual EntityManager& GetEntityManager() = 0;

    virtual void EventNotice(std::string_view kind) = 0;
    virtual void EventNoticeEx(std::string_view kind, const Value& value) = 0;
    virtual void SubmitAchievement(std::string_view id, double percent) = 0;
    virtual void ReportNewScore(std::string_view board, double score) = 0;
    virtual Value SystemRequest(double code) = 0;
    virtual std::string GetAppChannel() = 0;
    virtual void LoadXml(double difficulty, std::string_view path) = 0;
    virtual void EnableRender3D(bool on) = 0;

    virtual void LookAt(const Vector3& eye, const Vector3& target, bool smooth) = 0;
    virtual void SetCameraTarget(Entity* entity) = 0;
    virtual void SetCameraType(double mode) = 0;
    virtual void SwitchCamera(std::string_view name, bool smooth) = 0;
    virtual void ShakeCamera(double a, double b, double c) = 0;
    // Camera type 7 takes its position from the source spot and looks at the target spot.
    virtual void SetCameraSplineSource(SplineCameraSpot* spot) = 0;
    virtual void SetCameraSplineTarget(SplineCameraSpot* spot) = 0;

    // The centre of the loaded scene's sphere marker of that name.
    virtual Vector3 GetSpherePos(std::string_view name) = 0;
};

}  // namespace ck
