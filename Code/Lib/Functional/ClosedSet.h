#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

/// One value out of a fixed list of kinds. It is shared and immutable, and equal only to its own copies; each kind
/// without data has a single instance. The default is of the first kind.
template <class... Kinds>
class ClosedSet {
  template <class Kind>
  static constexpr bool isKind = (std::same_as<Kind, Kinds> || ...);

 public:
  ClosedSet() : _value(share(std::variant_alternative_t<0, Variant>())) {}

  template <class Kind>
  requires isKind<Kind> ClosedSet(Kind kind) : _value(share(std::move(kind))) {}

  /// Whether it is of any of these kinds.
  template <class... Wanted>
  bool is() const {
    return (std::holds_alternative<Wanted>(*_value) || ...);
  }

  template <class Kind>
  Option<Kind> as() const {
    const Kind* held = std::get_if<Kind>(_value.get());
    return held ? Option<Kind>(*held) : Option<Kind>();
  }

  /// Calls the handler that takes the kind. A kind that none of them takes does not compile.
  template <class... Handlers>
  auto match(Handlers... handlers) const {
    struct Overloads : Handlers... {
      using Handlers::operator()...;
    };
    const auto running = _value;  // A handler may replace the last copy of this value.
    return std::visit(Overloads{std::move(handlers)...}, *running);
  }

  friend bool operator==(const ClosedSet& a, const ClosedSet& b) { return a._value == b._value; }

 private:
  using Variant = std::variant<Kinds...>;

  template <class Kind>
  static std::shared_ptr<const Variant> share(Kind kind) {
    if constexpr (std::is_empty_v<Kind>) {
      static const auto instance = std::make_shared<const Variant>(kind);
      return instance;
    } else {
      return std::make_shared<const Variant>(std::move(kind));
    }
  }

  std::shared_ptr<const Variant> _value;
};

}  // namespace brisk
