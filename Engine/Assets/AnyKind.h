#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

class Remap;
struct Kind;

namespace detail {
/// The part of `AnyKind` that does not depend on its family.
struct AnyKindWork {
  static const Kind& kindIn(const ContentValue& content, const std::type_info& family);
  static void* create(const Kind& kind);
  static void load(void* whole, const Kind& kind, const ContentValue& content);
  static void copy(const void* from, void* to, const Kind& kind, const Remap& remap);
  static bool equals(const void* mine, const void* theirs, const Kind& kind, const Remap& pairs);
  static void check(void* whole, const Kind* kind, ContentCheck& check);
  static bool isNone(const ContentValue& content);
  [[noreturn]] static void throwUnset();
};
}  // namespace detail

/// A field that holds a record of any kind registered in the family `Base`. Content names the kind:
/// `{Shake: {_strength: 2}}`, `{Shake: 2}` for its shorthand, or plain `Shake` for its defaults.
///
/// Plain C++ copies share the record and compare equal; a copy of the object that holds it gets a record of its own.
template <class Base>
class AnyKind {
 public:
  AnyKind() = default;

  /// A record made by code. Copies of the object that holds it share it.
  template <class Derived, class... Arguments>
  static AnyKind make(Arguments&&... arguments) {
    AnyKind made;
    made._record = std::make_shared<Derived>(std::forward<Arguments>(arguments)...);
    return made;
  }

  explicit operator bool() const { return _record != nullptr; }
  Base* get() const { return _record.get(); }
  Base& operator*() const { return *operator->(); }
  Base* operator->() const {
    if (!_record) detail::AnyKindWork::throwUnset();
    return _record.get();
  }

  /// Null when the record is of another kind.
  template <class Derived>
  Derived* as() const {
    return dynamic_cast<Derived*>(get());
  }

  bool operator==(const AnyKind& other) const { return _record == other._record; }

 private:
  friend struct AuthoredValue<AnyKind>;

  explicit AnyKind(const Kind& kind) : _record(static_cast<Base*>(detail::AnyKindWork::create(kind))), _kind(&kind) {}
  void* whole() const { return dynamic_cast<void*>(get()); }

  std::shared_ptr<Base> _record;
  const Kind* _kind = nullptr;
};

template <class Base>
struct AuthoredValue<AnyKind<Base>> {
  using Work = detail::AnyKindWork;

  static void load(AnyKind<Base>& value, const ContentValue& content) {
    value = Work::isNone(content) ? AnyKind<Base>() : AnyKind<Base>(Work::kindIn(content, typeid(Base)));
    if (value) Work::load(value.whole(), *value._kind, content);
  }

  static void copy(const AnyKind<Base>& from, AnyKind<Base>& to, const Remap& remap) {
    to = from._kind ? AnyKind<Base>(*from._kind) : from;
    if (from._kind) Work::copy(from.whole(), to.whole(), *from._kind, remap);
  }

  static bool equals(const AnyKind<Base>& mine, const AnyKind<Base>& theirs, const Remap& pairs) {
    // Without a kind, copies share the record.
    if (!mine._kind) return mine == theirs;
    return mine._kind == theirs._kind && Work::equals(mine.whole(), theirs.whole(), *mine._kind, pairs);
  }

  static void check(AnyKind<Base>& value, ContentCheck& check) { Work::check(value.whole(), value._kind, check); }
};

}  // namespace brisk
