// Every host object, handed to the logic once at construction.
#pragma once

#include "host/classes.h"
#include "host/entity_manager.h"
#include "host/global.h"
#include "host/layout.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/s_global.h"
#include "host/version.h"

namespace ck {

class Host {
public:
    Host(Global& g, Level& l, Layout& lay, UISystem& ui, EntityManager& em, Classes& cls, UserItemMgr& items,
         PropertyMgr& prop, PetManager& pets, TalentTreeMgr& talents, GameDataMgr& data, Battle& battle,
         HostFunctions& fns, int version = kHostVersion)
        : version_(version), global_(g), level_(l), layout_(lay), ui_(ui), entities_(em), classes_(cls),
          items_(items), property_(prop), pets_(pets), talents_(talents), gameData_(data), battle_(battle),
          functions_(fns) {}

    // The version of host/ this host implements.
    int version() const { return version_; }

    Global& global() const { return global_; }
    Level& level() const { return level_; }
    Layout& layout() const { return layout_; }
    UISystem& ui() const { return ui_; }
    EntityManager& entities() const { return entities_; }
    Classes& classes() const { return classes_; }
    UserItemMgr& items() const { return items_; }
    PropertyMgr& property() const { return property_; }
    PetManager& pets() const { return pets_; }
    TalentTreeMgr& talents() const { return talents_; }
    GameDataMgr& gameData() const { return gameData_; }
    Battle& battle() const { return battle_; }
    HostFunctions& functions() const { return functions_; }
    // The mine troll's own engine object, where the host has one.
    SGlobal* sGlobal() const { return sGlobal_; }
    void setSGlobal(SGlobal* s) { sGlobal_ = s; }

private:
    int version_;  // first, so that it reads the same whatever else changes
    Global& global_;
    Level& level_;
    Layout& layout_;
    UISystem& ui_;
    EntityManager& entities_;
    Classes& classes_;
    UserItemMgr& items_;
    PropertyMgr& property_;
    PetManager& pets_;
    TalentTreeMgr& talents_;
    GameDataMgr& gameData_;
    Battle& battle_;
    HostFunctions& functions_;
    SGlobal* sGlobal_ = nullptr;
};

}  // namespace ck
