// The host's gameplay managers, in memory.
#pragma once

#include <map>
#include <set>
#include <string>

#include "../../host/managers.h"
#include "../core.h"

namespace ck::headless {

class HUserItemMgr : public UserItemMgr {
public:
    explicit HUserItemMgr(HostCore& core) : core_(core) {}
    void AddItem(std::string_view category, std::string_view key) override;
    double GetItemNum(std::string_view category, std::string_view key) override;
    void SetItemNum(std::string_view category, std::string_view key, double n) override;
    double GetGold() override { return ask("GetGold"); }
    double GetDiamond() override { return ask("GetDiamond"); }
    void SetGold(double n) override { tell("ChangeGold", n); }
    void SetDiamond(double n) override { tell("ChangeDiamond", n); }
    double GetScore() override { return ask("GetScore"); }
    double GetLevleGrade(double difficulty, double scene, double level) override;
    void SetLevleGrade(double difficulty, double scene, double level, double grade) override;
    void InitPlayerGrade(double grade) override;
    void HasStartGame() override { startGame_ = true; }
    bool IsStartGame() override { return startGame_; }
    void InserAchieveAward(double id) override;
    void AchieveAward(double id) override;
    bool IsGetAchieveAward(double id) override { return awarded_.count(id) > 0; }
    void SetPlayerOwnStaff(std::string_view key, double slot) override;

    const std::map<std::string, double, std::less<>>& items() const { return items_; }
    const std::set<double>& pendingAwards() const { return pending_; }
    const std::map<int, std::string>& ownStaff() const { return staff_; }
    double playerGrade = 1;

private:
    double ask(std::string_view fn);
    void tell(std::string_view fn, double n);
    static std::string key(std::string_view c, std::string_view k) { return std::string(c) + "/" + std::string(k); }
    HostCore& core_;
    std::map<std::string, double, std::less<>> items_;
    std::map<std::string, double, std::less<>> grades_;
    std::set<double> pending_, awarded_;
    std::map<int, std::string> staff_;
    bool startGame_ = false;
};

class HTalentTreeMgr : public TalentTreeMgr {
public:
    explicit HTalentTreeMgr(HostCore& core) : core_(core) {}
    void AddCommonPoint(double n) override { common_ += n; note(); }
    void AddPlayerPoint(double n) override { player_ += n; note(); }
    void SetCommonPoint(double n) override { common_ = n; note(); }
    void SetPlayerPoint(double n) override { player_ = n; note(); }
    double GetCommonPoint() override { return common_; }
    double GetPlayerPoint() override { return player_; }

private:
    void note() { core_.journal.add("talent", "common " + FormatNumber(common_) + " player " + FormatNumber(player_)); }
    HostCore& core_;
    double common_ = 0, player_ = 0;
};

class HGameDataMgr : public GameDataMgr {};

class HBattle : public Battle {
public:
    explicit HBattle(HostCore& core) : core_(core) {}
    void AddPickGold(double amount, const Vector3& pos) override {
        pickedGold += amount;
        core_.journal.add("pickgold", FormatNumber(amount) + " at " + pos.ToString());
    }
    void AddPickBlood(double amount, const Vector3& pos) override {
        pickedBlood += amount;
        core_.journal.add("pickblood", FormatNumber(amount) + " at " + pos.ToString());
    }
    double pickedGold = 0, pickedBlood = 0;

private:
    HostCore& core_;
};

class HHostFunctions : public HostFunctions {
public:
    explicit HHostFunctions(HostCore& core) : core_(core) {}
    void SetTowerNumber(double n) override {
        towerNumber = n;
        core_.journal.add("towers", FormatNumber(n));
    }
    double towerNumber = 0;

private:
    HostCore& core_;
};

}  // namespace ck::headless
