/*
 * Registers the marker as a component kind and adds no behaviour.
 */
#include "Code/Lib/Kit/Collision/KillTrigger.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, KillTrigger);

}  // namespace brisk
