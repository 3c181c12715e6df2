/*
 * Supplies the level's wave table and plays two scripted scenes on one Scenario: schedule 1
 * teaches the potions, schedule 2 is the pet egg drop. InitExtras fills both and picks the lesson
 * when it is due, Update steps the scenario while either scene's flag is set, and OnLevelMessage
 * switches to schedule 2 when the wave lists send msg_dropPet. The lesson makes its own enemies
 * from the two position tables, with fixed drops on some, and passes from fight to fight by
 * distance and enemy count. It holds the waves off until its closing text is dismissed, unless the
 * crystal falls first.
 */
#include "logic/scripts/levels/town_2r_3.h"

#include "host/enemy.h"
#include "host/host.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_enemy.h"
#include "logic/scripts/global.h"

namespace ck::scripts::levels {

namespace {
// Passed as the item of the DrugTeach call, one for each potion lesson.
constexpr double ITEM_DRUG_SPEED = 6, ITEM_DRUG_TOWER_DEFENCE = 7, ITEM_DRUG_BULLET_TIME = 8;
constexpr double TABLE_INDEX_NONE = 1000;
constexpr double TE_FIRST_OPEN_MARKET_GO_PET = 21;
}  // namespace

// The order matters: places 0 to 2 get the enemies that carry potions, and the enemy at place 7 is
// the one the camera shows. Measured on x and z, all eight lie within 15 units of
// TownDay::kCrystalPos.
const std::array<Vector3, 8>& town_2r_3::GoblinPositions() {
    static const std::array<Vector3, 8> at{{{-1.98, 2.61, -37.19},
                                            {-6.46, 3.05, -50.11},
                                            {-10.45, 2.45, -56.66},
                                            {-17.82, 3.05, -52.82},
                                            {-15.44, 2.75, -33.85},
                                            {-23.01, 2.75, -39.61},
                                            {-24.23, 2.45, -49.5},
                                            {-8.32, 3.05, -37.87}}};
    return at;
}

// The order matters here too: places 1 and 2 carry drops, and the enemy at place 9 is the mark for
// the player's approach. Of the ten, place 9 lies nearest to the crystal, so a player coming from
// there tends to meet it first.
const std::array<Vector3, 10>& town_2r_3::ArcherPositions() {
    static const std::array<Vector3, 10> at{{{-26.39, 0.43, 50.55},
                                             {-29.46, 0.43, 47.71},
                                             {-23.01, 0.43, 45.74},
                                             {-29.06, 0.43, 42.66},
                                             {-33.26, 0.43, 38.87},
                                             {-24.4, 0.43, 39.08},
                                             {-29.8, 0.43, 39.07},
                                             {-22.46, 0.43, 35.3},
                                             {-31.76, 0.43, 34.6},
                                             {-26.42, 0.43, 32.34}}};
    return at;
}

const TownDayPlan& town_2r_3::Plan() {
    using namespace town_2r;
    // A static, since the level keeps a reference to it. With gold at 2000 the budget at
    // difficulty 1 is 2000 + 1200 = 3200. The four Over rows close the four waves. msg_dropPet
    // stands in the last southPoint list before the final Over, with one gbl_ac_crb and a trend
    // entry after it, so the message goes out before that list is used up.
    static const TownDayPlan plan{
        .presets = {{{2, "fire", 1}, {3, "ice", 1}}},
        .gold = 2000,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint.
                {1, 1, {{"warning", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ft_lv2", Times("gbl_ft", 2)}, {""}}},
                {6, 6, {{""}, {"warning", "gbl_wd", Times("gbl_ac_crb", 2)}}},
                {6, 8, {{Times("cc_weak", 5), trend(red, 3, 4)}, {""}}},
                {6, 12, {{""}, {Times("gbl_ft_lv2", 3), trend(red, 3, 4)}}},
                {6, 16, {{Times("gbl_ft_lv2", 2), "gbl_wd", Times("gbl_ac_crb", 2)}, {Times("gbl_ac_crb", 3), trend(red, 3, 4)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{"warning", "gbl_ft_lv2", "gbl_wd", "gbl_ac_crb", "gbl_ft", trend(red, 4, 4)}, {""}}},
                {6, 6, {{""}, {"warning", Times("gbl_ac_crb", 4)}}},
                {6, 8, {{Times("gbl_ft_lv2", 3), Times("gbl_ft", 2)}, {""}}},
                {6, 12, {{""}, {Times("cc_weak", 4), trend(blue, 4, 4)}}},
                {6, 16, {{"gbl_wd", Times("gbl_ac_crb", 3)}, {Times("cc_weak", 5)}}},
                {6, 21, {{Times("gbl_ft_lv2", 5), trend(blue, 4, 4)}, {Times("gbl_ac_crb", 2), "gbl_ft_lv2", Times("gbl_ac_crb", 2)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{""}, {"warning", Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 2), trend(red, 3, 4)}}},
                {6, 6, {{"warning", "gbl_ft_lv2", Times("gbl_ft", 2), "gbl_ac_crb", trend(red, 3, 4)}, {Times("gbl_ac_crb", 6)}}},
                {6, 8, {{"gbl_wd", Times("gbl_ft_lv2", 4), trend(red, 3, 3)}, {""}}},
                {6, 12, {{""}, {"gbl_wd", Times("gbl_ft_lv2", 4), Times("gbl_ft", 2), trend(red, 3, 4)}}},
                {6, 16, {{Times("gbl_ac_crb", 2), Times("gbl_ft", 3)}, {""}}},
                {6, 21, {{"gbl_ft_lv2", "gbl_ac_crb", Times("gbl_ft_lv2", 2), Times("gbl_ac_crb", 2)},
                         {Times("gbl_ft_lv2", 4), Times("gbl_ac_crb", 3)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{"warning", Times("gbl_wd", 2), Times("gbl_ac_crb", 2), trend(red, 3, 3)}, {""}}},
                {6, 6, {{""}, {"warning", "gbl_ft_lv2", Times("gbl_ac_crb", 3), trend(red, 3, 3)}}},
                {6, 8, {{"gbl_ft_lv2", Times("gbl_ac_crb", 4), trend(red, 3, 3)}, {""}}},
                {6, 12, {{""}, {Times("gbl_ft_lv2", 5), trend(red, 4, 3)}}},
                {6, 16, {{Times("gbl_ac_crb", 2), Times("gbl_ft", 3)}, {"gbl_ft_lv2", "gbl_wd", Times("gbl_ac_crb", 2)}}},
                {6, 21, {{Times("gbl_ac_crb", 4)}, {"gbl_ft_lv2", Times("gbl_ac_crb", 4)}}},
                {6, 21, {{""}, {"troll", Times("gbl_ft", 2), "gbl_ac_crb", "msg_dropPet", "gbl_ac_crb", trend(red, 4, 6)}}},
                {1, 99, {Over, Over}},
            },
    };
    return plan;
}

town_2r_3::town_2r_3(Game& game) : TownDayStory(game, kPath, 3, Plan()) {}

// The waves are switched on even when the lesson is due; its first step turns them off. Both
// schedules are filled in every attempt, and m_bDrugTeach decides whether the first is played from
// the start.
void town_2r_3::InitExtras() {
    auto& gl = game().global();
    gl.g_bDrugTeachTemp = false;
    m_bWaveOn = true;
    m_scenario = std::make_unique<Scenario>(game());
    m_scenario->init(*this);
    // The lesson is due until its last step has set g_bDrugTeach, and only while g_unlockNum is at
    // most 6; at 7 it is passed over even if it was never finished.
    if (!gl.g_bDrugTeach && gl.g_unlockNum <= 6) {
        m_bDrugTeach = true;
        m_scenario->setSwitch(true);
        if (m_player) {
            m_player->SetPos(kLessonSpot);
            m_player->SetRotateY(210);
        }
    }
    // Static because DropScene takes the plan by reference and its steps run in later frames. The
    // null sound leaves the effect silent.
    static const DropScenePlan egg{
        .kind = "pet_egg_teach",
        .effect = "scene/effects/pet/dec_pet_levelup.fxp",
        .sound = nullptr,
        .showDelay = 0.5,
        .crystalCheckAtDrop = true,
        .picked = &global::g_bRewardPet1,
        .arrowAt = "PetState_Bt",
        .lightPetBt = true,
        .marketTip = "teach_pet_getegg",
        .marketLesson = TE_FIRST_OPEN_MARKET_GO_PET,
        .closingTip = "teach_pet_summoned",
        .analytics = "step_egg",
    };
    m_scenario->m_schedule[1] = PotionLesson();
    m_scenario->m_schedule[2] = DropScene(egg);
}

// The crystal test comes after the scenario, so it overrides a step that has just switched the
// waves off, and before UpdateFrame, so the waves can run the defeat in the same frame.
void town_2r_3::Update() {
    LevelScriptTable::Update();
    if ((m_bDropPet || m_bDrugTeach) && m_scenario) {
        m_scenario->update();
        // A sequence holding the waves off still lets the defeat come.
        if (CrystalHP() <= 0) WaveSwitch(true);
    }
    UpdateFrame();
}

// The scene is refused when the egg has been rewarded or g_bInventoryPrompt is set. Otherwise the
// flag makes Update step the scenario, and setScene turns it to schedule 2.
void town_2r_3::OnLevelMessage(const Value& msg) {
    auto& gl = game().global();
    if (msg != Value("msg_dropPet") || gl.g_bRewardPet1 || gl.g_bInventoryPrompt || !m_scenario) return;
    m_bDropPet = true;
    m_scenario->setScene(2);
}

// The course is: goblins round the crystal, a camera look at one of them, a potion lesson, the run
// to the crystal, a second lesson and the fight, then ten archers with an optional third lesson,
// and last the closing text. lib and gl refer to objects got from the game, so the steps can hold
// them by reference after this call returns; the local helpers are captured by value.
Scenario::Schedule town_2r_3::PotionLesson() {
    using Step = Scenario::Step;
    auto& lib = game().module<library>();
    auto& gl = game().global();
    // One lesson: the game stands still until the taught potion is used.
    const auto lesson = [this, &gl](double teachNum, double item) {
        // lesson(2, ITEM_DRUG_SPEED), for example, records lesson number 2, pauses the level and
        // then asks the HUD to teach item 6.
        gl.SetDrugTeachNum(teachNum);
        host().level().Pause();
        Route(route::playerteach_ui_DrugTeach, "wp", "lp", item);
    };
    // An enemy with a fixed drop: that pickup when it dies, and no gold.
    const auto fixedDrop = [this](const char* id, const Vector3& at, const char* kind) -> Entity* {
        // One kind with one rate of 1 makes the drop certain, and m_bAutoDrop is cleared for that
        // enemy. With a null kind the table is left as createEnemy made it. The returned pointer
        // may be null, so callers test it before use.
        EnemyMade made = game().module<library>().createEnemy(Value(id), at);
        if (kind && made.table) {
            made.table->m_dropItems = Kinds({kind});
            made.table->m_dropRates = {1};
            made.table->m_bAutoDrop = false;
        }
        return made.enemy;
    };
    return {
        Step{0, "Print1", true,
             [this, fixedDrop](Scenario&) {
                 // From here until the closing text is dismissed no wave enemies join in, so the
                 // later tests for an empty field count just the lesson's own enemies.
                 WaveSwitch(false);
                 if (m_player) m_player->SetPos(kLessonSpot);
                 HoldPlayer(true);
                 static constexpr const char* drops[] = {"drug_defup", "drug_speedup", "drug_sandglass"};
                 // Index 0 gets drug_defup, 1 drug_speedup and 2 drug_sandglass; 3 to 7 get none.
                 // The test i < 3 also keeps the index inside the three-entry array.
                 for (size_t i = 0; i < GoblinPositions().size(); ++i) {
                     Entity* goblin = fixedDrop("gbl_ft", GoblinPositions()[i], i < 3 ? drops[i] : nullptr);
                     if (i == 7) m_goblin8 = goblin;
                 }
             }},
        Step{0, "Print1", true, [&lib](Scenario&) { lib.MovieScreen(true); }},
        Step{1, "Print1", true, [this](Scenario&) { host().global().SetCameraTarget(m_goblin8); }},
        Step{3, "Print1", true, [this](Scenario&) { host().global().SetCameraTarget(m_player); }},
        Step{1, "Print1", true,
             [this, &lib](Scenario&) {
                 // Control comes back after the camera has been turned to the player again, so he
                 // is never steered while out of view.
                 lib.MovieScreen(false);
                 HoldPlayer(false);
             }},
        Step{3, "Print1", true,
             [this, &lib, &gl, lesson](Scenario&) {
                 lib.ClosePrompt();
                 gl.SetDrugTeachNum(1);
                 Route(route::playerteach_ui_OnLightDrugListButton, "lp", "wp", 0);
                 // Cleared in InitExtras and raised here, so it tells whether this attempt has
                 // reached the first potion lesson.
                 gl.g_bDrugTeachTemp = true;
                 Blink("ItemShow", true);
                 lesson(1, ITEM_DRUG_TOWER_DEFENCE);
             }},
        Step{5, "Print1", false,
             [this](Scenario& sc) {
                 // Distance2 is squared, so 400 means 20 units: at 19 units the value is 361 and
                 // the lesson moves on, at exactly 20 it still waits. Without a player the step
                 // keeps waiting.
                 if (!m_player || m_player->GetPos().Distance2(m_crystalPos) >= 400) return;
                 sc.nextStep();
                 Blink("ItemShow", false);
             }},
        Step{0, "Print1", true, [lesson](Scenario&) { lesson(2, ITEM_DRUG_SPEED); }},
        Step{0, "Print1", false,
             [this](Scenario& sc) {
                 if (EnemyCount() == 0) sc.nextStep();
             }},
        // The kinds come from one draw per archer, in archer order.
        Step{0, "Print1", true,
             [this, fixedDrop](Scenario&) {
                 for (size_t i = 0; i < ArcherPositions().size(); ++i) {
                     // A draw of 0.39 gives gbl_ac_poison and one of 0.4 gives gbl_ac_crb. The
                     // draw is made before the drop is chosen and has no influence on it.
                     const char* id = host().global().RandUniform() < 0.4 ? "gbl_ac_poison" : "gbl_ac_crb";
                     const char* kind = i == 1 ? "drug_sandglass" : i == 2 ? "drug_curedebuff" : nullptr;
                     Entity* archer = fixedDrop(id, ArcherPositions()[i], kind);
                     // Each archer starts in attack mode 0, which has to be set on the made enemy,
                     // hence the null test.
                     if (archer) archer->SetAttackAI(0);
                     if (i == 9) m_archer10 = archer;
                 }
             }},
        // Two exits; when both hold in one frame the nearness wins, and the sand-glass
        // lesson then finds the field clear.
        Step{0, "Print1", false,
             [this](Scenario& sc) {
                 // 225 is 15 units squared: at 14 units the value is 196 and the sand-glass lesson
                 // follows. If the field is empty first, 3 skips that lesson and the wait after it
                 // and lands on the closing text. Without a player or the tenth archer, the empty
                 // field is the one exit left.
                 if (m_player && m_archer10 && m_player->GetPos().Distance2(m_archer10->GetPos()) < 225) sc.nextStep();
                 else if (EnemyCount() == 0) sc.nextStep(3);
             }},
        Step{0, "Print1", true, [lesson](Scenario&) { lesson(4, ITEM_DRUG_BULLET_TIME); }},
        Step{2, "Print1", false,
             [this](Scenario& sc) {
                 if (EnemyCount() == 0) sc.nextStep();
             }},
        Step{1, "Print1", true,
             [this, &lib](Scenario&) {
                 lib.SetTeachInfo("teach_drug", {}, true);
                 Route(route::playerteach_ui_OnEnableTableItem, "itemlist", "Item", TABLE_INDEX_NONE);
                 Global& g = host().global();
                 // Sent after the last fight and before the waves start, so the damage taken in
                 // the lesson need not be carried into the first wave.
                 if (m_crystal) g.SendMessage(m_crystal, "msg_recover");
                 if (m_player) g.SendMessage(m_player, "msg_recover");
             }},
        Step{0, "Print1", false,
             [this, &lib, &gl](Scenario& sc) {
                 // The mailbox is emptied once the closing text is dismissed, so the same message
                 // can't be read again later.
                 if (!Mailbox("skip_prompt")) return;
                 sc.nextStep();
                 gl.ResetGlobalMsg();
                 sc.setSwitch(false);
                 lib.ClosePrompt();
                 WaveSwitch(true);
                 // Set nowhere else in the lesson, so an attempt lost on the way leaves it clear
                 // and the lesson stays due.
                 gl.g_bDrugTeach = true;
                 host().global().EventNoticeEx("tutorial_step", "step_pot");
             }},
        Step::Over(),
    };
}

}  // namespace ck::scripts::levels
