#include "logic/ui/player_crystal_talent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "headless/ui/controls.h"
#include "host/entity.h"
#include "logic/scripts/playerexp.h"
#include "logic/ui/market.h"
#include "tests/logic/ui/battle_hud.h"
#include "logic/SaveData.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using testing::ControlOf;

constexpr const char* kPage = "player_crystal_talent";

// The page's reads over any fixture: its lines, the points, the bonuses the host holds.
template <class Base>
struct Page : Base {
    using Base::Base;
    ui::player_crystal_talent& page() { return this->logic().template module<ui::player_crystal_talent>(); }
    ui::market& shop() { return this->logic().template module<ui::market>(); }
    scripts::playerexp& curves() { return this->logic().template module<scripts::playerexp>(); }
    std::string line(const char* box) { return ControlOf<headless::HTextTableBox>(*this, kPage, box).describe(); }
    double spent(const char* category, const char* node) { return this->host().talents().GetCurPoint(category, node); }
    void give(double common) { this->host().talents().SetCommonPoint(common); }
    void spend(const char* category, const char* node, double n) {
        this->host().talents().AddCommonTalent(category, node, n);
    }
    double playerBonus() { return this->host().core().playerMaxHpBonus; }
    double crystalBonus() { return this->host().core().crystalMaxHpBonus; }
    void openMarket() { this->host().windows().ShowWindow("market", true); }
};

using MenuPage = Page<testing::UiKit>;
using LevelPage = Page<testing::BattleHud>;

std::string Row3(const char* key, const std::string& value, double points, const std::string& next) {
    return std::string(key) + " |  | " + value + "; POINT_CUR |  | " + FormatNumber(points) +
           "; POINT_NEXT_LEVEL |  | " + next;
}

// A press with nothing to spend still redraws its line, the market's points, and marks the save.
TEST(PlayerCrystalTalent, PressWithoutCommonPointSpendsNothingButRefreshes) {
    LevelPage g;
    g.openMarket();
    g.give(0);
    g.shop().EnableSave(false);
    const double max = g.host().world().GetPlayer().GetMaxHP();
    ASSERT_TRUE(g.Click(kPage, "AddPlayerRPS"));
    EXPECT_EQ(g.spent("PlayerRevive", "PlayerRev"), 0);
    EXPECT_TRUE(g.shop().m_bCanSave);
    EXPECT_EQ(g.line("PlayerRpsInfos"),
              Row3("PLAYER_HPREG", "0", 0, FormatNumber(std::round(g.curves().GetPlayerHPRegAd(2).asNumber()))));
    EXPECT_EQ(g.text("market", "CommonPt"), "0");
    ASSERT_TRUE(g.Click(kPage, "AddPlayerHPTalent"));
    EXPECT_EQ(g.spent("PlayerMaxHpAdd", "PlayerHpAdd"), 0);
    EXPECT_EQ(g.line("PlayerMaxHpInfos"),
              Row3("PLAYER_MAXHP", FormatNumber(max), 0,
                   FormatNumber(std::ceil(max + g.curves().GetPlayerMaxHPAd(2).asNumber()))));
}

// With no point spent every bonus handed over is 0, from the layout's load on.
TEST(PlayerCrystalTalent, NoPointSpentMeansEveryBonusZero) {
    MenuPage g;
    EXPECT_EQ(g.journal().count("gamedata", "player max hp +0"), 1u);
    EXPECT_EQ(g.journal().count("gamedata", "crystal max hp +0"), 1u);
    g.page().UpdateCommonPointInfo();
    EXPECT_EQ(g.playerBonus(), 0);
    EXPECT_EQ(g.crystalBonus(), 0);
    EXPECT_EQ(g.line("CrystalRpsInfos"),
              Row3("CRYSTAL_HPREG", "0", 0, FormatNumber(std::round(g.curves().GetCrystalHPRegAd(2).asNumber()))));
}

// The layout loads after the saved record: the bonuses handed over at the start are
// those of the saved points.
TEST(PlayerCrystalTalent, StartHandsOverTheBonusesOfTheSavedPoints) {
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    o.frameTime = 0.25;
    {
        testing::HeadlessGame g(o);
        g.Boot();
        g.Frames(18);
        g.host().talents().SetCommonPoint(10);
        g.host().talents().AddCommonTalent("PlayerMaxHpAdd", "PlayerHpAdd", 2);
        g.host().talents().AddCommonTalent("CrystalMaxHpAdd", "CrystalHpAdd", 3);
        g.logic().module<SaveData>().Save();
    }
    testing::HeadlessGame g(o);
    g.Boot();
    auto& ex = g.logic().module<scripts::playerexp>();
    EXPECT_EQ(g.host().core().playerMaxHpBonus, ex.GetPlayerMaxHPAd(3).asNumber());
    EXPECT_EQ(g.host().core().crystalMaxHpBonus, ex.GetCrystalMaxHPAd(4).asNumber());
    EXPECT_EQ(g.host().world().GetPlayer().GetMaxHP(), 1800 + ex.GetPlayerMaxHPAd(3).asNumber());
}

