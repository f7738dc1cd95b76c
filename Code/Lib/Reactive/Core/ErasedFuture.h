#pragma once

#include "Code/Lib/Reactive/Core/Stream.h"

namespace brisk::rx {

/// The untyped half of `Future`. Unlike the other handles, it may be copied, completed and dropped on any thread.
class ErasedFuture {
 public:
  explicit ErasedFuture(const EventType& type);
  ErasedFuture(const ErasedFuture& other);
  ErasedFuture& operator=(ErasedFuture other) noexcept;
  ~ErasedFuture();

  static ErasedFuture firstEventOf(Stream& stream, const EventType& type);

  /// Null while pending. The value never changes afterwards.
  const void* value() const;
  void tryComplete(const void* value) const;
  IDisposable subscribe(Handler callback) const;

  ErasedFuture transformed(const EventType& type, Transform transform) const;
  ErasedFuture chained(const EventType& type, Fn<ErasedFuture(const void*)> next) const;

  bool operator==(const ErasedFuture&) const = default;

 private:
  struct State;
  State* _state;
};

}  // namespace brisk::rx
