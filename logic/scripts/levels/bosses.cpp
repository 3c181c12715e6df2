/*
 * Sets up a boss fight in scene 0: Init reads five marker positions into points, hands the
 * selector its boss table and creates the summoner at the first marker.
 */
#include "logic/scripts/levels/bosses.h"

#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/library.h"

namespace ck::scripts::levels {

bosses_style::bosses_style(Game& game) : m_selector(game.module<enemyselector>().EnemySelector()), game_(&game) {}

void bosses_style::Init() {
    // The markers stand in the arena's scene only: elsewhere the set-up places nothing.
    if (game_->host().level().GetSenceId() != 0) {
        game_->Print("bosses_style: the arena's markers are in scene 0 only");
        return;
    }
    Global& global = game_->host().global();
    for (size_t i = 0; i < points.size(); ++i) points[i] = global.GetSpherePos(kArenaMarkers[i]);
    // Taken here and not in the constructor, where EnemyTableBosses does not exist yet: bosses
    // declares prototype before it.
    m_selector.weightTables = game_->module<bosses>().EnemyTableBosses;
    game_->module<library>().createEnemy(Value("summoner"), points[0]);
}

void bosses_style::CreateBoss(const Vector3& pos) {
    const double u = game_->host().global().RandUniform();
    if (std::optional<std::string> id = m_selector.GetEnemy(1, u))
        game_->module<library>().createEnemy(Value(*id), pos);
}

// The figures are running upper bounds: the second entry's share is 0.6 - 0.35 = 0.25.
bosses::bosses(Game& game)
    : Module(game),
      prototype(game),
      EnemyTableBosses{{1, {{"troll", 0.35}, {"troll_mine", 0.6}, {"dw", 0.8}, {"dw_lv5", 1}}}} {}

}  // namespace ck::scripts::levels
