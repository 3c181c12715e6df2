/*
 * Raises script events on sm and cc enemies and checks kill credit and journalled sounds. Scripted
 * random draws are used up in order, so raise order fixes each outcome.
 */
#include <gtest/gtest.h>

#include "logic/scripts/actor_callback_chargers.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using testing::EnemyBattle;

TEST(SelfDestructor, CreditedOnlyWhenKilledBeforeItsAttack) {
    for (bool exploded : {false, true}) {
        SCOPED_TRACE(exploded);
        EnemyBattle b;
        auto m = b.make("sm");
        b.H(m.enemy).st.exp = 5;
        // An attack before the death forfeits the credit; the second msg_die must add nothing
        // either way.
        if (exploded) b.raise(m, "msg_atk");
        b.raise(m, "msg_die");
        b.raise(m, "msg_die");
        EXPECT_EQ(b.global().g_totalKill, exploded ? 0 : 1);
        EXPECT_EQ(b.global().g_curLevelScore, exploded ? 0 : m.table->m_level);
        EXPECT_EQ(b.g.host().world().player().exp, exploded ? 0 : 5);
        EXPECT_TRUE(m.table->m_bDead);
    }
}

TEST(Charger, SoundsByDraw) {
    EnemyBattle b;
    auto m = b.make("cc");
    const std::string at = " at " + b.H(m.enemy).tag();
    // One pair per event: exactly one of 0.0499 and 0.05 plays a sound, and one of 0.0099 and
    // 0.01.
    b.draws({0.0499, 0.05, 0.0099, 0.01});
    b.raise(m, "msg_gongji");
    b.raise(m, "msg_gongji");
    b.raise(m, "msg_yidong");
    b.raise(m, "msg_yidong");
    b.raise(m, "msg_siwang");
    EXPECT_EQ(b.count("sound", "audio/cc_gongji.ogg" + at), 1u);
    EXPECT_EQ(b.count("sound", "audio/cc_yidong.ogg" + at), 1u);
    EXPECT_EQ(b.count("sound", "audio/cc_siwang.ogg" + at), 1u);
    b.raise(m, "msg_die");
    EXPECT_EQ(b.global().g_totalKill, 1);
}

}  // namespace
}  // namespace ck
