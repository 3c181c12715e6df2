/*
 * Supplies the level's wave table and plays two scripted scenes on one Scenario: schedule 1
 * teaches a trap and then a ward, schedule 2 is the staff drop. InitExtras fills the schedules,
 * Update steps the scenario while m_bTrapTeach or m_bDropStaff is set, and OnLevelMessage switches
 * to schedule 2 when the wave lists send msg_dropStaff. The lesson steers the HUD with routed
 * calls and learns what the player did from the global mailbox and from ui.g_bShowTrapList. The
 * waves are off during the lesson and come back at its final step or when the crystal falls.
 */
#include "logic/scripts/levels/town_2r_2.h"

#include "host/enemy.h"
#include "host/host.h"
#include "host/interactive_entity.h"
#include "host/ui/panels.h"
#include "host/ui/window.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::scripts::levels {

namespace {
// Rows of the trap drawer a lesson locks to; 1000 locks none.
constexpr double TABLE_INDEX_FIRST = 0, TABLE_INDEX_FIFTH = 4, TABLE_INDEX_NONE = 1000;
constexpr double ARROW_TO_RIGHT = 2, ARROW_TO_BOTTOM = 3;
constexpr double TE_FIRST_OPEN_MARKET_GO_STAFF = 20;
}  // namespace

