// The level table of scripts/levels/acdemy_1r_3: the tower lesson at the start, the
// pet-feed lesson on the field's last dying enemy, and the goblin witch doctor that the
// last group calls in.
#pragma once

#include "logic/scripts/levels/acdemy_1r_1.h"

namespace ck::scripts {
class EnemyCallback;
}

namespace ck::scripts::levels {

class acdemy_1r_3 : public Acdemy1rStory {
public:
    static constexpr const char* kPath = "scripts/levels/acdemy_1r_3";
    explicit acdemy_1r_3(Game& game);
    static void Load(Game& game) { LoadMap(game); }
    static const Acdemy1rPlan& Plan();

    void Init() override;
    void Update() override;
    void OnLevelMessage(const Value& msg) override;

    bool m_bDtPrompt = false;
    InteractiveEntity* m_pointer1 = nullptr;
    InteractiveEntity* m_pointer2 = nullptr;
    bool m_bTeachFeed = false;
    bool m_bBoss = false;
    Enemy* m_troll = nullptr;
    std::shared_ptr<EnemyCallback> m_cb_troll;
    UiCheckButton* m_thBt = nullptr;

private:
    void UpdateTowerLesson(double dt);
    void UpdateWitchDoctor(double dt);
    void ShowPointers(bool show) const;
    void WriteFeedSchedule();
};

}  // namespace ck::scripts::levels
