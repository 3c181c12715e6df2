// Base of every module table: it reaches the host and the other modules through the game.
#pragma once

#include "logic/core/script_table.h"

namespace ck {

class Game;
class Host;

class Module : public ScriptTable {
public:
    explicit Module(Game& game) : game_(game) {}
    const MethodTable& methods() const override { return NoMethods(); }

protected:
    Game& game() const { return game_; }
    Host& host() const;
    void Print(std::string_view text) const;

private:
    Game& game_;
};

}  // namespace ck
