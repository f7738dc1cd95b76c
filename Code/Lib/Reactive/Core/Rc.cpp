/*
 * Makes the last release delete the object, which must come from `new`.
 */
#include "Code/Lib/Reactive/Core/Rc.h"

namespace brisk::rx {

void RefCounted::onLastRelease() { delete this; }

}  // namespace brisk::rx
