#include "logic/scripts/moneycontrol.h"

#include <cmath>

#include "logic/GameEntry.h"
#include "logic/core/game.h"

namespace ck::scripts {

void MoneyControl::Init(double totalMoney, double totalPoint, double dropRate) {
    double difficulty = game().module<GameEntry>().GetGameDifficulty();
    if (difficulty == 1) {
        totalMoney = 1.8 * totalMoney + 8000;
        dropRate += 0.025;
    } else if (difficulty == 2) {
        totalMoney = 3.6 * totalMoney + 20000;
        dropRate += 0.05;
    }
    double u = host().global().RandUniform();
    m_TotalMoney = (u - 0.5) * 0.6 * totalMoney + totalMoney;
    Print("money: total = " + FormatNumber(m_TotalMoney) + "point = " + FormatNumber(totalPoint) +
          "rate = " + FormatNumber(dropRate));
    m_TotalPoint = totalPoint;
    m_DropRate = dropRate;
    m_AverageMoney = m_TotalMoney / (m_TotalPoint * m_DropRate);
    m_DropMoney = 0;
    m_DropPoint = 0;
    m_DropItem = 0;
}

bool MoneyControl::IsDropMoney() const {
    double u = host().global().RandUniform();
    double points = m_TotalPoint - m_DropPoint;
    double money = m_TotalMoney - m_DropMoney;
    if (money < 0) return u < 0.01;
    // With no points left the quotient is not finite: gold left and exactly 0 points
    // gives +inf (drops); fewer than 0 points, or no gold left, gives a negative
    // chance or NaN (no drop). A level without points or with rate 0 has no finite
    // average, so every chance is NaN and nothing drops.
    double chance = money / (points * m_DropRate * m_AverageMoney) * m_DropRate;
    return u < chance;
}

double MoneyControl::CalcDropMoney(double point) const {
    double u = host().global().RandUniform();
    double money = std::floor(m_AverageMoney + (u - 0.5) * 0.3 * m_AverageMoney) * point;
    return money <= 1 ? 10 : money;
}

}  // namespace ck::scripts
