/*
 * Destroys a stored callable's body when its last copy goes.
 */
#include "Code/Lib/Reactive/Core/Fn.h"

namespace brisk::rx {

void SharedBody::release() {
  if (--_header->owners == 0) _header->destroy(_header);
}

}  // namespace brisk::rx
