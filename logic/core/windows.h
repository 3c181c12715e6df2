// Every window module of the layout, made once when the game starts.
#pragma once

namespace ck {
class Game;
}

namespace ck::ui {

void CreateWindowModules(Game& game);

}  // namespace ck::ui
