/*
 * Keeps the started routines in one list and drives them by flags and clock readings. A start runs
 * the routine to its first wait, the resuming pass advances those that are due, and the sweep
 * frees those that have ended. Handles hold a serial instead of a pointer, so one that outlives
 * its routine simply finds nothing.
 */
#include "Engine/Scene/RoutineScheduler.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Guarded.h"

namespace brisk {
namespace {

struct Started {
  std::uint64_t serial;
  Handle<Component> owner;
  Routine routine;
  std::int64_t waitingSinceFrame = 0;
  double dueAt = 0;
  bool stopped = false;
  bool executing = false;

  bool isRunning() const { return !stopped && owner.exists(); }
  // The frame test holds back even a wait of 0 seconds until the next frame.
  bool isDue() const { return !executing && Clock::frameCount() != waitingSinceFrame && Clock::preciseTime() >= dueAt; }

  void advance() {
    bool waits = false;
    executing = true;
    // `waits` becomes true only if the routine comes back from the resume at a wait, so one cut
    // short by an exception is not taken for waiting.
    guarded(owner, [&] { waits = routine.resume(); });
    executing = false;
    if (!waits) {
      stopped = true;
      return;
    }
    waitingSinceFrame = Clock::frameCount();
    dueAt = Clock::preciseTime() + routine.wait().duration;
  }
};

/// Ordered by serial.
std::vector<std::unique_ptr<Started>> started;
// The first serial given out is 1, so a default handle, with 0, matches no entry.
std::uint64_t lastSerial = 0;

Started* find(std::uint64_t serial) {
  const auto found = std::lower_bound(started.begin(), started.end(), serial,
                                      [](const auto& entry, std::uint64_t wanted) { return entry->serial < wanted; });
  return found != started.end() && (*found)->serial == serial ? found->get() : nullptr;
}

}  // namespace

bool RoutineHandle::isRunning() const {
  const Started* entry = find(_serial);
  return entry && entry->isRunning();
}

void RoutineHandle::stop() const {
  if (Started* entry = find(_serial)) entry->stopped = true;
}

RoutineHandle RoutineScheduler::start(Handle<Component> owner, Routine routine) {
  // The entry has its own allocation: the reference survives if the routine starts others and the
  // vector grows.
  Started& entry = *started.emplace_back(new Started{++lastSerial, owner, std::move(routine)});
  if (entry.isRunning()) entry.advance();
  return RoutineHandle(entry.serial);
}

void RoutineScheduler::resumeDue() {
  // Routines started during the pass lie beyond `count`; they have already run to their first
  // wait.
  for (std::size_t i = 0, count = started.size(); i < count; ++i) {
    Started& entry = *started[i];
    if (entry.isRunning() && entry.isDue()) entry.advance();
  }
}

void RoutineScheduler::sweep() {
  // Freeing a routine runs its locals' destructors, which may start or stop others: the list is put right first.
  std::vector<std::unique_ptr<Started>> ended;
  for (auto& entry : started) {
    // A coroutine must not be destroyed while it runs, so an executing one is left for a later
    // sweep.
    if (!entry->isRunning() && !entry->executing) ended.push_back(std::move(entry));
  }
  std::erase(started, nullptr);
}

}  // namespace brisk
