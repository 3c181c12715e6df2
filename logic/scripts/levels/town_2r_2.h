// The level table of scripts/levels/town_2r_2: the day town's second level, with the
// trap and ward lesson at its start (until it is passed) and the fire-staff drop after
// its last wave (until the staff is picked or the level is won at normal).
#pragma once

#include "logic/scripts/levels/town_2r_1.h"

namespace ck::scripts::levels {

class town_2r_2 : public TownDayStory {
public:
    static constexpr const char* kPath = "scripts/levels/town_2r_2";
    explicit town_2r_2(Game& game);
    static const TownDayPlan& Plan();

    void InitExtras() override;
    void Update() override;
    void OnLevelMessage(const Value& msg) override;

    bool m_bTrapTeach = false;  // the trap lesson runs in this attempt
    bool m_bDropStaff = false;  // the staff scene has started

    // Where the lesson moves the player for its trap, then for its ward.
    static constexpr Vector3 kTrapSpot{8.84, 0.4, 50.9};
    static constexpr Vector3 kWardSpot{-27.96, 0.43, 48.21};

private:
    Scenario::Schedule TrapLesson();
};

}  // namespace ck::scripts::levels
