// The saved record: the logic's own state carried from one run to the next,
// its writes and reads, and the migration of a record of an older version.
#pragma once

#include <array>
#include <set>
#include <string>

#include "logic/core/game.h"
#include "logic/core/module.h"

namespace ck {

class SaveData : public Module, public SaveRecordSource {
public:
    explicit SaveData(Game& game);

    void Save();
    void Load();
    void InitSaveData();
    void OnVersionUpdate(double old, double cur);
    void SetPlayerGrade(double n);
    // The player's grade a record with this many story levels open is given when it comes
    // from a version that kept no grade; 0 past the last.
    static double GradeOfUnlocks(double unlockNum);

    // The store's side: the record as named fields, and its fill. A stored field of
    // the wrong kind counts as absent; an absent field leaves its global at the
    // fresh game's value.
    Value toRecord() override;
    void fillFrom(const Value& record) override;
    std::string checkRecord(const Value& record) const override;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    bool m_bMovePrompt = false;
    bool m_bDtPrompt = false;
    bool m_bAttackPrompt = false;
    bool m_bFistRun = true;
    bool m_bFetchWand = false;
    bool m_bChallengeOpened = false;
    bool m_bSandglassPrompt = false;
    bool m_bInventoryPrompt = false;
    double m_unlockNum = 1;
    double m_chaWinCount = 0;
    double m_gold = 0;
    double m_diamond = 0;
    double m_playerLv = 1;
    double m_crystalLv = 1;
    double m_dtUnlockLv = 0;
    double m_killSum = 0;
    double m_playTime = 0;
    double m_score = 0;
    bool m_bAutoAtk = false;
    bool m_bLastLevelWin = false;
    double m_totalKill = 0;
    double m_topCombo = 0;
    double m_cryMaxNum = 0;
    double m_goldMaxNum = 0;
    double m_towerMaxNum = 0;
    double m_staff_lv1 = 0, m_staff_lv2 = 0, m_staff_lv3 = 0;
    bool m_achv_combo_lv1 = false, m_achv_combo_lv2 = false, m_achv_combo_lv3 = false;
    bool m_achv_kill_lv1 = false, m_achv_kill_lv2 = false, m_achv_kill_lv3 = false;
    bool m_achv_cry_lv1 = false, m_achv_cry_lv2 = false, m_achv_cry_lv3 = false;
    bool m_achv_gold_lv1 = false, m_achv_gold_lv2 = false, m_achv_gold_lv3 = false;
    bool m_achv_dt_lv1 = false, m_achv_dt_lv2 = false, m_achv_dt_lv3 = false;
    bool m_achv_staff_lv1 = false, m_achv_staff_lv2 = false, m_achv_staff_lv3 = false;
    bool m_achv_story = false;
    bool m_achv_challenge = false;
    bool m_achv_fullstart = false;
    // m_data1 .. m_data128 (index 0 unused); numbers, except where a slot's rule says otherwise.
    std::array<Value, 129> m_data;

    // Whether a field was in the last fill from the store.
    bool filled(const std::string& field) const { return !filledFromStore_ || present_.count(field) > 0; }

private:
    bool reserved20_ = false, reserved97_ = false;  // slots 20 and 97 held 1 at the restore
    bool filledFromStore_ = false;
    bool inFill_ = false;  // within the store's fill of Load
    std::set<std::string> present_;
};

}  // namespace ck
