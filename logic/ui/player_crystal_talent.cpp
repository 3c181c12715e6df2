/*
 * Turns the points spent on four common talents into HP and regeneration bonuses, and draws each
 * with a preview of the next point. One table row per talent drives everything: the press handlers
 * only choose a row, AddPoint spends and refreshes, and the two refresh methods compute the bonus
 * and pass it to a shared drawing routine. Maximum-HP bonuses go to the game data and shift the
 * actor's current HP, while regeneration bonuses go back to the talent manager. OnInit has to
 * record the starting HP bonuses before a refresh, because a refresh applies only the difference
 * from the recorded value.
 */
#include "logic/ui/player_crystal_talent.h"

#include <algorithm>
#include <cmath>

#include "host/classes.h"
#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/text_table.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/ui/panels.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/playerexp.h"
#include "logic/ui/market.h"

namespace ck::ui {

namespace {

// The values are positions in kTalents, which Of() uses as an index, so both must keep the same
// order.
enum class Line { PlayerMaxHp, PlayerRps, CrystalMaxHp, CrystalRps };

// The tutorial's reports of a press on a maximum-HP button.
constexpr double kReportAddPlayerHp = 35;   // TE_TALENT_ADD_PLAYER_HP
constexpr double kReportAddCrystalHp = 36;  // TE_TALENT_ADD_CRYSTAL_HP

}  // namespace

// One row holds all that differs between the talents: slot indexes m_buttons and m_infos, category
// and node address the talent manager, button and infos name the child controls, and key labels
// the value row.
struct player_crystal_talent::Talent {
    Line line;
    int slot;
    const char* category;
    const char* node;
    const char* button;
    const char* infos;
    const char* key;
    // A pointer to a playerexp member function, so the curve is chosen by data; Bonus() calls it
    // on the module with the points plus one.
    Value (scripts::playerexp::*bonus)(double) const;
    const char* actorId;  // attribute id of a maximum-HP line's actor
};

namespace {

using Talent = player_crystal_talent::Talent;
using scripts::playerexp;

// Rows stand in the order of Line, and slot repeats the position. LockButtons counts on slots 0
// and 2 being the two maximum-HP buttons.
const Talent kTalents[] = {
    {Line::PlayerMaxHp, 0, "PlayerMaxHpAdd", "PlayerHpAdd", "AddPlayerHPTalent", "PlayerMaxHpInfos", "PLAYER_MAXHP",
     &playerexp::GetPlayerMaxHPAd, "ksr"},
    {Line::PlayerRps, 1, "PlayerRevive", "PlayerRev", "AddPlayerRPS", "PlayerRpsInfos", "PLAYER_HPREG",
     &playerexp::GetPlayerHPRegAd, ""},
    {Line::CrystalMaxHp, 2, "CrystalMaxHpAdd", "CrystalHpAdd", "AddCrystalHPTalent", "CrystalMaxHpInfos",
     "CRYSTAL_MAXHP", &playerexp::GetCrystalMaxHPAd, "crystal"},
    {Line::CrystalRps, 3, "CrystalRevive", "CrystalRev", "AddCrystalRPS", "CrystalRpsInfos", "CRYSTAL_HPREG",
     &playerexp::GetCrystalHPRegAd, ""},
};

const Talent& Of(Line l) { return kTalents[static_cast<int>(l)]; }

bool IsMaxHp(const Talent& t) { return t.line == Line::PlayerMaxHp || t.line == Line::CrystalMaxHp; }

}  // namespace

void player_crystal_talent::OnInit() {
    m_PlayerLv = Child<UiStatic>("PlayerLv");
    for (const Talent& t : kTalents) {
        m_buttons[t.slot] = Child<UiButton>(t.button);
        m_infos[t.slot] = Child<UiTextTableBox>(t.infos);
    }
    m_PlayerLv->SetColor(240, 150, 8);
    m_PlayerLv->SetFontSize(24);
    m_PlayerLv->SetAlign(0, 0);

    // The bonuses of the points in the saved record, which is loaded before the layout.
    TalentTreeMgr& talents = host().talents();
    GameDataMgr& data = host().gameData();
    // The points come from the talent manager on each call; the page keeps no count of its own.
    auto spent = [&](Line l) { return talents.GetCurPoint(Of(l).category, Of(l).node); };
    auto regen = [&](Line l) {
        const Talent& t = Of(l);
        const double p = spent(l);
        // Regeneration has no setter in the game data here: its bonus is stored in the talent
        // manager against the current point count.
        talents.ModifyTalentValue(t.category, t.node, p, Bonus(t, p + 1));
    };
    // The curves are read one above the points spent, so 0 points read level 1 and 5 points read
    // level 6. The result is kept as well as handed over, because UpdateMaxHpInfos later moves the
    // current HP by the difference from it.
    m_playerHpBonus = Bonus(Of(Line::PlayerMaxHp), spent(Line::PlayerMaxHp) + 1);
    data.SetPlayerMaxHP(m_playerHpBonus);
    regen(Line::PlayerRps);
    m_crystalHpBonus = Bonus(Of(Line::CrystalMaxHp), spent(Line::CrystalMaxHp) + 1);
    data.SetCrystalMaxHP(m_crystalHpBonus);
    regen(Line::CrystalRps);
    // These are the two actorId values of kTalents, the ids under which the maximum is asked for
    // when no actor exists.
    data.AddModifierEntity("crystal");
    data.AddModifierEntity("ksr");
}

void player_crystal_talent::OnBack() { MarketPageBack(game()); }

void player_crystal_talent::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    host().talents().IsPlayeOrCommonPointRemain();
}

