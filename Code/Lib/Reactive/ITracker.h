#pragma once

#include <vector>

#include "Code/Lib/Reactive/ISubscription.h"

namespace brisk {

/// The owner of subscriptions and clean-up actions, as those who fill it see it. Copies are the same tracker.
/// A default one keeps nothing, like `NoOpDisposableTracker::instance()`.
class ITracker {
 public:
  ITracker() = default;

  /// Keeps `disposable`, once however often it is given. A tracker in mid-disposal ends it at once and logs that.
  void track(const IDisposable& disposable) const;

  /// Runs `action` once, when the tracker is disposed.
  void track(rx::Action action) const;

  /// Forgets `disposable` without ending it.
  void untrack(const IDisposable& disposable) const;

  bool keepsNothing() const { return !_table.node(); }
  bool operator==(const ITracker&) const = default;
  std::uint32_t hashCode() const { return _table.hashCode(); }

 protected:
  explicit ITracker(IDisposable table) : _table(std::move(table)) {}

  const IDisposable& table() const { return _table; }

 private:
  IDisposable _table;
};

using TrackedDisposable = IDisposable;

class IInspectableTracker : public ITracker {
 public:
  int trackedCount() const;

  /// In the order in which they would be disposed.
  std::vector<TrackedDisposable> trackedDisposables() const;

 protected:
  using ITracker::ITracker;
};

/// A tracker as its owner sees it. It can itself be tracked.
class IDisposableTracker : public IInspectableTracker {
 public:
  /// Ends every entry in the order of tracking; one that throws is logged. The tracker can be filled again afterwards.
  void dispose() const { table().dispose(); }

  operator const IDisposable&() const { return table(); }

 protected:
  using IInspectableTracker::IInspectableTracker;
};

/// The ordinary tracker. Its owner must dispose it: one that dies with entries logs an error and ends nothing.
class DisposableTracker : public IDisposableTracker {
 public:
  DisposableTracker();

  int count() const { return trackedCount(); }
};

/// Keeps nothing, so whoever subscribes on it must keep the handle.
class NoOpDisposableTracker : public IDisposableTracker {
 public:
  static NoOpDisposableTracker instance() { return {}; }
};

}  // namespace brisk
