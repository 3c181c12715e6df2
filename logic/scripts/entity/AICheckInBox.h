// scripts/entity/AICheckInBox: a box trigger as a level editor describes it. No scene
// makes one; its handlers do nothing.
#pragma once

#include <string>
#include <vector>

#include "logic/core/module.h"

namespace ck::scripts::entity {

// Every field gets its default from an initialiser, so a new object is complete once the base
// class has the Game reference.
class AICheckInBox : public Module {
public:
    explicit AICheckInBox(Game& game) : Module(game) {}

    struct PropertiesT {
        double DimX = 5, DimY = 5, DimZ = 5;
        bool bTriggerOnce = false;
        std::string esFaction;
    };
    struct EditorT {
        std::string Icon = "Editor/texture/area.dds";
        double ShowBounds = 1;
    };
    struct Port {
        std::string name, handler, type;  // an output has no handler
    };
    // Inputs name their handlers as text, and the four names equal the keys in Methods(): Enter
    // carries Event_Enter, for example. Renaming a handler means changing both places.
    struct EventsT {
        std::vector<Port> Inputs{{"Disable", "Event_Disable", "any"},
                                 {"Enable", "Event_Enable", "vector3"},
                                 {"Enter", "Event_Enter", "bool"},
                                 {"Leave", "Event_Leave", "float"}};
        std::vector<Port> Outputs{{"Empty", "", "entity"}, {"Occupied", "", "string"}};
    };

    std::string type = "Trigger";
    PropertiesT Properties;
    EditorT Editor;
    double updateRate = 2000;
    EventsT Events;

    // The handlers take no arguments, whatever type their port declares.
    void Event_Enter() {}
    void Event_Leave() {}
    void Event_Disable() {}
    void Event_Enable() {}

    // Static, so the table can be had without an object; methods() hands out the same one through
    // the Module interface.
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts::entity