// The next value at 89 points, "max" from 90; a value of six digits shows its first five.
TEST(PlayerCrystalTalent, NextValueUpToEightyNinePointsThenMax) {
    LevelPage g;
    g.give(200);
    auto& ex = g.curves();
    struct Case {
        double points;
        double playerMax;  // the player's maximum before the bonus; 0 leaves the record's
        std::function<std::string(double m)> next;
    } cases[] = {
        {89, 0, [&](double m) {
             return FormatNumber(std::ceil(m - std::ceil(ex.GetPlayerMaxHPAd(90).asNumber()) +
                                           ex.GetPlayerMaxHPAd(91).asNumber()));
         }},
        {90, 0, [](double) { return std::string("max"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        g.host().talents().RevertTalent("PlayerMaxHpAdd");
        g.spend("PlayerMaxHpAdd", "PlayerHpAdd", c.points);
        g.spend("PlayerRevive", "PlayerRev", c.points - g.spent("PlayerRevive", "PlayerRev"));
        g.page().UpdateCommonPointInfo();
        const double m = std::round(g.host().world().GetPlayer().GetMaxHP());
        EXPECT_EQ(g.line("PlayerMaxHpInfos"), Row3("PLAYER_MAXHP", FormatNumber(m), c.points, c.next(m)));
        const std::string rpsNext =
            c.points < 90 ? FormatNumber(std::round(ex.GetPlayerHPRegAd(c.points + 2).asNumber())) : "max";
        EXPECT_EQ(g.line("PlayerRpsInfos"),
                  Row3("PLAYER_HPREG", FormatNumber(std::round(ex.GetPlayerHPRegAd(c.points + 1).asNumber())),
                       c.points, rpsNext));
        // The regeneration is stored at the spent count.
        EXPECT_EQ(g.host().talents().GetTalentValue("PlayerRevive", "PlayerRev", c.points),
                  ex.GetPlayerHPRegAd(c.points + 1).asNumber());
    }
    // A maximum of six digits: its next value is cut to five characters.
    g.host().talents().RevertTalent("PlayerMaxHpAdd");
    g.page().UpdatePlayerHPInfos();
    g.host().world().GetPlayer().SetMaxHP(123456);
    g.page().UpdatePlayerHPInfos();
    const std::string next = FormatNumber(std::ceil(123456 + ex.GetPlayerMaxHPAd(2).asNumber()));
    ASSERT_GE(next.size(), 6u);
    EXPECT_EQ(g.line("PlayerMaxHpInfos"), Row3("PLAYER_MAXHP", "123456", 0, next.substr(0, 5)));
}

// From the main menu or the scene select: the bonus reaches the host, no actor's HP is
// read or written, and the maximum shown is the record's plus the bonus.
TEST(PlayerCrystalTalent, RefreshWithoutLevelHandsOverTheBonusAndShowsTheBaseMaximum) {
    MenuPage g;
    g.give(10);
    g.spend("PlayerMaxHpAdd", "PlayerHpAdd", 3);
    g.spend("CrystalMaxHpAdd", "CrystalHpAdd", 4);
    Player& player = g.host().world().GetPlayer();
    player.SetCurHP(500);
    g.page().UpdateCommonPointInfo();
    const double pb = std::ceil(g.curves().GetPlayerMaxHPAd(4).asNumber());
    const double cb = std::ceil(g.curves().GetCrystalMaxHPAd(5).asNumber());
    EXPECT_EQ(g.playerBonus(), pb);
    EXPECT_EQ(g.crystalBonus(), cb);
    EXPECT_EQ(player.GetCurHP(), 500);
    EXPECT_EQ(player.GetMaxHP(), 1800 + pb);
    EXPECT_TRUE(g.line("PlayerMaxHpInfos").starts_with("PLAYER_MAXHP |  | " + FormatNumber(1800 + pb) + ";"));
    EXPECT_TRUE(g.line("CrystalMaxHpInfos").starts_with("CRYSTAL_MAXHP |  | " + FormatNumber(1800 + cb) + ";"));
    // A crystal made afterwards starts full at the record's maximum plus the bonus.
    CrystalTower& crystal = g.host().world().NewCrystalTower();
    crystal.LoadAttribute("crystal");
    EXPECT_EQ(crystal.GetMaxHP(), 1800 + cb);
    EXPECT_EQ(crystal.GetCurHP(), 1800 + cb);
}

// The tutorial's locks over the four add buttons and the market's reset, and its one-shot reports.
TEST(PlayerCrystalTalent, TutorialLocksAndOneShotReports) {
    MenuPage g;
    g.openMarket();
    const char* const buttons[] = {"AddPlayerHPTalent", "AddPlayerRPS", "AddCrystalHPTalent", "AddCrystalRPS"};
    auto usable = [&] {
        std::string out;
        for (const char* b : buttons) out += g.control(kPage, b).usable ? '1' : '0';
        return out + (g.control("market", "ResetCommonTalent").usable ? '1' : '0');
    };
    struct Case {
        std::function<void()> lock;
        const char* usable;
    } cases[] = {
        {[&] { g.page().DisableAllBt(); }, "00000"},
        {[&] { g.page().EnbleAllBt(); }, "11111"},
        {[&] { g.page().DisableAddTalentBtExit(0); }, "10000"},
        {[&] { g.page().DisableAddTalentBtExit(1); }, "00100"},
        {[&] { g.page().DisableAddTalentBtExit(1000); }, "00000"},
    };
    for (const Case& c : cases) {
        c.lock();
        EXPECT_EQ(usable(), c.usable);
    }
    g.page().EnbleAllBt();
    EXPECT_EQ(g.call(kPage, "OnAddPlayerHpTeach", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_EQ(g.call(kPage, "OnAddCrystalHpTeach", {"lp", "wp", 0}).asNumber(), 1);
    for (int i = 0; i < 2; ++i) {
        // Each report's lesson step locks the page to its next button; freed here.
        ASSERT_TRUE(g.Click(kPage, "AddPlayerHPTalent"));
        g.page().EnbleAllBt();
        ASSERT_TRUE(g.Click(kPage, "AddCrystalHPTalent"));
        g.page().EnbleAllBt();
        ASSERT_TRUE(g.Click(kPage, "AddPlayerRPS"));
    }
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,35)"), 1u);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,36)"), 1u);
    EXPECT_FALSE(g.page().m_bAddPlayerHpTeach);
    EXPECT_FALSE(g.page().m_bAddCrystalHpTeach);
}

// Over random presses, common resets and starts of play, in a level with battle damage
// between them: the current HP of the player and the crystal stays within 1 and the
// maximum, and a press that spends a point raises it by exactly the bonus's change.
TEST(PlayerCrystalTalent, CurrentHpFollowsTheBonusAppliedOverRandomPressesResetsAndStarts) {
    LevelPage g;
    g.openMarket();
    g.host().world().GetPlayer().SetCurGrade(20);
    Entity& player = g.host().world().GetPlayer();
    Entity& crystal = g.crystal();
    std::mt19937 rng(51);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* const buttons[] = {"AddPlayerHPTalent", "AddPlayerRPS", "AddCrystalHPTalent", "AddCrystalRPS"};
    int spentOnHp = 0;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const double hp[] = {player.GetCurHP(), crystal.GetCurHP()};
        const double bonus[] = {g.playerBonus(), g.crystalBonus()};
        const double points = g.host().talents().GetCommonCurRemainPoint();
        switch (pick(5)) {
        case 0:
        case 1: {
            const int b = pick(4);
            ASSERT_TRUE(g.Click(kPage, buttons[b]));
            if ((b == 0 || b == 2) && points > 0) {
                const int a = b / 2;
                const double now = a == 0 ? player.GetCurHP() : crystal.GetCurHP();
                const double change = (a == 0 ? g.playerBonus() : g.crystalBonus()) - bonus[a];
                EXPECT_GT(change, 0);
                EXPECT_EQ(now, hp[a] + change);
                ++spentOnHp;
            }
            break;
        }
        case 2: g.shop().ResetSuc(); break;
        case 3: g.page().UpdateCommonPointInfo(); break;
        case 4: {
            Entity& e = pick(2) ? player : crystal;
            e.SetCurHP(1 + pick(static_cast<int>(e.GetMaxHP())));
            break;
        }
        }
        for (Entity* e : {&player, &crystal}) {
            EXPECT_GE(e->GetCurHP(), 1);
            EXPECT_LE(e->GetCurHP(), e->GetMaxHP());
        }
    }
    EXPECT_GT(spentOnHp, 20);
}

}  // namespace
}  // namespace ck
