// The market's first page: common points spent on the player's and the crystal's
// maximum HP and HP regeneration. The points live in the talent manager; the page
// turns them into bonuses for the host, when the layout loads and at every refresh
// of a line, and draws each line's value, points and value at the next point.
#pragma once

#include <string>

#include "logic/core/window_module.h"

namespace ck {
class Entity;
class UiButton;
class UiStatic;
class UiTextTableBox;
}  // namespace ck

namespace ck::ui {

class player_crystal_talent : public WindowModule {
public:
    static constexpr const char* kWindow = "player_crystal_talent";
    // The page assumes no common talent takes more points than this.
    static constexpr double kMaxPoints = 90;
    explicit player_crystal_talent(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value&) {}
    void OffShow(const Value& window);

    // A point whenever one remains; the line is redrawn either way.
    void OnAddPlayerHPTalent(const Value& button);
    void OnAddPlayerRPS(const Value& button);
    void OnAddCrystalHPTalent(const Value& button);
    void OnAddCrystalRPS(const Value& button);

    // All four lines, player maximum HP first.
    void UpdateCommonPointInfo();
    void UpdatePlayerHPInfos();
    void UpdatePlayerRpsInfos();
    void UpdateCrystalHPInfos();
    void UpdateCrystalRpsInfos();

    // Tutorial locks over the four add buttons and the market's "ResetCommonTalent".
    void DisableAllBt() { LockButtons(-1); }
    void EnbleAllBt();
    // Greys all five, then frees the player's (0) or the crystal's (1) maximum-HP button.
    void DisableAddTalentBtExit(double i) { LockButtons(i); }
    // Arms the one-shot report of the next press on that maximum-HP button; answers 1.
    double OnAddPlayerHpTeach(const Value& lp, const Value& wp, const Value& id);
    double OnAddCrystalHpTeach(const Value& lp, const Value& wp, const Value& id);

    bool m_bAddPlayerHpTeach = false;
    bool m_bAddCrystalHpTeach = false;
    // The maximum-HP bonuses last handed to the host, player's and crystal's: the
    // current HP follows their change.
    double m_playerHpBonus = 0;
    double m_crystalHpBonus = 0;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // One of the four talents, with its controls and curve.
    struct Talent;

protected:
    void OnInit() override;
    void OnBack() override;

private:
    void AddPoint(const Talent& t);
    void UpdateMaxHpInfos(const Talent& t);
    void UpdateRpsInfos(const Talent& t);
    void Fill(const Talent& t, const Value& value, double points, const Value& next);
    // The actor of a maximum-HP line in the level being played; nullptr without one.
    Entity* ActorOf(const Talent& t) const;
    double Bonus(const Talent& t, double lv) const;
    void LockButtons(double freed);

    UiStatic* m_PlayerLv = nullptr;
    UiButton* m_buttons[4] = {};
    UiTextTableBox* m_infos[4] = {};
};

}  // namespace ck::ui
