/*
 * Registers RTUtils as a kind of Component; its methods are all inline.
 */
#include "Code/Lib/UI/Widgets/RTUtils.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, RTUtils);

}  // namespace brisk
