/*
 * Registers the placed object as a component that content can use.
 */
#include "Code/TopDown/TopDownGameObj.h"

#include "Engine/Assets/Register.h"

namespace brisk::topdown {

REGISTER_KIND(Component, TopDownGameObj);

}  // namespace brisk::topdown
