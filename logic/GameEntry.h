// The entry module: the saved record's writes.
#pragma once

#include "core/module.h"

namespace ck {

class GameEntry : public Module {
public:
    explicit GameEntry(Game& game) : Module(game) {}
    // Copies the globals into the record and has the host's store write it.
    void Save();
};

}  // namespace ck
