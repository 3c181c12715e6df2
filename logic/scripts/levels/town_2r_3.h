// The level table of scripts/levels/town_2r_3: the day town's third level, with the
// potion lesson at its start (until it is passed or the level is won at normal) and
// the tutorial egg dropped after its last wave (until the egg is picked).
#pragma once

#include <array>

#include "logic/scripts/levels/town_2r_1.h"

namespace ck::scripts::levels {

class town_2r_3 : public TownDayStory {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_3";
    explicit town_2r_3(Game& game);
    static const TownDayPlan& Plan();

    void InitExtras() override;
    void Update() override;
    void OnLevelMessage(const Value& msg) override;

    bool m_bDrugTeach = false;  // the potion lesson runs in this attempt
    bool m_bDropPet = false;    // the egg scene has started

    static constexpr Vector3 kLessonSpot{8.6, 2.6, -22.87};
    static const std::array<Vector3, 8>& GoblinPositions();
    static const std::array<Vector3, 10>& ArcherPositions();

    Entity* m_goblin8 = nullptr;   // the camera looks at it
    Entity* m_archer10 = nullptr;  // the player comes near it for the sand-glass lesson

private:
    Scenario::Schedule PotionLesson();
};

}  // namespace ck::scripts::levels