double player_crystal_talent::Bonus(const Talent& t, double lv) const {
    return (game().module<playerexp>().*t.bonus)(lv).asNumber(0);
}

void player_crystal_talent::OnAddPlayerHPTalent(const Value&) { AddPoint(Of(Line::PlayerMaxHp)); }
void player_crystal_talent::OnAddPlayerRPS(const Value&) { AddPoint(Of(Line::PlayerRps)); }
void player_crystal_talent::OnAddCrystalHPTalent(const Value&) { AddPoint(Of(Line::CrystalMaxHp)); }
void player_crystal_talent::OnAddCrystalRPS(const Value&) { AddPoint(Of(Line::CrystalRps)); }

void player_crystal_talent::AddPoint(const Talent& t) {
    // Without a window a press does nothing: no point is spent and no report is sent.
    if (!m_window) return;
    TalentTreeMgr& talents = host().talents();
    if (talents.GetCommonCurRemainPoint() > 0) talents.AddCommonTalent(t.category, t.node, 1);
    // The refresh reads the point count again from the manager, so it has to follow the spending.
    if (IsMaxHp(t)) UpdateMaxHpInfos(t);
    else UpdateRpsInfos(t);
    auto& shop = game().module<market>();
    shop.UpdateCommonPt();
    shop.EnableSave(true);
    // Only the two maximum-HP lines have a tutorial report; for regeneration the pointer stays
    // null and the block below is skipped.
    bool* armed = t.line == Line::PlayerMaxHp    ? &m_bAddPlayerHpTeach
                  : t.line == Line::CrystalMaxHp ? &m_bAddCrystalHpTeach
                                                 : nullptr;
    // The flag is cleared before the message goes out, so a handler that arms it again is not
    // undone here. The press itself is reported, whether or not a point was left to spend.
    if (armed && *armed) {
        *armed = false;
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp",
                      t.line == Line::PlayerMaxHp ? kReportAddPlayerHp : kReportAddCrystalHp);
    }
}

void player_crystal_talent::UpdateCommonPointInfo() {
    UpdatePlayerHPInfos();
    UpdatePlayerRpsInfos();
    UpdateCrystalHPInfos();
    UpdateCrystalRpsInfos();
}

void player_crystal_talent::UpdatePlayerHPInfos() { UpdateMaxHpInfos(Of(Line::PlayerMaxHp)); }
void player_crystal_talent::UpdatePlayerRpsInfos() { UpdateRpsInfos(Of(Line::PlayerRps)); }
void player_crystal_talent::UpdateCrystalHPInfos() { UpdateMaxHpInfos(Of(Line::CrystalMaxHp)); }
void player_crystal_talent::UpdateCrystalRpsInfos() { UpdateRpsInfos(Of(Line::CrystalRps)); }

