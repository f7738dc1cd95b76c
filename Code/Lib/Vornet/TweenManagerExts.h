#pragma once

#include "Code/Lib/Vornet/TweenManager.h"

namespace brisk {

struct ManagedOptions {
  TweenLoop looping{};
  TweenTime time = TweenTime::OnUpdate;
  /// Seconds before the element starts, in every iteration.
  float delay = 0;
};

/// A stopped manager for a timeline or any other element: `managed(spin, wheel, {.looping = Loop::forever()})`.
TweenManagerPtr managed(const TweenElementPtr& element, TweenManagerLifetime lifetime, ManagedOptions options = {},
                        TweenCallSite createdAt = TweenCallSite::here());

/// Disposing the tracker disposes the manager.
TweenManagerPtr managed(const TweenElementPtr& element, const ITracker& lifetimeTracker, ManagedOptions options = {},
                        TweenCallSite createdAt = TweenCallSite::here());

}  // namespace brisk
