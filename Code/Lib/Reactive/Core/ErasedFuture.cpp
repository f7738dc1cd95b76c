/*
 * Completes a state shared by all copies of a future at most once, and runs its callbacks on the
 * main thread. Callbacks wait in the state until `tryComplete` stores a value and takes them out;
 * later ones are run straight from the stored value. The mutex guards the value, the callbacks and
 * the id counter, and is released before a callback runs, since that callback may come back to the
 * same future.
 */
#include "Code/Lib/Reactive/Core/ErasedFuture.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/Core/StreamOps.h"
#include "Code/Lib/Reactive/MainThread.h"
#include "Engine/Core/Guarded.h"

namespace brisk::rx {
namespace {

struct Callback {
  std::uint64_t id;
  Handler run;
};

// Keeps a callback that throws from stopping the ones after it.
void runGuarded(const Handler& callback, const void* value) {
  guarded([&] { callback(value); }, [](const std::exception& failure) { Log::exception(failure); });
}

// On the main thread the work runs before this returns, so callers must not hold the state's
// mutex.
template <class Work>
void onMainThread(Work work) {
  if (MainThread::isCurrent()) return work();
  MainThread::enqueue(std::move(work));
}

Handler completing(const ErasedFuture& future) {
  return [future](const void* value) { future.tryComplete(value); };
}

}  // namespace

// What a callback captured is counted without atomics, so other threads only ever move callbacks.
struct ErasedFuture::State {
  explicit State(const EventType& type) : value(type) {}

  std::atomic<int> owners = 1;
  std::mutex mutex;
  AnyValue value;
  std::vector<Callback> callbacks;
  std::uint64_t nextId = 0;
};

ErasedFuture::ErasedFuture(const EventType& type) : _state(new State(type)) {}

ErasedFuture::ErasedFuture(const ErasedFuture& other) : _state(other._state) { ++_state->owners; }

ErasedFuture& ErasedFuture::operator=(ErasedFuture other) noexcept {
  std::swap(_state, other._state);
  return *this;
}

ErasedFuture::~ErasedFuture() {
  if (--_state->owners != 0) return;
  // Callbacks that never ran are destroyed on the main thread, where the counts in their captures
  // may be touched.
  if (!_state->callbacks.empty()) onMainThread([neverRun = std::move(_state->callbacks)] {});
  delete _state;
}

ErasedFuture ErasedFuture::firstEventOf(Stream& stream, const EventType& type) {
  ErasedFuture result(type);
  subscribeForOneEvent(stream, NoOpDisposableTracker::instance(), completing(result));
  return result;
}

const void* ErasedFuture::value() const {
  const std::lock_guard lock(_state->mutex);
  return _state->value.get();
}

void ErasedFuture::tryComplete(const void* value) const {
  std::unique_lock lock(_state->mutex);
  if (_state->value.get()) return;
  _state->value.set(value);
  // Taken under the same lock that sets the value, so a callback added meanwhile is either in this
  // list or finds the value, and is not lost in between.
  std::vector<Callback> callbacks = std::exchange(_state->callbacks, {});
  lock.unlock();
  onMainThread([future = *this, callbacks = std::move(callbacks)] {
    for (const Callback& callback : callbacks) runGuarded(callback.run, future.value());
  });
}

IDisposable ErasedFuture::subscribe(Handler callback) const {
  std::unique_lock lock(_state->mutex);
  if (_state->value.get()) {
    lock.unlock();
    onMainThread([future = *this, callback = std::move(callback)] { runGuarded(callback, future.value()); });
    return EmptyDisposable();
  }
  // An id stays valid when entries shift: once ids 0 and 1 are given and 0 is removed, 1 is found
  // at index 0.
  const std::uint64_t id = _state->nextId++;
  _state->callbacks.push_back({id, std::move(callback)});
  return ActionOnDispose([future = *this, id] {
    Handler removed;  // Destroyed after the lock is released, since it may hold this future.
    const std::lock_guard guard(future._state->mutex);
    auto& callbacks = future._state->callbacks;
    const auto found = std::find_if(callbacks.begin(), callbacks.end(), [id](const Callback& c) { return c.id == id; });
    // Nothing is found once `tryComplete` has taken the list; ending the subscription then no
    // longer stops the callback.
    if (found == callbacks.end()) return;
    removed = std::move(found->run);
    callbacks.erase(found);
  });
}

ErasedFuture ErasedFuture::transformed(const EventType& type, Transform transform) const {
  ErasedFuture result(type);
  // The first result wins: a transform that gives 3 and then 5 completes with 3, and one that
  // gives nothing leaves the result pending.
  subscribe([result, transform = std::move(transform)](const void* value) {
    transform(value, [&](const void* mapped) { result.tryComplete(mapped); });
  });
  return result;
}

ErasedFuture ErasedFuture::chained(const EventType& type, Fn<ErasedFuture(const void*)> next) const {
  ErasedFuture result(type);
  subscribe([result, next = std::move(next)](const void* value) { next(value).subscribe(completing(result)); });
  return result;
}

}  // namespace brisk::rx