// Meant for maximum-HP lines only, as every line but the player's yields the crystal. A current
// entity that is null or of another type fails the cast and gives nullptr, and the level's crystal
// pointer is passed on as it is, so callers must test the result.
Entity* player_crystal_talent::ActorOf(const Talent& t) const {
    auto* level = dynamic_cast<scripts::LevelScriptTable*>(game().global().g_curLevelEntity);
    if (!level) return nullptr;
    if (t.line == Line::PlayerMaxHp) return &host().entities().GetPlayer();
    return level->m_crystal;
}

// The bonus handed over may be applied before the window is loaded (the main menu's
// first start of play): only the drawing needs the window.
void player_crystal_talent::UpdateMaxHpInfos(const Talent& t) {
    const bool player = t.line == Line::PlayerMaxHp;
    if (player && m_PlayerLv) m_PlayerLv->SetString(host().entities().GetPlayer().GetCurGrade());
    const double p = host().talents().GetCurPoint(t.category, t.node);
    // Rounded up to whole hit points before it is stored or compared: a curve value of 120.3
    // becomes 121.
    const double b = std::ceil(Bonus(t, p + 1));
    GameDataMgr& data = host().gameData();
    if (player) data.SetPlayerMaxHP(b);
    else data.SetCrystalMaxHP(b);
    // A reference to the member, so the assignment below records the new bonus for the next
    // refresh. With 100 applied and 130 computed, change is 30; a second refresh at the same
    // points gives 0 and leaves the current HP alone.
    double& applied = player ? m_playerHpBonus : m_crystalHpBonus;
    const double change = b - applied;
    applied = b;
    double max = 0;
    if (Entity* actor = ActorOf(t)) {
        max = actor->GetMaxHP();
        // The current HP moves by the bonus's change, and a living actor stays alive.
        const double hp = actor->GetCurHP();
        // At 50 HP of 100, a change of 30 gives 80, while a change of -70 would give -20 and is
        // raised to 1. An actor at 0 HP is left there. The inner max keeps the upper bound from
        // falling below 1, since std::clamp is undefined when its bounds cross.
        if (change != 0 && hp > 0) actor->SetCurHP(std::clamp(hp + change, 1.0, std::max(1.0, max)));
    } else {
        max = data.GetMaxHP(t.actorId);
    }
    const double m = std::round(max);
    Value next = "max";
    // Subtracting b leaves the maximum without this talent, to which the bonus of one more point
    // is added. With a maximum of 500, a bonus of 100 and a next bonus of 112.4, that is 512.4,
    // shown as 513. At kMaxPoints the word "max" stays.
    if (p < kMaxPoints) next = FormatNumber(std::ceil(m - b + Bonus(t, p + 2))).substr(0, 5);
    Fill(t, m, p, next);
}

void player_crystal_talent::UpdateRpsInfos(const Talent& t) {
    const double p = host().talents().GetCurPoint(t.category, t.node);
    const double r = Bonus(t, p + 1);
    // The manager gets the exact bonus; rounding is applied only to the numbers drawn.
    host().talents().ModifyTalentValue(t.category, t.node, p, r);
    Value next = "max";
    // The curve value is shown by itself, with no base to add as the maximum-HP line has.
    if (p < kMaxPoints) next = std::round(Bonus(t, p + 2));
    Fill(t, std::round(r), p, next);
}

