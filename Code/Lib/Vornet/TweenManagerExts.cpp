/*
 * Wraps an element in a stopped manager, bound either to a lifetime check or to a tracker.
 */
#include "Code/Lib/Vornet/TweenManagerExts.h"

#include "Code/Lib/Vornet/TweenTimeline.h"

namespace brisk {

TweenManagerPtr managed(const TweenElementPtr& element, TweenManagerLifetime lifetime, ManagedOptions options,
                        TweenCallSite createdAt) {
  // An element that is a timeline is played directly; a delay still needs an outer timeline to
  // hold it.
  TimelinePtr timeline = std::dynamic_pointer_cast<ITweenTimeline>(element);
  if (!timeline || options.delay != 0) timeline = TweenTimeline::single(element, options.delay);
  return std::make_shared<TweenManager>(std::move(timeline), std::move(lifetime), options.time, options.looping,
                                        nullptr, None, createdAt);
}

TweenManagerPtr managed(const TweenElementPtr& element, const ITracker& lifetimeTracker, ManagedOptions options,
                        TweenCallSite createdAt) {
  TweenManagerPtr manager = managed(element, TweenManagerLifetime::unbounded(), options, createdAt);
  // The closure shares ownership, so the manager lives at least as long as the tracker keeps it.
  lifetimeTracker.track([manager] { manager->dispose(); });
  return manager;
}

}  // namespace brisk
