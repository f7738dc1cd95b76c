#pragma once

#include "Code/Lib/Reactive/Core/Value.h"

namespace brisk::rx {

/// What `derivedValue` makes.
class Derived final : public Value {
 public:
  Derived(const ValueType& type, const void* initial, Compute recompute, SourceFn source, Comparer comparer);

  /// The value behind a sink that its source function was given; null once it is gone.
  static Derived* behind(const Sink& sink) { return static_cast<Derived*>(sink.stream()); }

  /// Inline, as a chain of maps reaches it straight from its sources.
  void push(const void* event) override {
    if (isDispatching() || adopt(event)) Stream::push(event);
  }
  std::string describeWith(const std::string& valueText) const override;

 private:
  bool acceptQueued(const void* event) override { return adopt(event); }
  void pull() override;

  Compute _recompute;
};

}  // namespace brisk::rx