// TownDayStory keeps a reference to the plan, so it has to be a static that outlives the level
// object. With gold at 1500 the budget at difficulty 1 is 1500 + 1200 = 2700. The four Over rows
// close the four waves. msg_dropStaff ends the southPoint list just before the last Over, so
// moving it changes when the staff scene starts.
const TownDayPlan& town_2r_2::Plan() {
    using namespace town_2r;
    // The pacing arrays run two entries past the lists' 23 slots and stand one off them
    // after slot 9: the wave manager reads them by its own slot counter, as they are.
    static const TownDayPlan plan{
        .presets = {{{2, "fire", 1}, {1, "lightning", 1}}},
        .gold = 1500,
        .waves =
            {
                // Pace: seconds / fewer alive than.  northPoint, southPoint.
                {1, 1, {{""}, {"warning", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ft", trend(blue, 2, 4)}}},
                {6, 6, {{trend(red, 3, 4)}, {"gbl_ft_lv2", Times("gbl_ac_crb", 2)}}},
                {6, 9, {{""}, {Times("cc_weak", 4)}}},
                {1, 99, {Over, Over}},
                {1, 1, {{trend(red, 3, 4)}, {"warning", "gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ft", trend(blue, 2, 4)}}},
                {6, 6, {{""}, {"gbl_ft", "gbl_ac", Times("gbl_ac_crb", 2)}}},
                {6, 9, {{"warning", "gbl_ft_lv2", Times("gbl_ac_crb", 2)}, {""}}},
                {6, 3, {{Times("gbl_ac_crb", 3), trend(blue, 3, 7)}, {trend(red, 3, 4)}}},
                {6, 13, {{"gbl_ft_lv2", Times("gbl_ac_crb", 3), trend(blue, 2, 4)}, {""}}},
                {6, 16, {Over, Over}},
                {1, 99, {{"warning", "gbl_ft", Times("gbl_ac_crb", 4), trend(red, 4, 4)}, {trend(red, 3, 4)}}},
                {1, 1, {{"gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ft", "gbl_ac_crb"}, {trend(red, 3, 4)}}},
                {6, 7, {{""}, {"warning", "gbl_ac_crb", "gbl_ft_lv2", Times("gbl_ac_crb", 2)}}},
                {6, 9, {{trend(red, 3, 4)}, {"gbl_ft_lv2", "gbl_ac", "gbl_ac_crb", "gbl_ac", "gbl_ac_crb", trend(red, 3, 4)}}},
                {6, 10, {{""}, {"gbl_ft_lv2", "gbl_ac_crb", "gbl_ac", "gbl_ac_crb"}}},
                {6, 13, {Over, Over}},
                {6, 16, {{""}, {"warning", "gbl_ft_lv2", "gbl_ac_crb", Times("gbl_ft", 2), trend(blue, 5, 4)}}},
                {1, 99, {{"warning", Times("cc_weak", 2), "gbl_ac", "gbl_ft_lv2", "gbl_ft", trend(blue, 4, 4)}, {""}}},
                {1, 1, {{Times("gbl_ft", 2), "gbl_ac_crb"}, {"gbl_ft_lv2", "gbl_ft", Times("gbl_ac_crb", 3), trend(blue, 4, 4)}}},
                {6, 8, {{Times("gbl_ac_crb", 2), "gbl_wd", "gbl_ft_lv2", "gbl_ac_crb", trend(blue, 3, 3)}, {""}}},
                {6, 8, {{""}, {"gbl_ft_lv2", Times("gbl_ft", 2), Times("gbl_ac_crb", 2), trend(blue, 5, 4)}}},
                {6, 13, {{"gbl_ft_lv2", "gbl_ac", "gbl_ac_crb", trend(blue, 4, 4)},
                         {Times("cc_weak", 2), "gbl_ac", "gbl_ft_lv2", "gbl_ac_crb", "msg_dropStaff"}}},
                {6, 16, {Over, Over}},
                {6, 20, {}},
                {1, 99, {}},
            },
    };
    return plan;
}

town_2r_2::town_2r_2(Game& game) : TownDayStory(game, kPath, 2, Plan()) {}

// The waves are switched on first and off again when the lesson is due, so an attempt without the
// lesson goes straight to the fighting. Schedule 1 stays unset in that case; schedule 2 is filled
// either way, because the drop can follow in both.
void town_2r_2::InitExtras() {
    auto& gl = game().global();
    m_bWaveOn = true;
    m_timer = 0;
    m_step = 1;
    m_bTrapTeach = false;
    m_scenario = std::make_unique<Scenario>(game());
    m_scenario->init(*this);
    // g_bTrapTeach is set by the lesson's final step, so an attempt that ends earlier leaves it
    // clear and the lesson is due again. g_bTrapTeachTemp is raised at the first prompt of the
    // lesson.
    if (!gl.g_bTrapTeach) {
        gl.g_bTrapTeachTemp = false;
        m_bTrapTeach = true;
        WaveSwitch(false);
        if (m_player) m_player->SetPos(kTrapSpot);
        HoldPlayer(true);
        m_scenario->m_schedule[1] = TrapLesson();
    }
    // Static because DropScene takes the plan by reference and its steps run in later frames, long
    // after this function has returned.
    static const DropScenePlan staff{
        .kind = "staff_fire_2",
        .effect = "scene/effects/dt/dec_dt_tran_fire.fxp",
        .sound = "audio/ui_dthuo.ogg",
        .showDelay = 1,
        .crystalCheckAtDrop = false,
        .picked = &global::g_bRewardWand1,
        .arrowAt = "Head",
        .lightPetBt = false,
        .marketTip = "teach_openstore_staff",
        .marketLesson = TE_FIRST_OPEN_MARKET_GO_STAFF,
        .closingTip = "teach_openstore_staff_equiped",
        .analytics = "step_staff_2",
    };
    m_scenario->m_schedule[2] = DropScene(staff);
}

// The scenario goes before UpdateFrame, so a step that switches the waves acts on the same frame.
// The level messages are handled inside UpdateFrame, so a staff scene started by one gets its
// first update in the next frame.
void town_2r_2::Update() {
    LevelScriptTable::Update();
    if ((m_bTrapTeach || m_bDropStaff) && m_scenario) m_scenario->update();
    UpdateFrame();
}

// The scene is refused once the staff has been rewarded or g_unlockNum has reached 6: with 5 it
// can still start, with 6 it can't. The scenario is tested last because setScene needs one.
void town_2r_2::OnLevelMessage(const Value& msg) {
    auto& gl = game().global();
    if (msg != Value("msg_dropStaff") || gl.g_bRewardWand1 || gl.g_unlockNum >= 6 || !m_scenario) return;
    m_bDropStaff = true;
    m_scenario->setScene(2);
}

Scenario::Schedule town_2r_2::TrapLesson() {
    using Step = Scenario::Step;
    // The steps outlive this call. lib, gl and ui are references to objects got from the game, so
    // capturing them with & binds a step to those objects; a plain local captured that way would
    // dangle, which is why fight and drawerOpen are captured by value.
    auto& lib = game().module<library>();
    auto& gl = game().global();
    auto& ui = game().module<ui::uiglobal>();
    const auto drawerOpen = [&ui] { return ui.g_bShowTrapList; };
    // The two fights: an empty field with the crystal standing moves on; a fallen crystal
    // lets the waves on, whose manager then runs the defeat.
    const auto fight = [this](Scenario& sc, bool closePrompt) {
        // With no enemies and crystal HP 50 the lesson moves on. With no enemies and HP 0 the
        // second branch is taken instead, so a fight that ends with both gone counts as lost and
        // the lesson stays on this step.
        if (EnemyCount() == 0 && CrystalHP() > 0) {
            // The second fight closes its prompt here, since the next step puts up teach_trap at
            // once; after the first fight a later step does the closing.
            if (closePrompt) game().module<library>().ClosePrompt();
            sc.nextStep();
        } else if (CrystalHP() <= 0) {
            WaveSwitch(true);
        }
    };
    // Steps marked true do their work and leave the advance to the scenario. Steps marked false
    // are polled and stay current until their own code calls nextStep or lastStep, so what stands
    // before their test is repeated while they wait.
    return {
        Step{0, "Print1", true, {}},
        Step{1, "Print1", true, {}},
        Step{0.2, "Print1", true,
             [this, &lib, &gl, &ui](Scenario&) {
                 Blink("TrapListBt", true);
                 ui.SetTrapOneTimeFree(true);
                 Route(route::playerteach_ui_OnPlayArrow, "fight", "TrapListBt", ARROW_TO_RIGHT);
                 // The drawer is held to row 0 for the trap, moved to row 4 for the ward, and
                 // released with 1000 in the final step.
                 Route(route::playerteach_ui_EnableTrapList, "traplist", "TrapItemList", TABLE_INDEX_FIRST);
                 Route(route::playerteach_ui_OnLightTrapListButton, "lp", "wp", 0);
                 gl.g_bTrapTeachTemp = true;
                 lib.SetTeachInfo("teach_usetrap");
             }},
        Step{0, "Print1", false,
             [this, &lib, &gl, drawerOpen](Scenario& sc) {
                 // Set ahead of the test, so the text also comes back when the next step returns
                 // here because the drawer was closed.
                 lib.SetTeachInfo("teach_usetrap2");
                 if (!drawerOpen()) return;
                 sc.nextStep();
                 Route(route::playerteach_ui_OnStopTeachArrow, "fight", "TrapListBt", ARROW_TO_BOTTOM);
                 Blink("TrapListBt", false);
                 Route(route::playerteach_ui_OnPlayArrow, "traplist", "Trap1", ARROW_TO_BOTTOM);
                 // Empties the mailbox before the next step listens for msg_usetrap, so an older
                 // message can't pass for the trap being laid.
                 gl.ResetGlobalMsg();
             }},
        // Closing the drawer is tested first: both in one frame step back and on again.
        Step{0, "Print1", false,
             [this, &lib, &gl, drawerOpen](Scenario& sc) {
                 lib.SetTeachInfo("teach_usetrap3");
                 if (!drawerOpen()) {
                     // Back to waiting for the drawer. The arrow is put on TrapListBt by hand
                     // here, because the step that first placed it is not run again.
                     sc.lastStep();
                     Route(route::playerteach_ui_OnStopTeachArrow, "traplist", "Trap1", ARROW_TO_BOTTOM);
                     Route(route::playerteach_ui_OnPlayArrow, "fight", "TrapListBt", ARROW_TO_RIGHT);
                 }
                 if (Mailbox("msg_usetrap")) {
                     Route(route::playerteach_ui_OnStopTeachArrow, "traplist", "Trap1", ARROW_TO_BOTTOM);
                     gl.ResetGlobalMsg();
                     // The player has been held since InitExtras; he is let go for the first fight
                     // and held again when he is moved to the ward spot.
                     HoldPlayer(false);
                     sc.nextStep();
                 }
             }},
        Step{2, "Print1", true, {}},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.ClosePrompt(); }},
        Step{1, "Print1", true,
             [this, &lib](Scenario&) {
                 // Route point 5 is the one southPoint uses, so this first fight comes from the
                 // south; the second uses point 1, that of northPoint.
                 for (int i = 0; i < 2; ++i) LessonEnemy("gbl_ft_lv2", RoutePoint(5), 1);
                 lib.SetTeachInfo("teach_usetrap4");
             }},
        Step{0, "Print1", false, [fight](Scenario& sc) { fight(sc, false); }},
        Step{1, "Print1", true, {}},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.ClosePrompt(); }},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.fadeOut(); }},
        Step{1.5, "Print1", true,
             [this](Scenario&) {
                 // Done between fadeOut and fadeIn, so the jump to kWardSpot is hidden by the dark
                 // screen.
                 HoldPlayer(true);
                 if (m_player) m_player->SetPos(kWardSpot);
             }},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.fadeIn(); }},
        Step{0, "Print1", false,
             [this, &lib, &gl, &ui, drawerOpen](Scenario& sc) {
                 gl.ResetGlobalMsg();
                 // Raised a second time, since the ward is a second placement after the trap.
                 ui.SetTrapOneTimeFree(true);
                 Route(route::playerteach_ui_EnableTrapList, "traplist", "TrapItemList", TABLE_INDEX_FIFTH);
                 if (!drawerOpen()) {
                     Blink("TrapListBt", true);
                     Route(route::playerteach_ui_OnPlayArrow, "fight", "TrapListBt", ARROW_TO_RIGHT);
                     lib.SetTeachInfo("teach_usetrap2");
                     sc.nextStep();
                 } else {
                     Route(route::playerteach_ui_OnPlayArrow, "traplist", "Ward2", ARROW_TO_BOTTOM);
                     lib.SetTeachInfo("teach_useward");
                     // The drawer is already open, so the step that waits for it is skipped: 2
                     // lands directly on the wait for the ward.
                     sc.nextStep(2);
                 }
             }},
        Step{0, "Print1", false,
             [this, &lib, &gl, drawerOpen](Scenario& sc) {
                 if (!drawerOpen()) return;
                 Blink("TrapListBt", false);
                 Route(route::playerteach_ui_OnStopTeachArrow, "fight", "TrapListBt", ARROW_TO_BOTTOM);
                 Route(route::playerteach_ui_OnPlayArrow, "traplist", "Ward2", ARROW_TO_BOTTOM);
                 lib.SetTeachInfo("teach_useward");
                 sc.nextStep();
                 gl.ResetGlobalMsg();
             }},
        // The ward laid is tested first, then the drawer closed.
        Step{0, "Print1", false,
             [this, &lib, &gl, drawerOpen](Scenario& sc) {
                 // The trap part waits for the same message. Both ways into this step empty the
                 // mailbox first, so a hit here belongs to the ward.
                 if (Mailbox("msg_usetrap")) {
                     gl.ResetGlobalMsg();
                     Route(route::playerteach_ui_OnStopTeachArrow, "traplist", "Ward2", ARROW_TO_BOTTOM);
                     lib.SetTeachInfo("teach_useward2");
                     sc.nextStep();
                     Blink("TrapListBt", false);
                 }
                 if (!drawerOpen()) {
                     Blink("TrapListBt", true);
                     Route(route::playerteach_ui_OnStopTeachArrow, "traplist", "Ward2", ARROW_TO_BOTTOM);
                     Route(route::playerteach_ui_OnPlayArrow, "fight", "TrapListBt", ARROW_TO_RIGHT);
                     lib.SetTeachInfo("teach_usetrap2");
                     // Returns to the wait for an open drawer, which moves the arrow to Ward2 and
                     // shows teach_useward again when it opens.
                     sc.lastStep();
                 }
             }},
        Step{1, "Print1", true, [this](Scenario&) { HoldPlayer(false); }},
        Step{1, "Print1", true,
             [this](Scenario&) {
                 for (const char* id : {"gbl_ft_lv2", "gbl_ft_lv2", "gbl_ft"}) LessonEnemy(id, RoutePoint(1), 1);
             }},
        Step{0, "Print1", false, [fight](Scenario& sc) { fight(sc, true); }},
        Step{1, "Print1", true, [&lib](Scenario&) { lib.SetTeachInfo("teach_trap", {}, true); }},
        Step{0, "Print1", false,
             [this, &lib, &gl](Scenario& sc) {
                 // Until the closing text is dismissed the waves stay off and the lesson does not
                 // count as passed.
                 if (!Mailbox("skip_prompt")) return;
                 gl.g_bTrapTeach = true;
                 sc.nextStep();
                 gl.ResetGlobalMsg();
                 lib.ClosePrompt();
                 WaveSwitch(true);
                 Route(route::playerteach_ui_EnableTrapList, "traplist", "TrapItemList", TABLE_INDEX_NONE);
                 host().global().EventNoticeEx("tutorial_step", "step_trap");
             }},
        Step::Over(),
    };
}

}  // namespace ck::scripts::levels
