/*
 * Passes calls on tracker handles to the tracker node that their copies share, and treats a handle
 * without a node as an empty tracker that ignores what it is given.
 */
#include "Code/Lib/Reactive/ITracker.h"

#include "Code/Lib/Reactive/Core/Tracker.h"

namespace brisk {
namespace {

// The cast is unchecked: `table` must hold an `rx::Tracker`, so callers test `keepsNothing()`
// first.
rx::Tracker& trackerOf(const IDisposable& table) { return static_cast<rx::Tracker&>(*table.node()); }

}  // namespace

void ITracker::track(const IDisposable& disposable) const {
  if (!keepsNothing() && disposable.node()) trackerOf(_table).track(*disposable.node());
}

void ITracker::track(rx::Action action) const { track(Subscription(std::move(action))); }

void ITracker::untrack(const IDisposable& disposable) const {
  if (!keepsNothing() && disposable.node()) trackerOf(_table).untrack(*disposable.node());
}

int IInspectableTracker::trackedCount() const {
  return keepsNothing() ? 0 : static_cast<int>(trackerOf(table()).entries().count());
}

std::vector<TrackedDisposable> IInspectableTracker::trackedDisposables() const {
  std::vector<TrackedDisposable> tracked;
  if (keepsNothing()) return tracked;
  for (const auto& entry : trackerOf(table()).entries().slots()) {
    // A slot can be empty, so only filled ones are listed.
    if (entry) tracked.emplace_back(entry);
  }
  return tracked;
}

DisposableTracker::DisposableTracker() : IDisposableTracker(IDisposable(rx::makeRc<rx::Tracker>())) {}

}  // namespace brisk
