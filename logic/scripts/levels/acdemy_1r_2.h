// The level table of scripts/levels/acdemy_1r_2: the map tip, the enchant lesson on the
// first cleared field and the thunder staff at the end of the wave.
#pragma once

#include "logic/scripts/levels/acdemy_1r_1.h"

namespace ck::scripts::levels {

class acdemy_1r_2 : public Acdemy1rStory {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_2";
    explicit acdemy_1r_2(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const Acdemy1rPlan& Plan();

    void Init() override;
    void Update() override;

    bool m_bTeach = true;  // the scenario exists and runs in every run
    UiCheckButton* m_thBt = nullptr;
    UiStatic* m_pointer3 = nullptr;
    InteractiveEntity* m_touchIcon = nullptr;

private:
    void WriteSchedules();
};

}  // namespace ck::scripts::levels
