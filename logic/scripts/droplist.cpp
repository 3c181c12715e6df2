/*
 * Holds a fixed table of loot packs, keyed by enemy kind, and hands it out by const reference. The
 * droplist function builds the table from small pack-building helpers, the egg one local to this
 * code.
 */
#include "logic/scripts/droplist.h"

namespace ck::scripts {

namespace {
// The weight goes to Items as given, so the demon's third pack, with Eggs(2), passes twice the
// weight that the other egg entries do.
DropItems Eggs(double weight) { return Items({"pet_egg_1", "pet_egg_2", "pet_egg_3"}, weight); }
}  // namespace

// Coins grow from 100..300 at normal to 400..800 at hell; casters and trolls drop more
// potions and stones than the small kinds, and great stones only past normal.
const DropList& droplist() {
    // Built on the first call and kept until the program ends, so the reference stays valid. Packs
    // fill DropListRow by position: swapping two in a row swaps their difficulties.
    static const DropList rows{
        {"dw",
         {Pack({Coins({100, 150, 200, 250, 300}, 4), SixPotions(3), ThreeStones(2), Eggs(1)}),
          Pack({Coins({200, 300, 400, 500}, 4), SixPotions(3), ThreeStones(3), ThreeGreatStones(1), Eggs(1)}),
          Pack({Coins({400, 500, 600, 800}, 4), SixPotions(3), ThreeStones(3), ThreeGreatStones(2), Eggs(1)})}},
        {"troll",
         {Pack({Coins({100, 200, 300}, 4), SixPotions(2), ThreeStones(2), Eggs(1)}),
          Pack({Coins({200, 300, 400, 500}, 4), SixPotions(2), ThreeStones(3), ThreeGreatStones(1), Eggs(1)}),
          Pack({Coins({400, 600, 800}, 4), SixPotions(2), ThreeStones(3), ThreeGreatStones(2), Eggs(1)})}},
        {"goblin",
         {Pack({Coins({100, 150, 200}, 6), SixPotions(1), ThreeStones(1)}),
          Pack({Coins({200, 300, 400}, 6), SixPotions(1), ThreeStones(2)}),
          Pack({Coins({400, 500, 600}, 6), SixPotions(1), ThreeStones(2), ThreeGreatStones(1)})}},
        {"demon",
         {Pack({Coins({150, 200, 300}, 4), SixPotions(2), ThreeStones(3), Eggs(1)}),
          Pack({Coins({300, 400, 500}, 4), SixPotions(2), ThreeStones(3), ThreeGreatStones(2), Eggs(1)}),
          Pack({Coins({500, 600, 800}, 4), SixPotions(2), ThreeStones(3), ThreeGreatStones(3), Eggs(2)})}},
    };
    return rows;
}

}  // namespace ck::scripts