void player_crystal_talent::Fill(const Talent& t, const Value& value, double points, const Value& next) {
    UiTextTableBox* box = m_infos[t.slot];
    // Callers have already applied the bonus by now, so a missing box costs only the drawing.
    if (!box) return;
    // The three rows are built anew on every refresh; without clearing, they would pile up below
    // the old ones.
    box->Clear();
    // Lays out one line as label, thin spacer and value, taking 0.75, 0.01 and 0.23 of the width.
    // The three Add calls follow the column order, so the empty middle text has to stay. The
    // preview row differs only in its green value.
    auto row = [&](std::string_view key, const Value& v, bool nextRow) {
        TextTable& r = host().classes().NewTextTable();
        r.SetSize(1, 3);
        r.SetColumRatio(0, 0.75);
        r.SetColumRatio(1, 0.01);
        r.SetColumRatio(2, 0.23);
        r.SetFontSize(18);
        r.SetFontColor(0, 208, 166, 110);
        r.SetFontColor(1, 240, 150, 8);
        if (nextRow) r.SetFontColor(2, 7, 255, 65);
        else r.SetFontColor(2, 240, 150, 8);
        r.AddFontStr(key, 0, 1, 0);
        r.AddFontText("", 0, 0, 0);
        r.AddFontText(v, 0, 1, 0);
        box->AddTextTableRef(r);
    };
    row(t.key, value, false);
    row("POINT_CUR", points, false);
    row("POINT_NEXT_LEVEL", next, true);
}

// Calls with -1 or 1000 match neither test and leave all five buttons greyed. Note that freed 1
// means slot 2, the crystal's maximum HP, not slot 1.
void player_crystal_talent::LockButtons(double freed) {
    for (UiButton* b : m_buttons)
        if (b) b->SetDisable(false);
    if (UiButton* reset = game().module<market>().m_ResetCommonBt) reset->SetDisable(false);
    if (freed == 0 && m_buttons[0]) m_buttons[0]->SetDisable(true);
    if (freed == 1 && m_buttons[2]) m_buttons[2]->SetDisable(true);
}

// Undoes LockButtons, including the market's reset button; SetDisable(true) is the call that lets
// a button answer.
void player_crystal_talent::EnbleAllBt() {
    for (UiButton* b : m_buttons)
        if (b) b->SetDisable(true);
    if (UiButton* reset = game().module<market>().m_ResetCommonBt) reset->SetDisable(true);
}

double player_crystal_talent::OnAddPlayerHpTeach(const Value&, const Value&, const Value&) {
    // AddPoint consumes this at the next press of the player's maximum-HP button.
    m_bAddPlayerHpTeach = true;
    return 1;
}

double player_crystal_talent::OnAddCrystalHpTeach(const Value&, const Value&, const Value&) {
    m_bAddCrystalHpTeach = true;
    return 1;
}

// Built once, on the first call, on top of WindowModule's table. The names are plain strings, so
// renaming a method does not rename its entry, and whatever calls it by name has to be changed to
// match.
const MethodTable& player_crystal_talent::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &player_crystal_talent::OnShow},
                                {"OffShow", &player_crystal_talent::OffShow},
                                {"OnAddPlayerHPTalent", &player_crystal_talent::OnAddPlayerHPTalent},
                                {"OnAddPlayerRPS", &player_crystal_talent::OnAddPlayerRPS},
                                {"OnAddCrystalHPTalent", &player_crystal_talent::OnAddCrystalHPTalent},
                                {"OnAddCrystalRPS", &player_crystal_talent::OnAddCrystalRPS},
                                {"UpdateCommonPointInfo", &player_crystal_talent::UpdateCommonPointInfo},
                                {"UpdatePlayerHPInfos", &player_crystal_talent::UpdatePlayerHPInfos},
                                {"UpdatePlayerRpsInfos", &player_crystal_talent::UpdatePlayerRpsInfos},
                                {"UpdateCrystalHPInfos", &player_crystal_talent::UpdateCrystalHPInfos},
                                {"UpdateCrystalRpsInfos", &player_crystal_talent::UpdateCrystalRpsInfos},
                                {"DisableAllBt", &player_crystal_talent::DisableAllBt},
                                {"EnbleAllBt", &player_crystal_talent::EnbleAllBt},
                                {"DisableAddTalentBtExit", &player_crystal_talent::DisableAddTalentBtExit},
                                {"OnAddPlayerHpTeach", &player_crystal_talent::OnAddPlayerHpTeach},
                                {"OnAddCrystalHpTeach", &player_crystal_talent::OnAddCrystalHpTeach}}};
    return t;
}

}  // namespace ck::ui
