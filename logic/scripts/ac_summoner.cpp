/*
 * Gives the summoner its handlers, its loot and a summon in two steps. OnSummonBegin chooses
 * between a split into two mirrors and a demon, and stores the kind and the positions; OnSummon
 * later reads that state and creates the enemies, so it must run second. OnDrop picks a pack by
 * difficulty and a count that is smaller for a mirror. The ac_summoner constructor builds the
 * prototype, copies it for the two mirrors and registers all three tables.
 */
#include "logic/scripts/ac_summoner.h"

#include "logic/core/game.h"
#include "host/enemy.h"
#include "host/host.h"
#include "logic/scripts/base.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/library.h"

namespace ck::scripts {

namespace {

// Coins, potions, eggs, stones, in this order.
DropItems SummonerPack(std::initializer_list<double> coins, double egg1, double egg2, std::optional<double> egg3) {
    DropItems out = Pack({Coins(coins, 2), SixPotions(1), Items({"pet_egg_1"}, egg1), Items({"pet_egg_2"}, egg2)});
    // Without a weight the third egg gets no entry at all, rather than one of weight 0; the pack
    // for difficulty index 0 is built that way.
    if (egg3) out.push_back({"pet_egg_3", std::nullopt, *egg3});
    const DropItems stones = Items({"item_fire_stone_2", "item_ice_stone_2", "item_lightning_stone_2", "item_fire_stone",
                                    "item_ice_stone", "item_lightning_stone"},
                                   1);
    out.insert(out.end(), stones.begin(), stones.end());
    return out;
}

// A mirror's pack: "health", coins 100 to 300, its element's stone and great stone.
struct MirrorWeights {
    double health, coin100, coin150, coin200, coin250, coin300, stone, greatStone;
};
DropItems MirrorPack(const char* stone, const char* greatStone, const MirrorWeights& w) {
    return {{"health", std::nullopt, w.health}, {"coin", 100, w.coin100}, {"coin", 150, w.coin150},
            {"coin", 200, w.coin200},           {"coin", 250, w.coin250}, {"coin", 300, w.coin300},
            {stone, std::nullopt, w.stone},     {greatStone, std::nullopt, w.greatStone}};
}

// The values follow the field order of MirrorWeights, so reordering its fields would reassign them
// without a compile error. The rows add up to 17, 19 and 24, not to a common total.
constexpr MirrorWeights kMirrorNormal{3, 3, 1, 1, 1, 1, 6, 1};
constexpr MirrorWeights kMirrorNightmare{2, 2, 2, 1, 1, 1, 8, 2};
constexpr MirrorWeights kMirrorHell{2, 2, 2, 2, 2, 2, 8, 4};

}  // namespace

cb_summoner::cb_summoner(Game& game) : CallbackTableOf(game) {
    Triggers = {
        {"msg_drop", "OnDrop"},           {"msg_action", "OnSummon"},     {"msg_summon_begin", "OnSummonBegin"},
        {"msg_atk_sound", "OnAtkSound"},  {"msg_born_sound", "OnBornSound"}, {"msg_die_sound", "OnDieSound"},
    };
    Update = "OnUpdate";
    // A summoner never drops money out of the level's budget.
    m_bAutoDrop = false;
    m_dropItems = SummonerPack({100, 150, 200, 250, 300}, 2.5, 1, std::nullopt);
    m_dropItems2 = SummonerPack({300, 350, 400, 500, 600}, 2.1, 1.4, 1);
    m_dropItems3 = SummonerPack({500, 600, 700, 800, 900}, 2, 2, 2);
    m_level = 6;
    m_type = ENM_TP_RANGE;
}

namespace {
constexpr const char* kChant = "scene/effects/characters/chant_dw_crows.fxp";
}  // namespace

void cb_summoner::OnSummonBegin(Entity* actor) {
    auto* self = dynamic_cast<Enemy*>(actor);
    if (!self) return;
    EntityManager& entities = host().entities();
    const double maxHp = self->GetMaxHP();
    // A maximum of 0 or less counts as full health, which avoids the division and leads to a demon
    // while the threshold is at its initial 0.75.
    const double ratio = maxHp > 0 ? self->GetCurHP() / maxHp : 1;
    if (!m_bMirror && ratio < m_fMirrorRatio) {
        entities.PlayEffect(kChant, self->GetPos(), 0);
        m_vSummonPos0 = self->GetRefreshPoint();
        m_vSummonPos1 = self->GetRefreshPoint();
        entities.PlayEffect("scene/effects/characters/spell_dw_crows.fxp", *m_vSummonPos0, 0);
        entities.PlayEffect("scene/effects/characters/spell_dw_crows.fxp", *m_vSummonPos1, 0);
        m_iSummonType = 0;
        static constexpr double kStep[] = {0.6, 0.3, 0.2};
        // Lowering the threshold limits the number of splits. At index 0 it goes 0.75, 0.15,
        // -0.45, so two splits are possible; index 1 allows three (0.75, 0.45, 0.15) and index 2
        // four (0.75, 0.55, 0.35, 0.15). The step is taken on preparation, so a split that is
        // never carried out is still spent.
        m_fMirrorRatio -= kStep[DifficultyIndex()];
        return;
    }
    entities.PlayEffect(kChant, self->GetPos(), 0);
    const Vector3 player = m_player ? m_player->GetPos() : entities.GetPlayer().GetPos();
    const double u = Draw();
    const double v = Draw();
    // The spot is fixed now, near the player's present position, and OnSummon puts the demon there
    // even if the player has moved on since.
    m_vSummonPos0 = player.Add({u, 0.5, v});
    entities.PlayEffect("scene/effects/characters/chant_target_demonfall.fxp", *m_vSummonPos0, 0);
    m_iSummonType = 1;
}

void cb_summoner::OnSummon(Entity* actor, const Value&) {
    auto* self = dynamic_cast<Enemy*>(actor);
    if (!self) return;
    // m_iSummonType starts as 1, so a summon before the first OnSummonBegin would otherwise read
    // an empty position.
    if (!m_vSummonPos0 || (m_iSummonType == 0 && !m_vSummonPos1)) {
        Print("cb_summoner: a summon with none prepared");
        return;
    }
    auto& factory = game().module<library>();
    if (m_iSummonType == 0) {
        // Both mirrors are sized from the boss's current health, not its maximum. At 600 left, the
        // red one gets 300 as maximum and current health, and the blue one gets 600 as current
        // health.
        const double hp = self->GetCurHP();
        EnemyMade red = factory.createEnemy("summoner_red", *m_vSummonPos0);
        if (red.enemy) {
            // The cast is unchecked: the factory must give this kind a cb_summoner table. The flag
            // keeps the copy from splitting again and sets its drop count to 6.
            static_cast<cb_summoner&>(*red.table).m_bMirror = true;
            red.enemy->SetMirrorElement(1);
            red.enemy->SetMaxHP(hp * 0.5);
            red.enemy->SetCurHP(hp * 0.5);
        }
        EnemyMade blue = factory.createEnemy("summoner_blue", *m_vSummonPos1);
        if (blue.enemy) {
            static_cast<cb_summoner&>(*blue.table).m_bMirror = true;
            blue.enemy->SetMirrorElement(2);
            blue.enemy->SetCurHP(hp);
        }
        return;
    }
    EnemyMade demon = factory.createEnemy("demon", *m_vSummonPos0);
    if (demon.enemy) demon.enemy->BindEffect("scene/effects/characters/chant_demon_fall.fxp", "texiao", 0);
}

void cb_summoner::OnDrop(Entity* actor) {
    if (!actor) return;
    static constexpr double kCount[] = {12, 15, 20};
    const int d = DifficultyIndex();
    const double count = m_bMirror ? 6 : kCount[d];
    // Index 0 also lands on m_dropItems3 here, but the next line ignores it. The first pack also
    // stands in when the harder one is empty.
    const auto& hard = d == 1 ? m_dropItems2 : m_dropItems3;
    const DropItems& pack = d == 0 || !hard ? m_dropItems : *hard;
    game().module<drop>().DropPack(count, actor->GetPos(), pack);
}

const MethodTable& cb_summoner::Methods() {
    static const MethodTable t{
        {"OnDrop", &cb_summoner::OnDrop},           {"OnSummon", &cb_summoner::OnSummon},
        {"OnSummonBegin", &cb_summoner::OnSummonBegin}, {"OnAtkSound", &cb_summoner::OnAtkSound},
        {"OnBornSound", &cb_summoner::OnBornSound}, {"OnDieSound", &cb_summoner::OnDieSound},
        {"OnUpdate", &cb_summoner::OnUpdate},
    };
    return t;
}

// The mirrors are copied from the finished prototype, so they start with its triggers, level and
// type; a later change to the prototype does not reach them. This relies on cb_summoner_ being
// declared before them.
ac_summoner::ac_summoner(Game& game)
    : Module(game),
      cb_summoner_(std::make_shared<scripts::cb_summoner>(game)),
      cb_summoner_fire_(std::make_shared<scripts::cb_summoner>(*cb_summoner_)),
      cb_summoner_ice_(std::make_shared<scripts::cb_summoner>(*cb_summoner_)) {
    for (auto* mirror : {cb_summoner_fire_.get(), cb_summoner_ice_.get()}) mirror->m_bMirror = true;
    cb_summoner_fire_->m_dropItems = MirrorPack("item_fire_stone", "item_fire_stone_2", kMirrorNormal);
    cb_summoner_fire_->m_dropItems2 = MirrorPack("item_fire_stone", "item_fire_stone_2", kMirrorNightmare);
    cb_summoner_fire_->m_dropItems3 = MirrorPack("item_fire_stone", "item_fire_stone_2", kMirrorHell);
    cb_summoner_ice_->m_dropItems = MirrorPack("item_ice_stone", "item_ice_stone_2", kMirrorNormal);
    cb_summoner_ice_->m_dropItems2 = MirrorPack("item_ice_stone", "item_ice_stone_2", kMirrorNightmare);
    cb_summoner_ice_->m_dropItems3 = MirrorPack("item_ice_stone", "item_ice_stone_2", kMirrorHell);
    // Registration comes after the packs are filled, so no lookup by name can meet a mirror that
    // still has the boss's loot.
    game.registerCallbackTable("cb_summoner", *cb_summoner_);
    game.registerCallbackTable("cb_summoner_fire", *cb_summoner_fire_);
    game.registerCallbackTable("cb_summoner_ice", *cb_summoner_ice_);
}

}  // namespace ck::scripts
