/*
 * Builds the table that ties the four event handler names to the box trigger's member functions,
 * whose bodies in the class are empty.
 */
#include "logic/scripts/entity/AICheckInBox.h"

namespace ck::scripts::entity {

const MethodTable& AICheckInBox::Methods() {
    static const MethodTable t{{"Event_Enter", &AICheckInBox::Event_Enter},
                               {"Event_Leave", &AICheckInBox::Event_Leave},
                               {"Event_Disable", &AICheckInBox::Event_Disable},
                               {"Event_Enable", &AICheckInBox::Event_Enable}};
    return t;
}

}  // namespace ck::scripts::entity
