// The host's character data: fighting values per attribute id, by difficulty.
// These are this headless host's own numbers, chosen so that every level plays.
#pragma once

#include <string>
#include <string_view>

#include "host/enemy.h"

namespace ck::headless {

struct Attribute {
    double maxHp = 100;
    double exp = 0;             // experience a kill gives
    double damage = 0;          // per blow
    double attackRange = 0;     // scene units
    double attackInterval = 1;  // seconds between blows
    double speed = 0;           // scene units per second
    std::string element = "none";  // "fire", "ice", "lightning", "poison" or "none"
};

// Difficulty 0 normal, 1 nightmare, 2 hell (as loaded with LoadXml).
// How much harder everything strikes and how much more it holds at a difficulty: the
// enemies, the crystal, the player and its towers alike, so a level plays alike at each.
double Strength(double difficulty);
// The record of an id at a difficulty; nullptr when the id has no record.
const Attribute* FindAttribute(std::string_view id, double difficulty);
// What an enemy of a class has before (or without) an attribute record.
Attribute ClassAttribute(EnemyClass cls, double difficulty);
// The player's own record.
Attribute PlayerAttribute(double difficulty);

}  // namespace ck::headless
