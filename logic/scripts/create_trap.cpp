/*
 * Chooses the host factory by trap type and builds only when the record is of the matching kind;
 * an entity is placed before it joins its group.
 */
#include "logic/scripts/create_trap.h"

#include "logic/core/game.h"

namespace ck::scripts {

Entity* create_trap::createTrap(double trapType, const TrapLevel& property, const Vector3& pos) {
    Entity* e = nullptr;
    if (trapType == 0) {
        if (const auto* r = std::get_if<TrapLevelRecord>(&property)) e = &host().classes().NewTrap(*r);
    } else if (trapType == 1) {
        if (const auto* r = std::get_if<WardLevelRecord>(&property)) e = &host().classes().NewWard(*r);
    } else {
        // An unknown type returns silently; only a mismatched record is reported.
        return nullptr;
    }
    if (!e) {
        Print("createTrap: the record does not fit trap type " + FormatNumber(trapType));
        return nullptr;
    }
    e->SetPos(pos);
    host().entities().AddEntityRef(e, group::kTrap);
    return e;
}

}  // namespace ck::scripts
