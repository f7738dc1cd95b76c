/*
 * Advances the managers on one clock and defers every removal to a sweep. Leaving only marks an
 * entry; the sweep after the run takes out the marked ones, renumbers the rest and then tells the
 * managers that they no longer play. Each manager carries its slot in `_runnerSlot`, which is
 * trusted only if the entry there holds that same manager, so a stale slot counts as absent.
 */
#include "Code/Lib/Vornet/PlayingTweens.h"

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Vornet/TweenManager.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Guarded.h"

namespace brisk {

void PlayingTweens::add(TweenManager& manager, bool showState) {
  if (showState) {
    guarded([&] { manager.timeline().applyStateAt(manager.timeline().timePassed()); },
            [&](const std::exception& failure) {
              Log::error(format("Error trying to apply state at {0}\n{1}", manager.context(), failure.what()));
              manager.stop();
            });
  }
  if (!manager.isPlaying()) return;

  // A manager that left and returns before the sweep still has its entry. Clearing the mark keeps
  // its place and avoids a second entry, which would advance it twice per run.
  if (Entry* entry = find(manager)) {
    entry->leaving = false;
  } else {
    manager._runnerSlot = _entries.size();
    _entries.push_back({manager.shared_from_this()});
  }
}

void PlayingTweens::remove(const TweenManager& manager) {
  if (Entry* entry = find(manager)) entry->leaving = true;
}

void PlayingTweens::runOn(float deltaTime) {
  try {
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
      // The entry is reached by index again after `advance`, because an `add` in the meantime may
      // have reallocated the vector.
      if (!_entries[i].leaving && !advance(*_entries[i].manager, deltaTime)) _entries[i].leaving = true;
    }
  } catch (...) {
    // Entries already marked are swept even when the run is cut short.
    sweep();
    throw;
  }
  sweep();
}

PlayingTweens::Entry* PlayingTweens::find(const TweenManager& manager) {
  const std::size_t slot = manager._runnerSlot;
  return slot < _entries.size() && _entries[slot].manager.get() == &manager ? &_entries[slot] : nullptr;
}

bool PlayingTweens::advance(TweenManager& manager, float deltaTime) {
  if (!manager.shouldKeepRunning()) return false;
  const Option<std::string> failure = manager.update(deltaTime, false);
  if (failure) {
    Log::error(format("Tween stopped, because it threw an exception. Context: {0}\n{1}", manager.context(), *failure));
  }
  return !failure;
}

void PlayingTweens::sweep() {
  std::size_t kept = 0;
  for (Entry& entry : _entries) {
    if (entry.leaving) {
      _swept.push_back(std::move(entry.manager));
    } else {
      // With B leaving from A, B, C, C moves from slot 2 to 1. The slot must change together with
      // the entry, or `find` would miss it.
      entry.manager->_runnerSlot = kept;
      std::swap(_entries[kept++], entry);
    }
  }
  _entries.resize(kept);

  // Only now may watchers hear of it: they are free to play any manager again.
  for (const auto& manager : _swept) {
    // A watcher told earlier in this loop may have played this manager again. It then has a new
    // entry and must stay playing.
    if (!find(*manager)) manager->setPlaying(false);
  }
  _swept.clear();
}

}  // namespace brisk
