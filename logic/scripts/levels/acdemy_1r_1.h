// The level table of scripts/levels/acdemy_1r_1, the opening tutorial, and what the first
// academy map's three story levels share: one map (route graph, camera, crystal, two tower
// sites, the spawn point "northPoint" on route point 1, the shared music player), one wave
// each, and the lessons' common pieces: tips, the tutorial arrow, the market hand-over, the
// map tip and the staff that drops on the cleared field.
#pragma once

#include <string>
#include <string_view>

#include "host/vector3.h"
#include "logic/core/routes.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/wavemanager.h"

namespace ck {
class InteractiveEntity;
class UiButton;
class UiCheckButton;
class UiStatic;
}  // namespace ck

namespace ck::scripts {
struct pickable_item;
}

namespace ck::scripts::levels {

namespace acdemy_1r {
inline constexpr double red = 0, blue = 1;
inline SpawnEntry trend(double colour, double row, double count) { return SpawnEntry::Trend(colour, row, count); }
}  // namespace acdemy_1r

// What one story level of the map sets for itself.
struct Acdemy1rPlan {
    const char* boss;  // the "boss" track
    double gold;       // the budget at difficulty 0
    double goldStep;   // what each difficulty adds
    WaveRows waves;    // slots of northPoint
};

class Acdemy1rStory : public BattleLevel {
public:
    Acdemy1rStory(Game& game, const char* path, double level, const Acdemy1rPlan& plan);

    static void LoadMap(Game& game);
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;

    // --- The lessons' pieces.
    Value Route(const RoutedCall& call, const Value& a, const Value& b, const Value& c) const;
    void Tip(std::string_view key, bool tap = false) const;
    void ClosePrompt() const;
    // The global mailbox holds this word.
    bool Mailed(std::string_view word) const;
    void ClearMail() const;
    void Analytics(std::string_view step) const;
    void PlayArrow(const char* window, const char* control, double direction) const;
    void StopArrow(const char* window, const char* control) const;
    void InputOn(bool on) const;  // game input, and the player's logic with it
    bool CrystalDestroyed() const;
    UiButton& HudButton(const char* control) const;
    UiCheckButton& HudToggle(const char* control) const;
    void LockToggle(const char* control) const;  // images "BtDisable", greyed
    // A clickable marker of the level: hidden, not touchable, in the clickable group.
    InteractiveEntity* Marker(std::string_view touch, const char* effect, const Vector3& at, double turn) const;

    // The map tip of the map's first two levels, on "msg_teach_map".
    void StartMapTip();
    void UpdateMapTip();
    bool m_bTeachMap = false;
    double m_step_map = 0;

    // The staff lesson's drop, shared by the ice and the thunder staff: while enemies are
    // left the first one's place is kept; on the cleared field with the crystal standing
    // the waves stop and the staff drops there (at the crystal when no enemy was seen).
    bool FollowLastEnemy();
    // The lesson's wait for the cleared field: with the crystal standing the waves stop and
    // the reveal goes on; with it fallen the waves run on and the lesson stops.
    void OnClearedField(Scenario& sc);
    std::shared_ptr<pickable_item> DropStaff(const char* kind);
    // The staff's reveal after the field is cleared: the movie bars and the drop, the
    // camera on the staff, its effect and sound, the staff shown, the camera back on the
    // player; the delays and the staff's look are each lesson's.
    struct StaffRevealPlan {
        double dropDelay;
        const char* kind;
        const char* effect;
        const char* sound;
        double backDelay;
    };
    Scenario::Schedule StaffReveal(const StaffRevealPlan& plan);
    static void AppendSteps(Scenario::Schedule& to, Scenario::Schedule steps);
    Vector3 m_staffPos;
    bool m_bStaffPosSet = false;
    std::shared_ptr<pickable_item> m_staff;

    const Acdemy1rPlan& plan() const { return plan_; }

private:
    static void InitWaves(WaveMgr& wave, LevelScriptTable* level);
    const Acdemy1rPlan& plan_;
};

class acdemy_1r_1 : public Acdemy1rStory {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_1";
    explicit acdemy_1r_1(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const Acdemy1rPlan& Plan();

    void Init() override;
    void Update() override;
    void OnLevelMessage(const Value& msg) override;

    bool m_bTeach = false;
    bool m_bCryFll = false;
    // The lesson's markers, goblins and HUD controls.
    UiCheckButton* m_iceBt = nullptr;
    UiStatic* m_pointer2 = nullptr;
    InteractiveEntity* m_touchIcon = nullptr;
    InteractiveEntity* m_touchIcon2 = nullptr;
    InteractiveEntity* m_moveIndic = nullptr;
    InteractiveEntity* m_moveIndic2 = nullptr;
    Vector3 m_movePoint1{0, -17, -30}, m_movePoint2{0, -17, -20}, m_movePoint3{0, -17, -10};
    Enemy* m_gbl1 = nullptr;
    Enemy* m_gbl2 = nullptr;
    Enemy* m_gbl3 = nullptr;
    Enemy* m_gbl4 = nullptr;
    bool m_bGbl2Dead = false, m_bGbl4Dead = false;

private:
    void WriteSchedules();
    double CrystalDistance() const;
};

}  // namespace ck::scripts::levels
