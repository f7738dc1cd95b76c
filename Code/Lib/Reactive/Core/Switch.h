#pragma once

#include "Code/Lib/Reactive/ISubscription.h"

namespace brisk::rx {

/// One connection of a `flatMap`: the inner source that it follows now.
struct Switch : RefCounted {
  ISubscription inner;

  /// Set when the last subscriber has left, which can happen in the middle of a switch.
  bool hasEnded = false;

  ISubscription endingWith(const ISubscription& outer) {
    return outer.andThen([self = Rc<Switch>(this)] {
      self->hasEnded = true;
      self->inner.unsubscribe();
    });
  }
};

}  // namespace brisk::rx
