#include "Code/Lib/Reactive/Core/Tracker.h"

#include <stdexcept>
#include <string>

#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Guarded.h"

namespace brisk::rx {
namespace {

thread_local bool isProcessExiting = false;

/// A thread's own objects are destroyed before any static one, whenever that was made.
void watchForProcessExit() {
  struct ExitWatch {
    ~ExitWatch() { isProcessExiting = true; }
  };
  thread_local const ExitWatch watch;
}

// Kept as is: logs are matched on the tracker's messages, the dotted type names in them included.
void reportFailedDisposal(const std::exception& failure) {
  Log::error(std::string("Disposing of Code.Reactive.TrackedDisposable in tracker, failed with an exception! ") +
             Log::fullText(failure));
}

}  // namespace

void Disposable::leaveTracker() {
  if (_home) _home->untrack(*this);
}

Tracker::Tracker() { watchForProcessExit(); }

Tracker::~Tracker() {
  if (_entries.count() != 0 && !isProcessExiting) {
    Log::error(
        "DisposableTracker had not disposed things upon finalization (when it was collected by the garbage "
        "collector). This should never be the case, as you should always dispose of the tracker before losing a "
        "reference");
  }
  forgetAll();
}

void Tracker::track(Disposable& entry) {
  if (_currentlyDisposing) {
    // Kept as is: logs are matched on this exact text, its dotted type name included.
    Log::error("Tried to track Code.Reactive.TrackedDisposable while disposing, auto-disposing the disposable!");
    entry.end();
    return;
  }
  if (slotOf(entry)) return;
  const std::size_t slot = _entries.add(Rc<Disposable>(&entry));
  if (entry._home) {
    ++entry._otherTrackers;
  } else {
    entry._home = this;
    entry._homeSlot = slot;
  }
}

void Tracker::untrack(Disposable& entry) {
  if (_currentlyDisposing) return;
  if (const auto slot = slotOf(entry)) {
    unlink(entry);
    _entries.take(*slot);
  }
}

bool Tracker::end() {
  if (_currentlyDisposing) {
    // Kept as is: logs are matched on this exact text, its dotted type name included.
    EngineLog::exception(
        std::logic_error("Dispose() invoked while inside of Dispose(), for Code.Reactive.DisposableTracker, "
                         "this will lead to endless-loop and a stack overflow!"));
    return false;
  }
  const Rc<Tracker> keepAlive(this);
  _currentlyDisposing = true;
  for (const Rc<Disposable>& entry : _entries.slots()) {
    if (entry) guarded([&] { entry->end(); }, reportFailedDisposal);
  }
  forgetAll();
  _currentlyDisposing = false;
  return true;
}

std::optional<std::size_t> Tracker::slotOf(const Disposable& entry) const {
  if (entry._home == this) return entry._homeSlot;
  if (entry._otherTrackers == 0) return std::nullopt;
  for (std::size_t slot = 0; slot < _entries.slots().size(); ++slot) {
    if (_entries.slots()[slot].get() == &entry) return slot;
  }
  return std::nullopt;
}

void Tracker::unlink(Disposable& entry) {
  if (entry._home == this) {
    entry._home = nullptr;
  } else {
    --entry._otherTrackers;
  }
}

void Tracker::forgetAll() {
  for (const Rc<Disposable>& entry : _entries.slots()) {
    if (entry) unlink(*entry);
  }
  _entries.clear();
}

}  // namespace brisk::rx
