// The summoned pet: one at a time, beside the player.
#include "headless/sim/world.h"

namespace ck::headless {

void World::summonPet(std::string_view key) {
    if (key.empty()) {
        core_.journal.error("SummonPet without a pet key");
        return;
    }
    if (player_->petActor && player_->pet == key) {
        core_.journal.add("pet", "already out " + std::string(key));
        return;
    }
    if (player_->petActor) dismissPet();  // one pet at a time
    auto& pet = make<HPetActor>(std::string(key));
    live_.push_back(&pet);
    pet.st.pos = player_->st.pos;
    player_->pet = std::string(key);
    player_->petActor = &pet;
    core_.journal.add("pet", "summon " + std::string(key));
    // Hook: the table named by the pet record's CallBack, attached to every summon of that kind.
    if (petCallback) {
        if (auto table = petCallback(key)) {
            pet.SetScriptCallback(std::move(table));
            raise(&pet, "msg_summon");
        }
    }
    if (!core_.logic) return;
    Value a[] = {std::string(key)};
    core_.logic->CallFunction("PetOnSummon", a);
}

void World::dismissPet() {
    HPetActor* pet = player_->petActor;
    if (!pet) {
        core_.journal.add("pet", "no pet to dismiss");
        return;
    }
    std::string key = player_->pet;
    raise(pet, "msg_dismiss");
    retire(*pet);
    player_->petActor = nullptr;
    player_->pet.clear();
    core_.journal.add("pet", "dismiss " + key);
    if (!core_.logic) return;
    Value a[] = {key};
    core_.logic->CallFunction("PetOnDismiss", a);
}

}  // namespace ck::headless
