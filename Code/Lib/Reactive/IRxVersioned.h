#pragma once

#include "Code/Lib/Reactive/Core/Value.h"

namespace brisk {

// Kept as is: `IRx` names a handle here, not an interface, and logs and every game are written in these names.
/// Any reactive value, seen only as something that changes.
class IRxVersioned {
 public:
  explicit IRxVersioned(rx::Value& node) : _node(&node) {}

  /// Brings the value up to date first.
  RxVersion version() const { return _node->version(); }

  rx::Value& node() const { return *_node; }

 private:
  rx::ValueRef _node;
};

}  // namespace brisk
