// Loot packs by enemy kind, for each difficulty, in the pack form of the drops. Kept
// as data to draw enemy loot from; no enemy reads it.
#pragma once

#include <map>
#include <string>

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

struct DropListRow {
    DropItems m_dropItems, m_dropItems2, m_dropItems3;  // normal, nightmare, hell
};

using DropList = std::map<std::string, DropListRow, std::less<>>;
const DropList& droplist();

}  // namespace ck::scripts
