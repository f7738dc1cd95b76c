/*
 * Words the error for a handle used without its object, telling an empty handle from one whose
 * object is gone.
 */
#include "Engine/Scene/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace brisk::detail {

void throwDeadHandle(const std::type_info& pointerType, ObjectId id) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  std::string type = readable ? readable.get() : pointerType.name();
  // The handle passes the type of `T*`, so "brisk::Component*" is cut to "brisk::Component".
  if (type.ends_with('*')) type.pop_back();
  throw std::logic_error(id == ObjectId{} ? "An empty handle to a " + type + " was used."
                                          : "A " + type + " was used after it had been destroyed.");
}

}  // namespace brisk::detail
