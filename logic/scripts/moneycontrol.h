// The gold budget of the level being played: how much its enemies drop in all,
// with a chance per kill that adapts to what has dropped so far.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class MoneyControl : public Module {
public:
    using Module::Module;

    void Init(double totalMoney, double totalPoint, double dropRate);
    bool IsDropMoney() const;
    void AddDropPoint(double point) { m_DropPoint += point; }
    double CalcDropMoney(double point) const;
    void AddDropMoney(double money) { m_DropMoney += money; }
    void AddDropItem(double value) { m_DropItem += value; }
    bool IsDropItem() const { return m_DropItem < m_TotalMoney; }

    double m_TotalMoney = 5000;
    double m_TotalPoint = 100;
    double m_DropRate = 0.3;
    double m_AverageMoney = 30;  // gold per enemy point of one gold drop
    double m_DropMoney = 0;
    double m_DropPoint = 0;
    double m_DropItem = 0;
};

}  // namespace ck::scripts
