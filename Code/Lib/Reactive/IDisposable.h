#pragma once

#include <cstdint>

#include "Code/Lib/Reactive/Core/Disposable.h"
#include "Code/Lib/Reactive/Core/Fn.h"

namespace brisk {

/// A handle to something that can be ended. Dropping the handle ends nothing. A default one has nothing to end.
class IDisposable {
 public:
  IDisposable() = default;
  explicit IDisposable(rx::Rc<rx::Disposable> node) : _node(std::move(node)) {}

  void dispose() const { end(); }
  bool operator==(const IDisposable&) const = default;
  std::uint32_t hashCode() const { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(node())); }

  rx::Disposable* node() const { return _node.get(); }

 protected:
  bool end() const;

 private:
  rx::Rc<rx::Disposable> _node;
};

using EmptyDisposable = IDisposable;

/// Runs its action on every `dispose`; `Subscription` runs one only once.
class ActionOnDispose : public IDisposable {
 public:
  explicit ActionOnDispose(rx::Action action);
};

}  // namespace brisk
