// The settings dialog of the pause menu: the two volumes and auto attack.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class Player;
}

namespace ck::ui {

// The player of the running level table; nullptr (and a debug line naming who asked)
// when no level with a player runs.
Player* LevelPlayer(Game& game, std::string_view who);

class setting : public WindowModule {
public:
    static constexpr const char* kWindow = "setting";
    explicit setting(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // A slider dragged or let go: "Volume" is the sound effects, "Effect" the music.
    void OnSlider(const Value& slider, double ratio);
    void OnMouseUp(const Value& slider, double ratio);
    void OnAutoAtk(const Value& window);
    void OnClose(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }

private:
    void SetVolume(const Value& slider, double ratio);
};

}  // namespace ck::ui
